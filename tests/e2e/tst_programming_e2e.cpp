#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/port_catalogue.h"
#include "bus/programming_session.h"
#include "bus/serial_port_transport.h"
#include "bus/ui/programming_window.h"
#include "common/program_folder.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "e2e/simulator_process.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

using namespace quendel;

namespace {

// Clicks the report panel's save button; returns the file the window says it wrote.
QString saveReport(QWidget* window, test::ScriptedDialogService& dialogs) {
    const qsizetype told = dialogs.shown().size();
    test::click(window->findChild<QWidget*>(QStringLiteral("Command1")));
    if (dialogs.shown().size() != told + 1) {
        return {};
    }
    return dialogs.shown().last().text.section(QLatin1Char('\n'), 1);
}

// The program's own serial code and programming window on the real transport and clock, with the
// fixture project open and its module list made.
struct Program {
    explicit Program(const QString& devicePath) {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        const QString project = folder.folder().filePath(QStringLiteral("Impianto prova.MRB"));
        test::buildProjectFromFixture(project, QStringLiteral("programming_run.sql"));
        database.open(project);
        state.project.NOME_PROGETTO = QStringLiteral("Impianto prova");
        state.modules.CODICI_MODULI = {QString(), QStringLiteral("010215"), QStringLiteral("02030C"),
                                       QStringLiteral("03041E")};
        state.modules.NUMERO_MODULI = 3;
        catalogue.addDevicePath(devicePath);
        link.setPortNumber(1);
        state.bus.PORTA_COM = 1;
    }

    test::TestFolder folder;
    ProgramFolder programFolder = folder.folder();
    ProgramState state;
    InterfaceTexts texts{state.interface};
    SystemClock clock;
    test::ScriptedDialogService dialogs;
    ProjectDatabase database;
    PortCatalogue catalogue{folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }};
    SerialPortTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    ProgrammingSession session{link, database, state, clock, dialogs, texts};

    // What the programming window works with here; `closed` is called when it has closed.
    ProgrammingWindowServices windowServices(std::function<void()> closed) {
        return {state, texts, dialogs, clock, programFolder, session.run(), [this] { link.open(); },
                [this] { return link.isOpen(); }, std::move(closed), {}};
    }
};

// The bytes the program wrote, cut into what it wrote at once: a frame with its wrapping, or a
// display-text record.
QList<QByteArray> wireUnits(const QByteArray& bytes) {
    QList<QByteArray> units;
    QByteArray unit;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        unit.append(bytes[i]);
        const bool frameEnd = bytes[i] == '_' && unit.size() >= 2 && unit[unit.size() - 2] == '\0';
        const bool textEnd = bytes[i] == '\0' && unit.size() >= 2 && unit[unit.size() - 2] == '\x17';
        if (frameEnd || textEnd) {
            units.append(unit);
            unit.clear();
        }
    }
    if (!unit.isEmpty()) {
        units.append(unit);
    }
    return units;
}

QByteArray sent(const QByteArray& frame) {
    return wrapFrame(frame, WireWrapping::Full);
}

QByteArray reg(const char* address, const char* registro, quint8 value) {
    return sent(registerWriteFrame(address, registro, value));
}

// On a loaded machine the interface's "OK" may come after the answer window: the program then sends
// the frame a second time and counts the late answer for it. Such a repeat is the program working as
// it should, so it is taken out before the comparison; frames in `repeatedByDesign` (those of the
// missing module, the end frames) keep every copy.
QList<QByteArray> withoutLateAnswerRepeats(const QList<QByteArray>& units, const QList<QByteArray>& repeatedByDesign) {
    QList<QByteArray> kept;
    for (const QByteArray& unit : units) {
        if (!kept.isEmpty() && kept.last() == unit && !repeatedByDesign.contains(unit)) {
            continue;
        }
        kept.append(unit);
    }
    return kept;
}

