/*
 * Runs the line monitor window on the program's own serial link against a simulator, once with
 * scripted line traffic and once with a simulated relay module. Program builds the project,
 * window, port search and clocks. connectTo connects through the automatic search and only then
 * cues the simulator's traffic, so none of it is lost before the program is on line. The first two
 * tests compare the history labels, detail labels and spoken phrases with the traffic script. The
 * third steps the monitor's analysis in virtual time, answer by answer, then checks LED colours,
 * labels and the queries the simulator received.
 */
#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/line_monitor.h"
#include "bus/port_catalogue.h"
#include "bus/port_search.h"
#include "bus/serial_port_transport.h"
#include "bus/ui/line_monitor_window.h"
#include "common/state/program_state.h"
#include "common/ui/shape_control.h"
#include "e2e/simulator_process.h"
#include "store/project_database.h"
#include "support/fake_speech_voice.h"
#include "support/fixtures.h"
#include "support/patient_clock.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/virtual_clock.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace quendel;

namespace {

// The traffic of the line: events of every class, noise that looks like a held input but carries a
// wrong checksum, a link record, a status report, an event of a module the project lacks, and noise between them.
const char* const trafficScript = "50  event 0A12 03 FB\n"
                                  "100 noise ab(12]\n"
                                  "150 event 0A12 03 09\n"
                                  "200 badsum event 0A12 0B 01\n"
                                  "250 noise \\xFE\\x00_\n"
                                  "300 link 0A120540000000000000000000000000000\n"
                                  "350 status 0A12 0102\n"
                                  "400 event 0E0E 01 FB\n"
                                  "450 noise ((]]\n"
                                  "500 event 0A12 14 FB\n";

// The program's own serial code on the real serial transport, with the line monitor window open on
// the project of fixtures/line_monitor.sql. The port search waits in real time, and for the
// simulator's echo however loaded the machine; the monitor's analysis steps in virtual time, which the
// test moves.
struct Program {
    Program() {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        const QString path = folder.filePath(QStringLiteral("Monitor.MRB"));
        test::buildProjectFromFixture(path, QStringLiteral("line_monitor.sql"));
        database.open(path);
        // Set before the window is built, so the monitor starts on the first frame it sees.
        state.bus.MONITOR_SOSPESO = QStringLiteral("NO");
        // The window gets its own LineMonitor built on the same link and on analysisClock, so its
        // analysis moves only when the test advances that clock.
        window = new Form8(state,
                           std::make_unique<LineMonitor>(
                               LineMonitor::Services{state, link, database, texts, analysisClock, &voice}),
                           dialogs);
        window->show();
    }
    // window is a QPointer, so if the window was already destroyed, data() is null and the delete
    // does nothing.
    ~Program() { delete window.data(); }

    // Connects with the automatic search; the simulator's traffic, if any, starts once the program
    // is on line (the search closes the probed port before it opens the port found).
    bool connectTo(test::SimulatorProcess& simulator) {
        // Short-circuit: the search runs only if the device path was added.
        if (!catalogue.addDevicePath(simulator.devicePath()) || !search.CONNETTI()) {
            return false;
        }
        simulator.cueTraffic();
        return true;
    }

    template <typename T = QWidget> T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* name) { return child<QLabel>(name)->text(); }
    // Reads the five history rows, newest first in Label9_0, as the comparisons below show; an
    // unused row reads "".
    QStringList history() {
        QStringList lines;
        for (int i = 0; i < 5; ++i) {
            lines.append(text(qPrintable(QStringLiteral("Label9_%1").arg(i))));
        }
        return lines;
    }

    test::TestFolder folder;
    ProgramState state;
    InterfaceTexts texts{state.interface};
    // The port search's clock, given a condition that holds once RISPOSTA_OK reads "OK" and the
    // simulator's patience in milliseconds.
    test::PatientClock clock{[this] { return state.bus.RISPOSTA_OK == u"OK"; },
                             test::SimulatorProcess::patienceMs};
    test::VirtualClock analysisClock;
    test::ScriptedDialogService dialogs;
    PortCatalogue catalogue{folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }};
    SerialPortTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    // link is declared before search, which takes it, so it is built first.
    PortSearch search{state.bus, state.programmingRun, link, clock, dialogs, folder.folder(), texts};
    ProjectDatabase database;
    test::FakeSpeechVoice voice;
    // Assigned in the constructor body, after every member above exists, because Form8 takes the
    // state, link, database, texts, clock and voice.
    QPointer<Form8> window;
};

