/*
 * Drives the program's serial code end to end against simulator processes. Devices are added
 * through the connection window and found by automatic search, or chosen by hand before module
 * commands are sent. Each test then checks the bus state, the window's label, the dialogs shown
 * and the bytes each simulator logged. Every test builds its own simulators and Program, so
 * nothing carries over between tests.
 */
#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/module_commands.h"
#include "bus/port_catalogue.h"
#include "bus/port_search.h"
#include "bus/serial_port_transport.h"
#include "bus/ui/connection_window.h"
#include "common/state/program_state.h"
#include "e2e/simulator_process.h"
#include "support/patient_clock.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quendel;

namespace {

// The program's own serial code, on the real serial transport and clock, with a catalogue that holds
// only the devices the test adds (none of the machine's ports are probed). The probe of the port
// `echoingPort` waits for the simulator's echo however loaded the machine; every other probe has the
// search's own window.
struct Program {
    Program() {
        // Fixes the text language, so the interface sees the Italian strings that the tests
        // compare.
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
    }

    test::TestFolder folder;
    ProgramState state;
    InterfaceTexts texts{state.interface};
    int echoingPort = 0;
    // The condition holds for every port except echoingPort, and for that port only once
    // RISPOSTA_OK reads "OK". It stays 0 unless a test sets it, and no added device is numbered 0.
    test::PatientClock clock{
        [this] { return state.bus.PORTA_IN_PROVA != echoingPort || state.bus.RISPOSTA_OK == u"OK"; },
        test::SimulatorProcess::patienceMs};
    test::ScriptedDialogService dialogs;
    // The machine-port lister returns nothing, so the catalogue holds only devices the test adds.
    PortCatalogue catalogue{folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }};
    SerialPortTransport transport;
    // Members are built in declaration order, and each takes references to those declared above
    // it, so the declarations cannot be reordered freely.
    BusLink link{state.bus, state.session, transport, catalogue};
    PortSearch search{state.bus, state.programmingRun, link, clock, dialogs, folder.folder(), texts};
    ModuleCommands commands{state.bus, link, dialogs, texts};
    SERIALE window{state.bus, state.display, search, catalogue, texts};

    template <typename T> T* child(const char* name) { return window.findChild<T*>(QString::fromLatin1(name)); }

    void addDevice(const QString& path) {
        test::retype(child<QLineEdit>("devicePath"), path);
        test::click(child<QPushButton>("addDevice"));
    }
};

// These are the bytes every probed simulator should log, whether or not it answers.
const QByteArray probe("ATE0\r0123ATE1\r");

} // namespace

class TestBusLinkEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void automaticSearchFindsTheSimulator();
    void portThatNeverAnswersInTimeLeavesTheProgramOffLine();
    void moduleTestCommandsArriveByteForByte();
};

void TestBusLinkEndToEnd::initTestCase() {
    // Stops early, with the expected path in the message, if the simulator is not built.
    QVERIFY2(QFile::exists(test::SimulatorProcess::executable()), qPrintable(test::SimulatorProcess::executable()));
}

