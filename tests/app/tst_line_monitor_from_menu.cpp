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
    // A project with modules, which the programming entry needs, opened from the start window.
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.application().start());
    QTRY_VERIFY(test::visibleWindow("Form1"));
    run.dialogs().queueFile(run.state().project.PERCORSO_PROGETTO);
    test::clickControl(test::visibleWindow("Form1"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3"));

    // On line (the port itself is not needed to show the monitor).
    ProgramState& state = run.state();
    state.bus.PORTA_COM = 1;
    test::clickControl(test::visibleWindow("Form3"), "Label17");
    QTRY_VERIFY(test::visibleWindow("Form8"));
    QCOMPARE(state.bus.MONITOR_SOSPESO, QString("NO"));
    QVERIFY(test::visibleWindow("Form3")); // the project window stays beside it

    test::clickControl(test::visibleWindow("Form3"), "Image1_4"); // the programming entry
    QTRY_VERIFY(test::visibleWindow("Form4"));
    QVERIFY(!test::visibleWindow("Form8"));
    QCOMPARE(state.bus.MONITOR_SOSPESO, QString("SI"));
}

QTEST_MAIN(TestLineMonitorFromMenu)
#include "tst_line_monitor_from_menu.moc"
