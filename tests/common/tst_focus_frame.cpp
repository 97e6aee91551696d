#include "common/state/display_state.h"
#include "common/ui/focus_frame.h"
#include "common/ui/full_screen.h"
#include "common/ui/picture_button.h"

#include "support/focus_audit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace quendel;

namespace {

// What a person sees of `window` around `control`.
QImage around(QWidget& window, QWidget* control) {
    QApplication::processEvents();
    const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
    return window.grab(place.adjusted(-4, -4, 4, 4)).toImage();
}

// A window with one control of each kind the program's windows use, on a dark panel.
struct Window {
    Window() {
        window.setStyleSheet(QStringLiteral("background: #10161d;"));
        window.resize(400, 300);
        button = new PictureButton(&window);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(10, 10, 80, 30);
        QObject::connect(button, &PictureButton::clicked, &window, [] {});
        auto* panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setGeometry(100, 10, 280, 260);
        list = new QListWidget(panel);
        list->setObjectName(QStringLiteral("list"));
        list->setGeometry(10, 10, 200, 80);
        list->addItems({QStringLiteral("one"), QStringLiteral("two")});
        option = new QRadioButton(QStringLiteral("option"), panel);
        option->setObjectName(QStringLiteral("option"));
        option->setGeometry(10, 100, 120, 24);
        auto* box = new QCheckBox(QStringLiteral("box"), panel);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(10, 130, 120, 24);
        auto* combo = new QComboBox(panel);
        combo->setObjectName(QStringLiteral("combo"));
        combo->setGeometry(10, 160, 120, 26);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        edit = new QLineEdit(&window);
        edit->setObjectName(QStringLiteral("edit"));
        edit->setGeometry(10, 42, 80, 26); // just under the button, within reach of its frame
        window.show();
    }
    QWidget window;
    PictureButton* button;
    QListWidget* list;
    QRadioButton* option;
    QLineEdit* edit;
};

} // namespace

class TestFocusFrame : public QObject {
    Q_OBJECT
private slots:
    void everyKindOfControlShowsTheSameFrame();
    void theFrameFollowsTheControlAndLeavesWithIt();
    void clicksPassThroughTheFrame();
    void theFrameStaysWholeWhenTheWindowIsScaled();
};

void TestFocusFrame::everyKindOfControlShowsTheSameFrame() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // Without the frame a picture button shows nothing of its focus.
    QVERIFY(test::unseenFocusStops(w.window).contains(QStringLiteral("button")));

    const FocusFrame frame;
    QCOMPARE(test::unseenFocusStops(w.window), QStringList());
    // The same ring around each: the pixels just outside the top-left corner match.
    w.button->setFocus(Qt::TabFocusReason);
    const QImage atButton = around(w.window, w.button);
    w.option->setFocus(Qt::TabFocusReason);
    const QImage atOption = around(w.window, w.option);
    QCOMPARE(atButton.pixelColor(1, 1), atOption.pixelColor(1, 1));
    QCOMPARE(atButton.pixelColor(3, 3), atOption.pixelColor(3, 3));
}

void TestFocusFrame::theFrameFollowsTheControlAndLeavesWithIt() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    const FocusFrame frame;
    QTest::keyClick(w.edit, Qt::Key_Tab); // the keyboard moves the focus along, the frame with it
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != w.edit);
    const QImage before = around(w.window, focused);
    w.edit->setFocus();
    QVERIFY(around(w.window, focused) != before);
    focused->setFocus();
    QCOMPARE(around(w.window, focused), before);

    // The panel holding the focused list moves: the frame is drawn where the list now is.
    w.list->setFocus(Qt::TabFocusReason);
    const QImage listed = around(w.window, w.list);
    w.list->parentWidget()->move(110, 20);
    QCOMPARE(around(w.window, w.list), listed);
    // The list hidden, no frame remains where it was.
    auto* overlay = w.window.findChild<QWidget*>(QStringLiteral("qt_focus_frame"));
    QVERIFY(overlay && overlay->isVisible());
    const QPoint listCentre = w.list->mapTo(&w.window, w.list->rect().center());
    w.list->hide();
    QVERIFY(!overlay->isVisible() || !overlay->geometry().contains(listCentre));
}

void TestFocusFrame::clicksPassThroughTheFrame() {
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    const FocusFrame frame;
    w.button->setFocus(Qt::TabFocusReason);
    // The edit box lies close under the button: a click on its top edge, inside the button's frame,
    // reaches the box.
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, w.edit->mapTo(&w.window, QPoint(10, 1)));
    QVERIFY(w.edit->hasFocus());
}

// A window scaled to the screen, then fitted again to the smaller size the window manager gives it
// once it frames it: the scaling moves the controls, never the frame, which stays whole around the
// focused one.
void TestFocusFrame::theFrameStaysWholeWhenTheWindowIsScaled() {
    Window w;
    w.window.setFixedSize(w.window.size());
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    const FocusFrame frame;
    w.option->setFocus(Qt::TabFocusReason);
    const QImage designed = around(w.window, w.option);
    const auto wholeRing = [](const QImage& seen) {
        // Just outside the control's corners.
        const QPoint corners[] = {{3, 3}, {seen.width() - 4, 3}, {3, seen.height() - 4},
                                  {seen.width() - 4, seen.height() - 4}};
        QStringList missing;
        for (const QPoint& corner : corners) {
            if (seen.pixelColor(corner) == QColor(0x10, 0x16, 0x1d)) { // the window's background
                missing << QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y());
            }
        }
        return missing;
    };
    QCOMPARE(wholeRing(designed), QStringList());

    FullScreenOnce fullScreen;
    fullScreen.activated(w.window, DisplayState{true, 200, 200});
    QTRY_VERIFY(w.window.isMaximized());
    QCOMPARE(wholeRing(around(w.window, w.option)), QStringList());
    // The window manager's title bar arrives: the window is fitted to 30 pixels less.
    const qint32 scaledY = fullScreen.scaleY();
    w.window.setGeometry(w.window.geometry().adjusted(0, 30, 0, 0));
    QTRY_VERIFY(fullScreen.scaleY() != scaledY);
    QCOMPARE(wholeRing(around(w.window, w.option)), QStringList());
}

QTEST_MAIN(TestFocusFrame)
#include "tst_focus_frame.moc"