// Writes the script into the test's temporary folder and returns the path for the simulator's
// --traffic option; each test rewrites the same file.
QString writeScript(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("traffic.txt"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(trafficScript);
    }
    return path;
}

} // namespace

class TestLineMonitorEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void trafficIsShownKeptAndSpoken();
    void senderFilterDropsOtherModules();
    void analysisOfARelayModulePaintsItsLeds();

private:
    // Lives as long as the test object, so the script file stays in place while each test's
    // simulator reads it.
    QTemporaryDir dir_;
};

void TestLineMonitorEndToEnd::initTestCase() {
    QVERIFY2(QFile::exists(test::SimulatorProcess::executable()),
             qPrintable(test::SimulatorProcess::executable()));
}

void TestLineMonitorEndToEnd::trafficIsShownKeptAndSpoken() {
    // --traffic-on-cue holds the script back until connectTo cues it.
    test::SimulatorProcess simulator({"--traffic", writeScript(dir_), "--traffic-on-cue"});
    QVERIFY(simulator.isReady());
    Program program;
    // These controls are set before connecting, so they apply from the very first frame.
    test::click(program.child<QPushButton>("Check1_3"));
    test::click(program.child<QPushButton>("Check1_4"));
    test::click(program.child<QRadioButton>("Option1_0"));
    QVERIFY(program.connectTo(simulator));

    // Waits for the script's last event to reach the top row.
    QTRY_COMPARE_WITH_TIMEOUT(program.text("Label9_0"), QString("8  0A12  14  FB"),
                              test::SimulatorProcess::patienceMs);
    // The frame with the wrong checksum is neither shown, nor kept, nor spoken.
    QCOMPARE(program.history(), (QStringList{"8  0A12  14  FB", "8  0E0E  01  FB", "8  0A12  03  09",
                                             "8  0A12  03  FB", ""}));
    // The spoken list runs oldest first, the reverse of the history: its last phrase ends with the
    // latest event's "EVENTO Lampadario . ", which Label1_4 also shows.
    QCOMPARE(program.voice.spoken(),
             (QStringList{"INGRESSO, 3, PULSANTE Luce tavolo. ", "INGRESSO, 5, , USCITA, 4. ", "INGRESSO, 1, ",
                          "INGRESSO, EVENTO di relé, 4, EVENTO Lampadario . "}));
    // The detail labels describe the latest event, 0A12 14 FB, with 14 shown as 20 and FB as 251,
    // both in decimal.
    QCOMPARE(program.text("Label1_1"), QString("0A12"));
    QCOMPARE(program.text("Label1_0"), QString("Cucina. "));
    QCOMPARE(program.text("Label1_2"), QString("20"));
    QCOMPARE(program.text("Label1_4"), QString("EVENTO Lampadario . "));
    QCOMPARE(program.text("Label1_3"), QString("251"));
    // The raw latest frame, with its checksum.
    QCOMPARE(program.text("Label11"), QString::fromLatin1(withChecksum("(80A1214FB]")));
    // No dialog was opened at any point, the port search included.
    QVERIFY(program.dialogs.shown().isEmpty());
}

void TestLineMonitorEndToEnd::senderFilterDropsOtherModules() {
    test::SimulatorProcess simulator({"--traffic", writeScript(dir_), "--traffic-on-cue"});
    QVERIFY(simulator.isReady());
    Program program;
    test::click(program.child<QPushButton>("Check1_1"));
    test::click(program.child<QCheckBox>("Check3_0"));
    auto* sender = program.child<QLineEdit>("Text2");
    // Typed in lower case, the sender still filters the 0A12 frames.
    test::retype(sender, "0a12");
    test::click(program.child<QRadioButton>("Option1_0"));
    QVERIFY(program.connectTo(simulator));

    QTRY_COMPARE_WITH_TIMEOUT(program.text("Label9_0"), QString("8  0A12  14  FB"),
                              test::SimulatorProcess::patienceMs);
    // Only the three good frames from 0A12 remain: the 0E0E event is dropped, leaving two empty
    // rows.
    QCOMPARE(program.history(), (QStringList{"8  0A12  14  FB", "8  0A12  03  09", "8  0A12  03  FB", "", ""}));
    // A release is announced only while the value is spoken.
    QCOMPARE(program.voice.spoken(),
             (QStringList{"MITTENTE, 0 A 1 2. ", "PROGRAMMAZIONE. DESTINATARIO, 0A12, . ", "MITTENTE, 0 A 1 2. "}));
}

