#include "e2e/simulator_process.h"
#include "support/application_run.h"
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
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("every_module_type.sql"), QStringLiteral("Casa"));
    QVERIFY(run.goOnLine(simulator.devicePath()));
    Application& application = run.application();
    test::ScriptedDialogService& dialogs = run.dialogs();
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
    QTRY_VERIFY_WITH_TIMEOUT(!application.busScan().active() && !test::visibleWindow("MODULI"),
                             test::SimulatorProcess::patienceMs);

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
