/*
 * Drives the assembled application against a bus simulator: a fixture project is opened and put on
 * line, the project window's programming entry hands over to the programming window, and the test
 * waits out the whole run on the program state. It then checks the closing message, saves the
 * report through Command1, expects exactly one report file in the run folder and checks its bytes.
 */
#include "e2e/simulator_process.h"
#include "support/application_run.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace quendel;

// The whole way of the installer: the project open in the project window, on line with the
// simulator, the programming entry, the run, the saved report and back to the project window.
class TestProgrammingFromProjectWindow : public QObject {
    Q_OBJECT
private slots:
    void programmingEntryProgramsAndSavesTheReport();
};

void TestProgrammingFromProjectWindow::programmingEntryProgramsAndSavesTheReport() {
    test::SimulatorProcess simulator({"--silent", "0203"});
    QVERIFY(simulator.isReady());
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("programming_run.sql"), QStringLiteral("Impianto prova"));
    QVERIFY(run.goOnLine(simulator.devicePath()));
    Application& application = run.application();
    ProgramState& state = run.state();

    application.navigator().showProjectWindow();
    QWidget* projectWindow = test::visibleWindow("Form3");
    QVERIFY(projectWindow);
    // NUMERO_MODULI must read 3 once the fixture project is open.
    QCOMPARE(state.modules.NUMERO_MODULI, 3);

    auto* entry = projectWindow->findChild<QWidget*>(QStringLiteral("Image1_4"));
    QVERIFY(entry);
    QTest::mouseClick(entry, Qt::LeftButton);
    QWidget* programmingWindow = test::visibleWindow("Form4");
    QVERIFY(programmingWindow);
    // Opening the programming window hides the project window rather than stacking on top of it.
    QVERIFY(!projectWindow->isVisible());
    // Waiting first for the in-progress mark means the empty value awaited next marks the end of
    // the run, not a moment before it began; the run itself may take up to three minutes.
    QTRY_COMPARE_WITH_TIMEOUT(state.programmingRun.PROGRAMMAZIONE_IN_CORSO, QStringLiteral("IN CORSO"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(state.programmingRun.PROGRAMMAZIONE_IN_CORSO, QString(), 180000);
    QCOMPARE(programmingWindow->findChild<QLabel*>(QStringLiteral("Label22"))->text(),
             QStringLiteral("UNO O PIU' MODULI NON HANNO RISPOSTO"));

    // No wait follows the click, so the report must already be on disk when the click returns.
    test::click(programmingWindow->findChild<QPushButton*>(QStringLiteral("Command1")));
    const QStringList reports = QDir(run.folder().path()).entryList({QStringLiteral("Impianto prova * REPORT.txt")});
    QCOMPARE(reports.size(), 1);
    QFile file(QDir(run.folder().path()).filePath(reports.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Raw bytes are compared, so both the \r\n line ends and the exact byte encoding of the text
    // matter.
    QVERIFY(file.readAll().contains("RISPOSTO\r\nModulo n\xC2\xB0 02030C reset NO\r\n"));

    QTest::mouseClick(programmingWindow->findChild<QWidget*>(QStringLiteral("Image1_2")), Qt::LeftButton);
    QTRY_VERIFY(test::visibleWindow("Form3"));
    QVERIFY(!test::visibleWindow("Form4"));
}

QTEST_MAIN(TestProgrammingFromProjectWindow)
#include "tst_programming_from_project_window.moc"
