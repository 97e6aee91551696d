/*
 * Drives the module editor window against a simulated module reached over the real serial
 * transport, then compares the bytes the simulator received with the frames the tests expect.
 * EditorOnTheLine builds the whole chain: it starts the simulator, builds the project from its
 * fixture, points the port catalogue at the simulator's device, opens the database and opens
 * MODULI on module 0A0A15. Each test double-clicks controls, leaves the editor through its exit
 * button and then waits for the line. The byte comparison is exact, so any frame added, dropped or
 * reordered by the editor fails the test.
 */
#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/module_commands.h"
#include "bus/port_catalogue.h"
#include "bus/port_search.h"
#include "bus/serial_port_transport.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "e2e/simulator_process.h"
#include "modules/ui/module_editor_window.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace quendel;

namespace {

// The module editor on module 0A0A15 of a project, its bus tests going to a simulated module over the
// real serial transport.
struct EditorOnTheLine {
    // The whole bus chain is built as members before this body runs, so this body only has to set
    // language, port, project and module.
    EditorOnTheLine() {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        catalogue.addDevicePath(interface.devicePath());
        search.chooseManually(1);
        const QString path = folder.filePath(QStringLiteral("Casa.MRB"));
        test::buildProjectFromFixture(path, QStringLiteral("module_editor.sql"));
        database.open(path);
        // The code and type must agree with the simulator's "0A0A:15", or the editor's frames
        // would go to a module that is not on the line.
        state.module.CODICE_MODULO = QStringLiteral("0A0A15");
        state.moduleEntry.TIPO_MODULO = QStringLiteral("15");
        editor = new MODULI(ModuleEditorServices{state, database, dialogs, texts, navigator, commands, clock});
        editor->show();
    }
    // After leave() the QPointer is already null, so this deletes nothing; it only cleans up a
    // test that stopped early.
    ~EditorOnTheLine() { delete editor.data(); }

    // qFatal stops the run on a renamed control instead of letting a null pointer crash later with
    // no name.
    QWidget* control(const char* name) const {
        auto* found = editor->findChild<QWidget*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    void doubleClick(const char* box) { QTest::mouseDClick(control(box), Qt::LeftButton); }
    void click(const char* name) { test::click(control(name)); }
    // Waits until the window is gone, because leaving is what sends the final frame that switches
    // everything off.
    void leave() {
        click("Image1_8");
        QTRY_VERIFY(editor.isNull());
    }

    // Declared first so that it starts first and is destroyed last, after everything that writes
    // to its device.
    test::SimulatorProcess interface{{"--module", "0A0A:15"}};
    test::TestFolder folder;
    ProgramState state;
    InterfaceTexts texts{state.interface};
    SystemClock clock;
    test::ScriptedDialogService dialogs;
    test::RecordingNavigator navigator;
    // The machine-port lister returns nothing, so the simulator's device path is the only port
    // there is.
    PortCatalogue catalogue{folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }};
    SerialPortTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    PortSearch search{state.bus, state.programmingRun, link, clock, dialogs, folder.folder(), texts};
    ModuleCommands commands{state.bus, link, dialogs, texts};
    ProjectDatabase database;
    QPointer<MODULI> editor;
};

} // namespace

// The module editor's double-click tests reach the module over the real serial transport, and
// leaving the editor releases what they switched on.
class TestModuleEditorEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void doubleClickTestsReachTheLine();
    void interlockedOutputsAreNeverOnTogether();
};

void TestModuleEditorEndToEnd::doubleClickTestsReachTheLine() {
    EditorOnTheLine line;
    QVERIFY(line.interface.isReady());
    line.doubleClick("Text1_1");
    line.doubleClick("Text1_3");
    line.doubleClick("Text2_1");
    line.doubleClick("Text2_1");
    line.leave();

    // Trace: Text1_1 writes 1 to register 67, and Text1_3 adds 4 to give 5. The two Text2_1
    // double-clicks send a press (251) and then a release (9) of input 1. Leaving writes 0.
    const QByteArray expected = registerWriteFrame("0A0A", "67", 1) + registerWriteFrame("0A0A", "67", 5) +
                                inputEventFrame("0A0A", 1, 251) + inputEventFrame("0A0A", 1, 9) +
                                registerWriteFrame("0A0A", "67", 0);
    // Waits for exactly as many bytes as expected, so any extra frame sent earlier shows up as a
    // mismatch.
    const QByteArray received = line.interface.waitForReceived(expected.size());
    QVERIFY2(received == expected, qPrintable(line.interface.log()));
    // Tests change nothing of the module: leaving asks nothing.
    QCOMPARE(line.dialogs.shownTexts(), QStringList{});
    QCOMPARE(line.navigator.calls, QStringList{"showProjectWindow"});
}

// Outputs 1 and 2 interlocked as the two directions of a shutter: while one is on, the test of the
// other is refused with the reason, and no frame on the line ever switches both.
void TestModuleEditorEndToEnd::interlockedOutputsAreNeverOnTogether() {
    EditorOnTheLine line;
    QVERIFY(line.interface.isReady());
    // These are the clicks the options test uses on output 3, here on output 1. Image8_1 picks the
    // output, Check4_10 ties it to output 2 and Label36 ends the panel.
    line.click("Image8_1");
    line.click("Check4_10");
    line.click("Label36");

    line.doubleClick("Text1_1");
    line.doubleClick("Text1_2");
    QVERIFY(line.dialogs.shownTexts().last().contains(QStringLiteral("INTER-BLOCCATA con l'uscita 1")));
    line.doubleClick("Text1_1");
    line.doubleClick("Text1_2");
    line.doubleClick("Text1_1");
    line.leave();

    // Trace: Text1_1 sends 1 and Text1_2 is refused. Text1_1 again sends 0, then Text1_2 sends 2,
    // and the last Text1_1 is refused with no frame. Leaving sends 0.
    const QByteArray expected = registerWriteFrame("0A0A", "67", 1) + registerWriteFrame("0A0A", "67", 0) +
                                registerWriteFrame("0A0A", "67", 2) + registerWriteFrame("0A0A", "67", 0);
    const QByteArray received = line.interface.waitForReceived(expected.size());
    QVERIFY2(received == expected, qPrintable(line.interface.log()));
    // Value 3 would be outputs 1 and 2 on at once.
    QVERIFY(!received.contains(registerWriteFrame("0A0A", "67", 3)));
}

QTEST_MAIN(TestModuleEditorEndToEnd)
#include "tst_module_editor_e2e.moc"