// The same for the report: a first try reported "NO" that its late answer followed with "OK".
QByteArray withoutLateAnswerTries(QByteArray report) {
    QList<QByteArray> lines = report.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.endsWith(" NO\r") && lines[i + 1] == line.chopped(4) + " OK\r") {
            lines.removeAt(i);
            --i;
        }
    }
    return lines.join('\n');
}

QString printable(const QList<QByteArray>& units) {
    QStringList lines;
    for (const QByteArray& unit : units) {
        lines.append(QString::fromLatin1(unit.toPercentEncoding("()[]_")));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestProgrammingEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programsTheFixtureProjectPhaseByPhase();
    void adapterPulledOutStopsTheRunAndKeepsTheReport();
};

void TestProgrammingEndToEnd::initTestCase() {
    QVERIFY2(QFile::exists(test::SimulatorProcess::executable()), qPrintable(test::SimulatorProcess::executable()));
}

void TestProgrammingEndToEnd::programsTheFixtureProjectPhaseByPhase() {
    // The relay module at 0203 is missing from the bus: the interface never acknowledges its frames.
    test::SimulatorProcess simulator({"--silent", "0203"});
    QVERIFY(simulator.isReady());
    Program program(simulator.devicePath());
    QSignalSpy finished(&program.session.run(), &ProgrammingRun::finished);

    int closed = 0;
    auto* window = new Form4(program.windowServices([&closed] { ++closed; }));
    window->show();
    QVERIFY(program.link.isOpen());
    // Generous: the run takes some seconds of its own, longer on a loaded machine.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 180000);
    QCOMPARE(finished.first().first().value<ProgrammingRun::Outcome>(), ProgrammingRun::Outcome::WithErrors);

    // Phase by phase, keep-alives left aside (after the reset they come whenever 5 s have passed).
    const QByteArray keepAlive = wrapFrame(SystemFrame::keepAlive, WireWrapping::NoPrefix);
    const QByteArray end = wrapFrame(SystemFrame::end, WireWrapping::NoPrefix);
    const QByteArray missingReset = reg("0203", "6F", 0x68);
    const QByteArray missingInputKinds = sent(inputKindsFrame("0203", "010000000000"));
    const QByteArray missingLink = sent(linkFrame("02030110102000A00008000FB0900000000"));
    const QList<QPair<QString, QList<QByteArray>>> phases = {
        {"reset", {reg("0102", "6F", 0x68), missingReset, missingReset, reg("0304", "6F", 0x68)}},
        {"invertiti", {reg("0102", "67", 0x01)}},
        {"tipologie ingressi", {sent(inputKindsFrame("0102", "010000000000")), missingInputKinds, missingInputKinds}},
        {"testi", {"\x16" + frameChecksum(QByteArray("\x16" "10304015CIAO\x17", 14) + '\0') +
                       QByteArray("10304015CIAO\x17", 13) + '\0'}},
        {"associazioni", {sent(linkFrame("01020110102000A00008000FB0900000000")), missingLink, missingLink}},
        {"fine", {end, end, end}},
    };

    QList<QByteArray> units = wireUnits(simulator.receivedBytes());
    const qsizetype keepAlives = units.count(keepAlive);
    units.removeAll(keepAlive);
    units = withoutLateAnswerRepeats(units, {missingReset, missingInputKinds, missingLink, end});
    QVERIFY2(keepAlives >= 2 + 3, "two to open the run and one before each module's reset");
    qsizetype at = 0;
    for (const auto& [phase, expected] : phases) {
        const QList<QByteArray> got = units.mid(at, expected.size());
        QVERIFY2(got == expected, qPrintable(QStringLiteral("phase %1:\n%2\ninstead of\n%3")
                                                 .arg(phase, printable(got), printable(expected))));
        at += expected.size();
    }
    QCOMPARE(at, units.size());

    // The missing module is in the fail report, and in the saved file, with "NO".
    test::click(window->findChild<QWidget*>(QStringLiteral("Image1_1")));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label22"))->text(),
             QStringLiteral("UNO O PIU' MODULI NON HANNO RISPOSTO"));
    const QString path = saveReport(window, program.dialogs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray expectedFile =
        QByteArray(32, ' ') + "REPORT DELLA PROGRAMMAZIONE IMPIANTO"
        "\r\nModulo n\xC2\xB0 010215 reset OK"
        "\r\nModulo n\xC2\xB0 02030C reset NO\r\nModulo n\xC2\xB0 02030C reset NO / /"
        "\r\nModulo n\xC2\xB0 03041E reset OK"
        "\r\nModulo n\xC2\xB0 010215 invertiti OK"
        "\r\nModulo n\xC2\xB0 010215 tipologie ingressi OK"
        "\r\nModulo n\xC2\xB0 02030C tipologie ingressi NO\r\nModulo n\xC2\xB0 02030C tipologie ingressi NO / /"
        // Each link is reported under its receiving module.
        "\r\nModulo n\xC2\xB0 010215 Associazioni OK"
        "\r\nModulo n\xC2\xB0 02030C Associazioni NO\r\nModulo n\xC2\xB0 02030C Associazioni NO / /"
        "\r\n\r\n" + QByteArray(26, ' ') + "LISTA DEI MODULI CHE NON HANNO RISPOSTO"
        "\r\nModulo n\xC2\xB0 02030C reset NO"
        "\r\nModulo n\xC2\xB0 02030C tipologie ingressi NO"
        "\r\nModulo n\xC2\xB0 02030C Associazioni NO\r\n";
    QCOMPARE(withoutLateAnswerTries(file.readAll()), expectedFile);

    test::click(window->findChild<QWidget*>(QStringLiteral("Image1_2")));
    QCOMPARE(closed, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestProgrammingEndToEnd::adapterPulledOutStopsTheRunAndKeepsTheReport() {
    // Two opening keep-alives, then the reset of the first module and a little more.
    test::SimulatorProcess simulator({"--vanish-after", "70"});
    QVERIFY(simulator.isReady());
    Program program(simulator.devicePath());
    QSignalSpy finished(&program.session.run(), &ProgrammingRun::finished);
    auto* window = new Form4(program.windowServices([] {}));
    window->show();

    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QCOMPARE(finished.first().first().value<ProgrammingRun::Outcome>(), ProgrammingRun::Outcome::PortLost);
    QCOMPARE(program.dialogs.shownTexts(),
             QStringList{QStringLiteral("PROGRAMMATORE SCOLLEGATO: PROGRAMMAZIONE INTERROTTA")});
    QCOMPARE(program.state.programmingRun.PROGRAMMAZIONE_IN_CORSO, QString());
    // The write that failed may end the run before the port has reported the device gone.
    QTRY_VERIFY_WITH_TIMEOUT(!program.link.isOpen(), 30000);
    // The report so far is shown and saved; the window closes as after any run.
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());
    QFile file(saveReport(window, program.dialogs));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray report = file.readAll();
    QVERIFY(report.contains("\r\nModulo n\xC2\xB0 010215 reset OK"));
    QVERIFY(report.contains("PROGRAMMAZIONE INTERROTTA: PROGRAMMATORE SCOLLEGATO"));
    // The bars beside the interrupted run show what was answered: the first module's reset, no link.
    test::click(window->findChild<QWidget*>(QStringLiteral("Image1_1")));
    auto* moduleBar = window->findChild<QProgressBar*>(QStringLiteral("ProgressBar1_1"));
    QVERIFY(moduleBar->isVisible());
    QCOMPARE(std::pair(moduleBar->value(), moduleBar->maximum()), std::pair(1, 3));
    QCOMPARE(window->findChild<QProgressBar*>(QStringLiteral("ProgressBar1_2"))->value(), 0);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label11"))->text(), QStringLiteral("0"));
    test::click(window->findChild<QWidget*>(QStringLiteral("Image1_2")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestProgrammingEndToEnd)
#include "tst_programming_e2e.moc"
