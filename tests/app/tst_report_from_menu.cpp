// The reports through the real application: the project window's menu shows the report window in
// the main frame, its EXIT hides the frame, and leaving the project screen closes the report; in
// the frame the keyboard goes round the report as in any window.
#include "reports/ui/report_window.h"
#include "support/application_run.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace quendel;

class TestReportFromMenu : public QObject {
    Q_OBJECT
private slots:
    void reportsFromTheProjectWindow();
    void tabGoesRoundTheReportInTheMainFrame();
};

void TestReportFromMenu::reportsFromTheProjectWindow() {
    test::ApplicationRun run;
    run.startWithNewProject(QStringLiteral("Casa"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QWidget* project = test::visibleWindow("Form3");

    // The utility panel holds the five reports; the modules report of a new project is empty.
    test::clickControl(project, "Image1_3");
    test::clickControl(project, "Image1_10");
    QTRY_VERIFY(test::visibleWindow("MDIForm1"));
    auto* report = test::visibleWindow("MDIForm1")->findChild<Form18*>("Form18");
    QVERIFY(report);
    QVERIFY(report->isVisible());
    QCOMPARE(report->paging().report(), Report::Moduli);
    QCOMPARE(report->paging().pageLabel(), QStringLiteral("Pagina   1"));
    QCOMPARE(test::visibleWindow("MDIForm1")->windowTitle(), QStringLiteral("REPORT DEI MODULI CON NOMI ASSEGNATI"));
    // One frame only: the report fills the frame's child area, with no title bar of its own above it.
    auto* area = test::visibleWindow("MDIForm1")->findChild<QMdiArea*>();
    QVERIFY(area);
    auto* child = qobject_cast<QMdiSubWindow*>(report->parentWidget());
    QVERIFY(child);
    QCOMPARE(report->mapTo(area->viewport(), QPoint(0, 0)), QPoint(0, 0));
    QCOMPARE(child->geometry(), area->viewport()->rect());
    test::saveScreenshot(*test::visibleWindow("MDIForm1"), QStringLiteral("report-in-main-frame"));

    test::clickControl(report, "Command4");
    QTRY_VERIFY(!test::visibleWindow("MDIForm1"));

    // Another report brings the frame back; going back to the start window closes it first.
    test::clickControl(project, "Image1_3");
    test::clickControl(project, "Image1_6");
    QTRY_VERIFY(test::visibleWindow("MDIForm1"));
    report = test::visibleWindow("MDIForm1")->findChild<Form18*>("Form18");
    QVERIFY(report);
    QCOMPARE(report->paging().report(), Report::ComandiCompatto);
    QCOMPARE(test::visibleWindow("MDIForm1")->windowTitle(),
             QStringLiteral("REPORT DEI COLLEGAMENTI ORDINATI PER COMANDO"));
    test::clickControl(project, "Image1_5");
    QTRY_VERIFY(test::visibleWindow("Form1"));
    QVERIFY(!test::visibleWindow("MDIForm1"));
}

// The page has the keyboard as the report opens; Tab leaves it for the buttons and comes back round
// to it, and Shift+Tab goes back the same way.
void TestReportFromMenu::tabGoesRoundTheReportInTheMainFrame() {
    test::ApplicationRun run;
    run.startWithNewProject(QStringLiteral("Casa"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QWidget* project = test::visibleWindow("Form3");
    test::clickControl(project, "Image1_3");
    test::clickControl(project, "Image1_6");
    QTRY_VERIFY(test::visibleWindow("MDIForm1"));
    QWidget* frame = test::visibleWindow("MDIForm1");
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    auto* page = frame->findChild<QWidget*>(QStringLiteral("pageArea"));
    QVERIFY(page);
    QTRY_COMPARE(QApplication::focusWidget(), page);

    QStringList forth;
    for (const QWidget* stop : test::tabStops(*frame)) {
        forth.append(stop->objectName());
    }
    QCOMPARE(forth, QStringList({"pageArea", "Command3", "Command4"}));
    QCOMPARE(QApplication::focusWidget(), page);
    QStringList back;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.append(QApplication::focusWidget()->objectName());
    } while (QApplication::focusWidget() != page && back.size() < 10);
    QCOMPARE(back, QStringList({"Command4", "Command3", "pageArea"}));
}

QTEST_MAIN(TestReportFromMenu)
#include "tst_report_from_menu.moc"
