// The line monitor through the real application: the project window's "Monitor" opens it while on
// line, and the programming window puts it out of sight and switches it off.
#include "support/application_run.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QLineEdit>
#include <QTest>

using namespace quendel;

class TestLineMonitorFromMenu : public QObject {
    Q_OBJECT
private slots:
    void monitorFromTheProjectWindow();
};

void TestLineMonitorFromMenu::monitorFromTheProjectWindow() {
    test::ApplicationRun run;
    run.startWithNewProject(QStringLiteral("Casa"));
    if (QTest::currentTestFailed()) {
        return;
    }

    // On line (the port itself is not needed to show the monitor).
    ProgramState& state = run.state();
    state.bus.PORTA_COM = 1;
    test::clickControl(test::visibleWindow("Form3"), "Label17");
    QTRY_VERIFY(test::visibleWindow("Form8"));
    QCOMPARE(state.bus.MONITOR_SOSPESO, QString("NO"));
    QVERIFY(test::visibleWindow("Form3")); // the project window stays beside it

    run.application().navigator().showProgrammingWindow();
    QTRY_VERIFY(test::visibleWindow("Form4"));
    QVERIFY(!test::visibleWindow("Form8"));
    QCOMPARE(state.bus.MONITOR_SOSPESO, QString("SI"));
}

QTEST_MAIN(TestLineMonitorFromMenu)
#include "tst_line_monitor_from_menu.moc"
