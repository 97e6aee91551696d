// Every place the keyboard stops at shows that it has the focus, in the windows a person goes through
// from the start window to the link editor with a link waiting to be stored.
#include "support/application_run.h"
#include "support/focus_audit.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QComboBox>
#include <QTest>

using namespace quendel;

namespace {

void activated(QWidget* window) {
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}


} // namespace

class TestFocusFrames : public QObject {
    Q_OBJECT
private slots:
    void everyFocusStopShowsTheFocus();
};

void TestFocusFrames::everyFocusStopShowsTheFocus() {
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.application().start());

    QWidget* start = test::shownWindow("Form1");
    activated(start);
    QCOMPARE(test::unseenFocusStops(*start), QStringList());

    run.dialogs().queueFile(run.state().project.PERCORSO_PROGETTO);
    test::clickControl(start, "Image4_0");
    QWidget* project = test::shownWindow("Form3");
    activated(project);
    QCOMPARE(test::unseenFocusStops(*project), QStringList());

    test::clickControl(project, "Image1_2");
    QWidget* links = test::shownWindow("Form9");
    activated(links);
    QCOMPARE(test::unseenFocusStops(*links), QStringList());
    test::chooseEntry(links->findChild<QComboBox*>(QStringLiteral("Combo_UTILIZZATORI")),
                      QStringLiteral("Luce sala "), 9);
    test::chooseEntry(links->findChild<QComboBox*>(QStringLiteral("Combo_COMANDI")),
                      QStringLiteral("Puls sala"));
    test::clickControl(links, "Option1_1");
    activated(links);
    QCOMPARE(test::unseenFocusStops(*links), QStringList());
}

QTEST_MAIN(TestFocusFrames)
#include "tst_focus_frames.moc"