void TestLineMonitorEndToEnd::analysisOfARelayModulePaintsItsLeds() {
    test::SimulatorProcess simulator(
        {"--module", "0A12:15:65=05,A1=80,86=01,97=80,62=03,64=01,IN=00FF102030405060"});
    QVERIFY(simulator.isReady());
    Program program;
    // Connected first; then Option1_1, the address and Command3 start the analysis.
    QVERIFY(program.connectTo(simulator));
    test::click(program.child<QRadioButton>("Option1_1"));
    test::retype(program.child<QLineEdit>("Text3"), QStringLiteral("0A12"));
    test::click(program.child<QPushButton>("Command3"));

    // Each step's query goes out when virtual time reaches it; the answer is awaited before the next.
    const QList<QByteArray> answers{
        "(80A12FF15]", "(80A12FE05]", "(80A12FE80]", "(80A12FE00]", "(C0A1200FF102030405060]",
        "(80A12FE01]", "(80A12FE00]", "(80A12FE00]", "(80A12FE00]", "(80A12FE00]",
        "(80A12FE80]", "(80A12FE00]", "(80A12FE03]", "(80A12FE00]", "(80A12FE01]"};
    BusState& bus = program.state.bus;
    for (const QByteArray& answer : answers) {
        // Clearing first stops the wait from matching the previous answer, since several answers
        // repeat the same frame.
        bus.TRAMA_RICEVUTA.clear();
        // 100 ms of virtual time per step makes the next query due.
        program.analysisClock.advance(100);
        QTRY_COMPARE_WITH_TIMEOUT(bus.TRAMA_RICEVUTA, withChecksum(answer),
                                  test::SimulatorProcess::patienceMs);
    }
    // Another 200 ms after the fifteenth answer lets the analysis reach its end, so ANALISI_ATTIVA
    // is false.
    program.analysisClock.advance(200);
    QVERIFY(!program.state.lineMonitor.ANALISI_ATTIVA);

    const QColor red(0xFF, 0, 0), yellow(0xFF, 0xFF, 0), grey(0xE0, 0xE0, 0xE0);
    // Looks up LED i by the name Shape1_i at each use.
    const auto led = [&](int i) {
        return program.window->findChild<ShapeControl*>(QStringLiteral("Shape1_%1").arg(i));
    };
    QCOMPARE(led(1)->fillColour(), red);
    QCOMPARE(led(1)->borderColour(), yellow);
    QCOMPARE(led(3)->fillColour(), red);
    QCOMPARE(led(3)->borderColour(), red);
    QCOMPARE(led(8)->fillColour(), grey);
    QCOMPARE(led(8)->borderColour(), yellow);
    QCOMPARE(led(16)->fillColour(), red);
    QCOMPARE(led(2)->fillColour(), grey);
    QCOMPARE(program.text("Label3_2"), QString("FF"));
    QCOMPARE(program.text("Label6_9"), QString("Tenuto"));
    QCOMPARE(program.text("Label6_10"), QString("Analocico"));
    QCOMPARE(program.state.lineMonitor.NOMI_PUNTI_MONITOR[2], QString("Scala"));

    // The fifteen queries went out in full wrapping, in order.
    const QByteArray sent = simulator.receivedBytes();
    // One query is checked in full wrapping: "00", the frame with its checksum, then a zero byte
    // and "_".
    QVERIFY2(sent.contains(QByteArray("00") + withChecksum("(A0A120000]") + QByteArray("\0_", 2)),
             qPrintable(simulator.log()));
    // Each wrapped query ends with one zero-and-"_" pair, so the count is the number of queries
    // sent, one per awaited answer.
    QCOMPARE(sent.count(QByteArray("\0_", 2)), 15);
}

QTEST_MAIN(TestLineMonitorEndToEnd)
#include "tst_line_monitor_e2e.moc"
