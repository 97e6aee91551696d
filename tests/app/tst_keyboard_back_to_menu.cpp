// The windows the project window's menu opens, through the real application: when one closes, the
// keyboard is back on the menu entry that opened it and the menu's pictures show where the pointer
// is; a caption under a picture acts as the picture; Escape closes the line monitor, opened by a
// click, and the keyboard is back on the monitor's entry.
#include "common/menu_entries.h"
#include "common/ui/menu_artwork.h"
#include "support/application_run.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QLabel>
#include <QTest>

#include <algorithm>

using namespace quendel;

namespace {

QWidget* entry(QWidget* projectWindow, int index) {
    return projectWindow->findChild<QWidget*>(QStringLiteral("Image1_%1").arg(index));
}

// The picture entry `index` of the project window shows.
QImage shownPicture(QWidget* projectWindow, int index) {
    const auto* picture = projectWindow->findChild<QLabel*>(QStringLiteral("Image2_%1").arg(index));
    return picture->pixmap().toImage();
}

QImage restingPicture(QWidget* projectWindow, int index) {
    const auto* picture = projectWindow->findChild<QLabel*>(QStringLiteral("Image2_%1").arg(index));
    return projectMenuPicture(index, MenuPicture::Ready, std::min(picture->width(), picture->height())).toImage();
}

} // namespace

class TestKeyboardBackToMenu : public QObject {
    Q_OBJECT
private slots:
    void closedWindowsGiveTheKeyboardBackToTheirEntry();
};

void TestKeyboardBackToMenu::closedWindowsGiveTheKeyboardBackToTheirEntry() {
    // A project with modules, which the programming and link entries need, opened from the start window.
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.application().start());
    QTRY_VERIFY(test::visibleWindow("Form1"));
    run.dialogs().queueFile(run.state().project.PERCORSO_PROGETTO);
    test::clickControl(test::visibleWindow("Form1"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3"));
    run.state().bus.PORTA_COM = 1;

    // The programming window, left by a click on the caption "Esci" under its exit picture: the
    // project window is back with the keyboard on the programming entry, its pictures at rest.
    QWidget* project = test::visibleWindow("Form3");
    test::clickControl(project, "Image1_4");
    QTRY_VERIFY(test::visibleWindow("Form4"));
    QVERIFY(!test::visibleWindow("Form3"));
    QWidget* programming = test::visibleWindow("Form4");
    QCOMPARE(programming->findChild<QLabel*>("Label4_2")->text().trimmed(), QString("Esci"));
    test::clickControl(programming, "Label4_2");
    QTRY_VERIFY(!test::visibleWindow("Form4"));
    QTRY_VERIFY(test::visibleWindow("Form3"));
    project = test::visibleWindow("Form3");
    QCOMPARE(project->focusWidget(), entry(project, menu::programInstallation));
    for (const int index : {menu::addModule, menu::modifyModule, menu::linkModules, menu::backToStart}) {
        QVERIFY2(shownPicture(project, index) == restingPicture(project, index), qPrintable(QString::number(index)));
    }

    // The link editor, for which the project window unloads: loaded anew, it gives the keyboard to
    // the link entry, not to the first entry nor to "Torna all'inizio".
    test::clickControl(project, "Image1_2");
    QTRY_VERIFY(test::visibleWindow("Form9"));
    test::clickControl(test::visibleWindow("Form9"), "Image4_2");
    QTRY_VERIFY(test::visibleWindow("Form3"));
    project = test::visibleWindow("Form3");
    QCOMPARE(project->focusWidget(), entry(project, menu::linkModules));
    QVERIFY(shownPicture(project, menu::linkModules) == restingPicture(project, menu::linkModules));

    // The line monitor, opened by a click on its entry and closed by Escape as the report previews
    // are: the keyboard is back on the monitor's entry, not on the entry it was on before.
    QWidget* monitorEntry = project->findChild<QWidget*>(QStringLiteral("Label17"));
    test::clickControl(project, "Label17");
    QTRY_VERIFY(test::visibleWindow("Form8"));
    QWidget* monitor = test::visibleWindow("Form8");
    QVERIFY(QTest::qWaitForWindowActive(monitor));
    QTest::keyClick(monitor->focusWidget() != nullptr ? monitor->focusWidget() : monitor, Qt::Key_Escape);
    QTRY_VERIFY(!test::visibleWindow("Form8"));
    QVERIFY(test::visibleWindow("Form3"));
    QCOMPARE(project->focusWidget(), monitorEntry);
}

QTEST_MAIN(TestKeyboardBackToMenu)
#include "tst_keyboard_back_to_menu.moc"
