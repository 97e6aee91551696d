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
#include "texts/interface_texts.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace quendel;

// The module editor's double-click tests reach the module over the real serial transport, and
// leaving the editor releases what they switched on.
class TestModuleEditorEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void doubleClickTestsReachTheLine();
};

void TestModuleEditorEndToEnd::doubleClickTestsReachTheLine() {
    test::SimulatorProcess interface({"--module", "0A0A:15"});
    QVERIFY(interface.isReady());

    test::TestFolder folder;
    ProgramState state;
    state.interface.INDICE_TESTI = QStringLiteral("1");
    InterfaceTexts texts{state.interface};
    texts.setLanguage(Language::Italian);
    SystemClock clock;
    test::ScriptedDialogService dialogs;
    test::RecordingNavigator navigator;
    PortCatalogue catalogue{folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }};
    SerialPortTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    PortSearch search{state.bus, state.programmingRun, link, clock, dialogs, folder.folder(), texts};
    ModuleCommands commands{state.bus, link, dialogs, texts};
    QVERIFY(catalogue.addDevicePath(interface.devicePath()));
    QVERIFY(search.chooseManually(1));

    ProjectDatabase database;
    const QString path = folder.filePath(QStringLiteral("Casa.MRB"));
    test::buildProjectFromFixture(path, QStringLiteral("module_editor.sql"));
    database.open(path);
    state.module.CODICE_MODULO = QStringLiteral("0A0A15");
    state.moduleEntry.TIPO_MODULO = QStringLiteral("15");
    QPointer<MODULI> editor = new MODULI(ModuleEditorServices{state, database, dialogs, texts, navigator, commands, clock});
    editor->show();

    const auto doubleClick = [&](const char* box) {
        QTest::mouseDClick(editor->findChild<QLineEdit*>(QString::fromLatin1(box)), Qt::LeftButton);
    };
    doubleClick("Text1_1");
    doubleClick("Text1_3");
    doubleClick("Text2_1");
    doubleClick("Text2_1");
    QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("Image1_8")), Qt::LeftButton);
    QTRY_VERIFY(editor.isNull());

    const QByteArray expected = registerWriteFrame("0A0A", "67", 1) + registerWriteFrame("0A0A", "67", 5) +
                                inputEventFrame("0A0A", 1, 251) + inputEventFrame("0A0A", 1, 9) +
                                registerWriteFrame("0A0A", "67", 0);
    const QByteArray received = interface.waitForReceived(expected.size());
    QVERIFY2(received == expected, qPrintable(interface.log()));
    QCOMPARE(dialogs.shownTexts(), QStringList{"Vuoi veramente uscire senza salvare  ?"});
    QCOMPARE(dialogs.shown().first().safeAnswer, DialogService::Answer::No);
    QCOMPARE(navigator.calls, QStringList{"showProjectWindow"});
}

QTEST_MAIN(TestModuleEditorEndToEnd)
#include "tst_module_editor_e2e.moc"