void TestBusLinkEndToEnd::automaticSearchFindsTheSimulator() {
    test::SimulatorProcess silent({"--probe", "silent"});
    test::SimulatorProcess interface;
    QVERIFY(silent.isReady() && interface.isReady());

    Program program;
    program.window.show();
    program.addDevice(silent.devicePath());
    program.addDevice(interface.devicePath());
    QCOMPARE(program.catalogue.devicePath(2), interface.devicePath());
    // The answering simulator is the second device added, so only its probe waits for the echo.
    program.echoingPort = 2;

    const QString marker = program.folder.filePath("CONFIGURAZIONI.QMB");
    QList<bool> markerDuringTheSearch;
    connect(&program.search, &PortSearch::probing, this,
            [&] { markerDuringTheSearch.append(QFile::exists(marker)); });
    QVERIFY(!QFile::exists(marker));

    // The click is posted because exec() blocks. A successful search hides the window, which ends
    // exec().
    QTimer::singleShot(0, &program.window, [&] { test::click(program.child<QPushButton>("Command4")); });
    program.window.exec();

    QCOMPARE(markerDuringTheSearch, (QList<bool>{true, true}));
    QVERIFY(!QFile::exists(marker));
    QCOMPARE(program.child<QLabel>("Label1")->text(), QString("ON_LINE  su comm    2"));
    QCOMPARE(program.state.bus.STATO_LINEA, QString("ON_LINE  su comm    2"));
    QCOMPARE(program.state.bus.PORTA_COM, 2);
    QVERIFY(program.window.isHidden());
    QVERIFY(program.link.isOpen());
    QCOMPARE(program.link.openDevicePath(), interface.devicePath());
    QCOMPARE(silent.waitForReceived(probe.size()), probe);
    QCOMPARE(interface.waitForReceived(probe.size()), probe);
}

void TestBusLinkEndToEnd::portThatNeverAnswersInTimeLeavesTheProgramOffLine() {
    test::SimulatorProcess silent({"--probe", "silent"});
    test::SimulatorProcess late({"--probe", "late:250"});
    QVERIFY(silent.isReady() && late.isReady());

    Program program;
    program.window.show();
    program.addDevice(silent.devicePath());
    program.addDevice(late.devicePath());
    // A path with no device behind it is not taken into the list.
    program.addDevice(QStringLiteral("/dev/no-such-serial-device"));
    QVERIFY(program.child<QLabel>("Label1")->text().startsWith("DISPOSITIVO NON AGGIUNTO"));
    QCOMPARE(program.catalogue.entries().size(), 2);
    // The window is shown, not run with exec(), so the click returns once the search has failed.
    test::click(program.child<QPushButton>("Command4"));

    QCOMPARE(program.child<QLabel>("Label1")->text(), QString("OFF_LINE "));
    QCOMPARE(program.state.bus.PORTA_COM, 0);
    QVERIFY(program.window.isVisible());
    QVERIFY(!program.link.isOpen());
    QVERIFY(!QFile::exists(program.folder.filePath("CONFIGURAZIONI.QMB")));
    QCOMPARE(program.dialogs.shownTexts(), QStringList{"PROGRAMMATORE NON TROVATO "});
    // The late port still received the probe, yet the search left the program off line.
    QCOMPARE(late.waitForReceived(probe.size()), probe);
}

void TestBusLinkEndToEnd::moduleTestCommandsArriveByteForByte() {
    test::SimulatorProcess interface({"--module", "0102:3C"});
    QVERIFY(interface.isReady());
    Program program;
    // Adds the device and picks it directly, without the window or a search.
    QVERIFY(program.catalogue.addDevicePath(interface.devicePath()));
    QVERIFY(program.search.chooseManually(1));
    QCOMPARE(program.state.bus.STATO_LINEA, QString("ON_LINE  su comm    1"));

    program.commands.INVIA_COMANDO_VALORE("01023C", 5, "");
    program.commands.INVIA_COMANDO_DOPPIO("01023C", "3", inputPressed);
    program.commands.INVIA_COMANDO_DOPPIO("01023C", "3", inputReleased);
    const QByteArray expected = withChecksum("(3010267" "05]") + withChecksum("(8010203FB]") +
                                withChecksum("(801020309]");
    const QByteArray received = interface.waitForReceived(expected.size());
    // On a mismatch, the simulator's whole log goes into the failure message.
    QVERIFY2(received == expected, qPrintable(interface.log()));
    QVERIFY(program.dialogs.shown().isEmpty());

    // The interface acknowledges the register write; the receive handler sees its "OK".
    QTRY_COMPARE_WITH_TIMEOUT(program.state.bus.RISPOSTA_OK, QString("OK"),
                              test::SimulatorProcess::patienceMs);
}

QTEST_MAIN(TestBusLinkEndToEnd)
#include "tst_bus_link_e2e.moc"
