/*
 * Runs the project window's scan over the real serial transport and clock against a simulator
 * holding three modules, one of them past the last swept address. The test wires the shell
 * services, the link on the simulator's device and the bus scan by hand, opens the utility panel,
 * starts the scan and waits for BusScan::ended. It then checks the exact bytes on the wire, the
 * found and missing lists, the Italian question answered Yes from the script, and that the module
 * editor opened for the missing module.
 */
#include "bus/bus_link.h"
#include "bus/bus_scan.h"
#include "bus/bus_test_requests.h"
#include "bus/frame.h"
#include "bus/port_catalogue.h"
#include "bus/serial_port_transport.h"
#include "common/program_folder.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "e2e/simulator_process.h"
#include "shell/service_mode.h"
#include "shell/shell_services.h"
#include "shell/ui/project_window.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace quendel;

namespace {

// Collects the items' texts in list order, so the comparisons below depend on order too.
QStringList listTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts.append(list.item(i)->text());
    }
    return texts;
}

} // namespace

// The project window's scan on the real serial code and clock against the bus simulator: the frames
// on the wire, the found and missing lists, and the missing module handed to the module editor.
class TestScanEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void sweepListsTheModulesAndInsertsTheMissingOne();
};

void TestScanEndToEnd::sweepListsTheModulesAndInsertsTheMissingOne() {
    // 0001 is in the project, 0012 is not; 0102 lies beyond the sweep.
    test::SimulatorProcess simulator(
        {"--module", "0001:05", "--module", "0012:15", "--module", "0102:3C", "--answer-delay", "5"});
    QVERIFY(simulator.isReady());

    test::TestFolder folder;
    ProgramFolder programFolder = folder.folder();
    ProgramState state;
    InterfaceTexts texts{state.interface};
    state.interface.INDICE_TESTI = QStringLiteral("1");
    // The Italian catalogue is loaded so the insertion question can be compared word for word.
    texts.setLanguage(Language::Italian);
    state.project.NOME_PROGETTO = QStringLiteral("Casa");
    state.project.PERCORSO_PROGETTO = folder.filePath("Casa.MRB");
    test::buildProjectFromFixture(state.project.PERCORSO_PROGETTO, QStringLiteral("every_module_type.sql"));
    ProjectDatabase database;
    test::ScriptedDialogService dialogs;
    test::RecordingNavigator navigator;
    SystemClock clock;
    ShellServices services{state, programFolder, database, dialogs, navigator, texts, clock};
    ServiceMode serviceMode{state.serviceMode, clock};

    PortCatalogue catalogue{folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }};
    QVERIFY(catalogue.addDevicePath(simulator.devicePath()));
    SerialPortTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    link.setPortNumber(1);
    QVERIFY(link.open());
    state.bus.PORTA_COM = 1;
    // No connection window runs here, so the line status is written by hand in its on-line form.
    state.bus.STATO_LINEA = QStringLiteral("ON_LINE  su comm    1");
    BusScan scan{state.bus, state.programmingRun, link, clock};
    BusTestRequests busTests{state.bus, link, clock};
    // 0x14 is 20: addresses 1 to 20 are swept.
    scan.setLastAddress(0x14);

    Form3 window(services, serviceMode, scan, busTests);
    window.show();
    QStringList editorCodes;
    // Records the module code each time the editor is asked for, so repeated openings would show
    // up as duplicates.
    navigator.onModuleEditor = [&] { editorCodes.append(state.module.CODICE_MODULO); };
    dialogs.queueAnswer(DialogService::Answer::Yes);
    // The spy is made before the clicks so the end signal cannot be missed.
    QSignalSpy ended(&scan, &BusScan::ended);
    test::clickControl(&window, "Image1_3"); // the utility panel
    test::clickControl(&window, "Image1_12"); // its scan entry
    QVERIFY(ended.wait(20000));

    // Per address: the keep-alive frame and, 0.15 s later, the identify request, each followed by
    // NUL; the end frame closes the sweep.
    QByteArray expected;
    // Twenty addresses with two frames each, then two closing frames: 42 frames, compared byte for
    // byte, so any extra or reordered frame fails.
    for (int address = 1; address <= 0x14; ++address) {
        expected += wrapFrame(SystemFrame::keepAlive, WireWrapping::NulOnly);
        expected += wrapFrame(identifyRequestFrame(scanAddress(address), '['), WireWrapping::NulOnly);
    }
    expected += wrapFrame(SystemFrame::keepAlive, WireWrapping::NulOnly);
    expected += wrapFrame(SystemFrame::end, WireWrapping::NulOnly);
    QCOMPARE(simulator.waitForReceived(expected.size()), expected);

    // Found entries join the simulator's address and type: 0001 with 05 gives 000105; 0102 is
    // absent, lying past 0x14.
    QCOMPARE(listTexts(*window.findChild<QListWidget*>(QStringLiteral("List1"))), (QStringList{"000105", "001215"}));
    QCOMPARE(listTexts(*window.findChild<QListWidget*>(QStringLiteral("List2"))), QStringList{"001215"});
    QCOMPARE(dialogs.shownTexts(), QStringList{"RILEVATI MODULI NON INSERITI NEL PROGETTO\r\nVUOI INSERIRLI ?"});
    QCOMPARE(editorCodes, QStringList{"001215"});
    // The entry carries the missing module's type, 15, the tail of 001215.
    QCOMPARE(state.moduleEntry.TIPO_MODULO, QStringLiteral("15"));
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("Frame5"))->isVisible());
}

QTEST_MAIN(TestScanEndToEnd)
#include "tst_scan_e2e.moc"
