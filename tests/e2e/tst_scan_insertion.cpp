#include "app/application.h"
#include "bus/port_catalogue.h"
#include "e2e/simulator_process.h"
#include "support/fixtures.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/visible_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using namespace quendel;

// The whole way of the installer: the project open in the project window, on line with the
// simulator, the scan finds a module the project lacks, and the module editor enters it.
class TestScanInsertion : public QObject {
    Q_OBJECT
private slots:
    void missingModuleIsEnteredThroughTheModuleEditor();
};

void TestScanInsertion::missingModuleIsEnteredThroughTheModuleEditor() {
    test::SimulatorProcess simulator({"--module", "0001:05", "--module", "0012:15"});
    QVERIFY(simulator.isReady());
    test::TestFolder folder;
    const QString project = folder.folder().filePath(QStringLiteral("Casa.MRB"));
    test::buildProjectFromFixture(project, QStringLiteral("every_module_type.sql"));
    test::ScriptedDialogService dialogs;
    Application application(folder.folder(), dialogs, [] { return std::unique_ptr<SpeechVoice>(); });
    ProgramState& state = application.state();
    state.project.PERCORSO_PROGETTO = project;
    state.project.NOME_PROGETTO = QStringLiteral("Casa");
    state.interface.INDICE_TESTI = QStringLiteral("1");
    application.texts().setLanguage(Language::Italian);

    PortCatalogue& catalogue = application.busLink().catalogue();
    QVERIFY(catalogue.addDevicePath(simulator.devicePath()));
    int port = 1;
    while (catalogue.devicePath(port) != simulator.devicePath()) {
        QVERIFY(!catalogue.devicePath(port).isEmpty());
        ++port;
    }
    application.busLink().setPortNumber(port);
    QVERIFY(application.busLink().open());
    state.bus.PORTA_COM = port;
    state.bus.STATO_LINEA = QStringLiteral("ON_LINE  su comm    %1").arg(port);
    application.busScan().setLastAddress(0x14);

    application.navigator().showProjectWindow();
    QWidget* projectWindow = test::visibleWindow("Form3");
    QVERIFY(projectWindow);
    dialogs.queueAnswer(DialogService::Answer::Yes);

    // The project window waits in the insertion while the editor is open: the installer's part in
    // the editor is played from a timer, which runs meanwhile.
    bool saved = false;
    QTimer installer;
    installer.setInterval(50);
    connect(&installer, &QTimer::timeout, this, [&] {
        QWidget* editor = test::visibleWindow("MODULI");
        if (!editor || saved) {
            return;
        }
        saved = true;
        QTest::keyClicks(editor->findChild<QLineEdit*>(QStringLiteral("Text2_1")), QStringLiteral("Pulsante scala"));
        QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("Image1_1")), Qt::LeftButton);
    });
    installer.start();

    QTest::mouseClick(projectWindow->findChild<QWidget*>(QStringLiteral("Image1_3")), Qt::LeftButton);
    QTest::mouseClick(projectWindow->findChild<QWidget*>(QStringLiteral("Image1_12")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(saved, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!application.busScan().active() && !test::visibleWindow("MODULI"), 10000);

    auto* found = projectWindow->findChild<QListWidget*>(QStringLiteral("List2"));
    QCOMPARE(found->count(), 1);
    QCOMPARE(found->item(0)->text(), QStringLiteral("001215"));
    auto* modules = projectWindow->findChild<QComboBox*>(QStringLiteral("Combo1"));
    QTRY_VERIFY(modules->findText(QStringLiteral("001215"), Qt::MatchStartsWith) >= 0);
    QVERIFY(application.database()
                .query(QStringLiteral("SELECT ID FROM nick WHERE codice = ? AND nick = ?"), {"001215", "Pulsante scala"})
                .count() == 1);
}

QTEST_MAIN(TestScanInsertion)
#include "tst_scan_insertion.moc"
