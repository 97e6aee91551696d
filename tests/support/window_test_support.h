#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>

// What a person does to the controls of a window, as mouse and key events sent to them.
namespace quendel::test {

// Where a person clicks a control: on the mark of a tick box or a choice, in the middle of anything else.
inline QPoint clickPoint(QWidget* control) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    const bool choice = qobject_cast<QRadioButton*>(control) != nullptr;
    if (button && (choice || qobject_cast<QCheckBox*>(control))) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect mark = button->style()->subElementRect(
            choice ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        if (mark.isValid()) {
            return mark.center();
        }
    }
    return control->rect().center();
}

// A click with the left button on a control, where a person clicks it.
inline void click(QWidget* control) {
    QVERIFY(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, clickPoint(control));
}

// A click on the control named `name` of `window`, once it is shown and enabled.
inline void clickControl(QWidget* window, const char* name) {
    QVERIFY(window);
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(control, name);
    QTRY_VERIFY(control->isVisible() && control->isEnabled());
    click(control);
}

// The pointer moving over a control, to `at`; sent to the control alone, whatever the real pointer
// does meanwhile.
inline void hover(QWidget* control, QPoint at) {
    QVERIFY(control);
    const QPointF local(at);
    QMouseEvent move(QEvent::MouseMove, local, control->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

// The same, to the middle of the control.
inline void hover(QWidget* control) {
    QVERIFY(control);
    hover(control, control->rect().center());
}

// The pointer moved onto the middle of `control` as the window system moves it: through the control's
// window, which tells the control it was entered and the control the pointer came from that it was
// left. The window must be shown.
inline void movePointerOnto(QWidget* control) {
    QVERIFY(control);
    QWindow* window = control->window()->windowHandle();
    QVERIFY(window);
    QTest::mouseMove(window, control->mapTo(control->window(), control->rect().center()));
}

// Wheel notches over a control: positive away from the person (up), negative towards them (down).
inline void turnWheel(QWidget* control, int notches) {
    QVERIFY(control);
    const QPointF at = QRectF(control->rect()).center();
    const QPoint turned(0, notches * QWheelEvent::DefaultDeltasPerStep);
    QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), turned, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(control, &wheel);
}

// A click on the line `entry` of a list, in its viewport where a person sees the line (the list
// turned with the wheel first when the line is out of sight).
inline void clickLine(QAbstractItemView* list, const QModelIndex& entry) {
    QVERIFY(list && entry.isValid());
    QWidget* viewport = list->viewport();
    for (int turns = 0; turns < 1000 && !viewport->rect().contains(list->visualRect(entry).center());
         ++turns) {
        turnWheel(viewport, list->visualRect(entry).center().y() < 0 ? 1 : -1);
    }
    const QPoint at = list->visualRect(entry).center();
    QVERIFY2(viewport->rect().contains(at), "the line cannot be brought into sight");
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
}

inline void clickLine(QListWidget* list, int row) {
    QVERIFY(list && row >= 0 && row < list->count());
    clickLine(list, list->model()->index(row, 0));
}

// A person's double-click on a line: a click, then the double-click, at the line's place.
inline void doubleClickLine(QListWidget* list, int row) {
    clickLine(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// A click on the arrow of a drop-down list, which opens the list; returns where it was pressed.
inline QPoint clickArrow(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    if (!arrow.isValid() || !list->rect().contains(arrow.center())) {
        arrow = QRect(list->width() - 10, 0, 10, list->height());
    }
    QTest::mouseClick(list, Qt::LeftButton, {}, arrow.center());
    return arrow.center();
}

// Lets the window system catch up with a drop-down list that has opened or closed. Some hand the
// focus to the open list, and leave it with the list once it has closed: the person's window, the
// one that holds the list, has it back then, as it has on a desktop.
inline void listOpenedOrClosed(QComboBox* list) {
    QCoreApplication::processEvents();
    QWidget* window = list->window();
    if (!list->view()->isVisible() && window->isVisible() &&
        QGuiApplication::focusWindow() == list->view()->window()->windowHandle()) {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }
}

// Opens a drop-down list with a click on its arrow and clicks its entry `index` in the list that
// drops down, the way a person picks from it (a list may fill itself as it opens).
inline void chooseEntry(QComboBox* list, int index) {
    QVERIFY(list);
    QTRY_VERIFY2(list->isVisible() && list->isEnabled(), qPrintable(list->objectName()));
    const QPoint pressed = clickArrow(list);
    QAbstractItemView* view = list->view();
    QTRY_VERIFY2(view->isVisible(), qPrintable(list->objectName()));
    listOpenedOrClosed(list);
    QVERIFY2(index >= 0 && index < list->count(), qPrintable(list->objectName()));
    const QModelIndex entry = list->model()->index(index, list->modelColumn(), list->rootModelIndex());
    QWidget* viewport = view->viewport();
    for (int turns = 0; turns < 1000 && !viewport->rect().contains(view->visualRect(entry).center());
         ++turns) {
        turnWheel(viewport, view->visualRect(entry).center().y() < 0 ? 1 : -1);
    }
    const QPoint at = view->visualRect(entry).center();
    QVERIFY2(viewport->rect().contains(at), qPrintable(list->objectName()));
    // The pointer goes to the entry. A release right where the opening press was is taken as part of
    // that press: a person lets the list settle before clicking there.
    hover(viewport, at);
    if ((viewport->mapToGlobal(at) - list->mapToGlobal(pressed)).manhattanLength() <= 9) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTRY_VERIFY2(!view->isVisible(), qPrintable(list->objectName()));
    listOpenedOrClosed(list);
}

// The entry showing `text` (any text when it is null; the first one, or the one whose data is `data`
// when given).
inline int entryIndex(const QComboBox* list, const QString& text, const QVariant& data = {}) {
    for (int i = 0; i < list->count(); ++i) {
        if ((text.isNull() || list->itemText(i) == text) && (!data.isValid() || list->itemData(i) == data)) {
            return i;
        }
    }
    return -1;
}

inline void chooseEntry(QComboBox* list, const QString& text, const QVariant& data = {}) {
    QVERIFY(list);
    const int index = entryIndex(list, text, data);
    QVERIFY2(index >= 0, qPrintable(list->objectName() + QStringLiteral(": no entry ") + text));
    chooseEntry(list, index);
}

// The same, walking the open list with the keys: Home, then Down to the entry, and Enter takes it.
inline void chooseEntryByKeys(QComboBox* list, const QString& text, const QVariant& data = {}) {
    QVERIFY(list);
    const int index = entryIndex(list, text, data);
    QVERIFY2(index >= 0, qPrintable(list->objectName() + QStringLiteral(": no entry ") + text));
    QTRY_VERIFY2(list->isVisible() && list->isEnabled(), qPrintable(list->objectName()));
    clickArrow(list);
    QAbstractItemView* view = list->view();
    QTRY_VERIFY2(view->isVisible(), qPrintable(list->objectName()));
    listOpenedOrClosed(list);
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY2(!view->isVisible(), qPrintable(list->objectName()));
    listOpenedOrClosed(list);
    QCOMPARE(list->currentIndex(), index);
}

// Where the part `control` (handle, groove, arrow) of a slider or a scroll bar lies, as its style
// draws it.
inline QRect sliderPart(const QAbstractSlider* slider, QStyle::SubControl control) {
    const auto* const bar = qobject_cast<const QScrollBar*>(slider);
    const auto* const plainSlider = qobject_cast<const QSlider*>(slider);
    const bool across = slider->orientation() == Qt::Horizontal;
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    // A horizontal slider or scroll bar grows to the right, a vertical scroll bar downwards and a
    // vertical slider upwards, unless inverted.
    option.upsideDown = slider->invertedAppearance() != (!bar && !across);
    if (plainSlider) {
        option.tickPosition = plainSlider->tickPosition();
    }
    if (across) {
        option.state |= QStyle::State_Horizontal;
    }
    return slider->style()->subControlRect(bar ? QStyle::CC_ScrollBar : QStyle::CC_Slider, &option, control,
                                           slider);
}

// Drags the handle of a slider or a scroll bar with the mouse to where `value` lies on its groove
// (as near as a pixel allows, when a pixel spans several values), then lets it go. The window may
// set the slider elsewhere as the handle moves (a value it does not take).
inline void dragSlider(QAbstractSlider* slider, int value) {
    QVERIFY(slider);
    QVERIFY(value >= slider->minimum() && value <= slider->maximum());
    auto* const bar = qobject_cast<QScrollBar*>(slider);
    const bool across = slider->orientation() == Qt::Horizontal;
    // A horizontal slider or scroll bar grows to the right, a vertical scroll bar downwards and a
    // vertical slider upwards, unless inverted.
    const bool growsBackwards = slider->invertedAppearance() != (!bar && !across);
    const auto part = [slider](QStyle::SubControl control) { return sliderPart(slider, control); };
    const QStyle::SubControl handlePart = bar ? QStyle::SC_ScrollBarSlider : QStyle::SC_SliderHandle;
    const QPoint grip = part(handlePart).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, grip);
    QVERIFY2(slider->isSliderDown(), "the press missed the handle");
    // The handle is held where it was gripped (a slider that jumps to the press has brought it under
    // the pointer); the pointer goes to where the value lies, then on by single pixels until it is met.
    const QRect handle = part(handlePart);
    const QPoint held = grip - handle.center();
    const QRect groove = part(bar ? QStyle::SC_ScrollBarGroove : QStyle::SC_SliderGroove);
    const int handleLength = across ? handle.width() : handle.height();
    const int span = std::max((across ? groove.width() : groove.height()) - handleLength, 1);
    const int along =
        (across ? groove.x() : groove.y()) + handleLength / 2 +
        QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span, growsBackwards);
    QPoint at = across ? QPoint(along + held.x(), grip.y()) : QPoint(grip.x(), along + held.y());
    // The value the pointer has taken the handle to, before the window has its say.
    const auto moveTo = [slider](QPoint point) {
        std::optional<int> moved;
        const QMetaObject::Connection watch = QObject::connect(slider, &QAbstractSlider::sliderMoved, slider,
                                                               [&moved](int position) { moved = position; });
        QTest::mouseMove(slider, point);
        QObject::disconnect(watch);
        return moved.value_or(slider->sliderPosition());
    };
    int reached = moveTo(at);
    const bool below = reached < value;
    for (int nudge = 0; nudge < 50 && reached != value && (reached < value) == below; ++nudge) {
        at += (below != growsBackwards ? 1 : -1) * (across ? QPoint(1, 0) : QPoint(0, 1));
        reached = moveTo(at);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    const int valuesInAPixel = (slider->maximum() - slider->minimum()) / span + 1;
    QVERIFY2(std::abs(reached - value) <= valuesInAPixel,
             qPrintable(QStringLiteral("the handle went to %1, not %2").arg(reached).arg(value)));
}

// What the desktop does once a dialog over `window` has closed: the window is in front again, the
// keyboard back in it. (The tests' offscreen platform leaves no window active then.)
inline void backInFront(QWidget* window) {
    QVERIFY(window);
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
    }
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// What the refusal tip beside a box of `window` says now; empty when no tip is shown.
inline QString refusalTip(const QWidget* window) {
    for (const QWidget* tip : QApplication::topLevelWidgets()) {
        if (tip->objectName() == QStringLiteral("refusalTip") && tip->isVisible() && tip->windowHandle() != nullptr &&
            tip->windowHandle()->transientParent() == window->windowHandle()) {
            const auto* text = tip->findChild<QLabel*>(QStringLiteral("refusalTipText"));
            return text != nullptr ? text->text() : QString();
        }
    }
    return {};
}

// A click at the point `at` of the screen, delivered as the display delivers it: to the window in
// front there that takes the mouse (a tip or a pop-up stands in front of the other windows, the active
// window in front of the rest; a window made transparent for input lets the click through to the one
// behind it), and through that window to the control under the point.
inline void clickOnScreen(QPoint at) {
    QWidget* front = nullptr;
    int frontRank = -1;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowHandle() == nullptr || !window->geometry().contains(at) ||
            window->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput)) {
            continue;
        }
        const Qt::WindowType type = window->windowType();
        const int rank = type == Qt::ToolTip || type == Qt::Popup ? 2 : window->isActiveWindow() ? 1 : 0;
        if (rank > frontRank) {
            front = window;
            frontRank = rank;
        }
    }
    QVERIFY2(front, "no window takes a click there");
    QTest::mouseClick(front->windowHandle(), Qt::LeftButton, {}, front->windowHandle()->mapFromGlobal(at));
}

// Replaces what a box holds by typing: a click into it, Ctrl+A to select all, then the keys of `text`.
inline void retype(QLineEdit* box, const QString& text) {
    QVERIFY(box);
    QTRY_VERIFY2(box->isVisible() && box->isEnabled(), qPrintable(box->objectName()));
    click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// The controls Tab stops at in `window`, in order, from the control that has the focus (or the first
// stop) round to it again: the keys pressed on the focused control, as a person presses them. The
// window must be active.
inline QList<QWidget*> tabStops(QWidget& window) {
    QList<QWidget*> stops;
    if (QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != &window) {
        QTest::keyClick(&window, Qt::Key_Tab);
    }
    QWidget* first = QApplication::focusWidget();
    for (QWidget* focused = first; focused != nullptr && focused->window() == &window && stops.size() < 500;) {
        stops.append(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        if (focused == first) {
            break;
        }
    }
    return stops;
}

// Presses Tab from where the keyboard is until it is on `control`, at most once round the window;
// false when Tab does not reach it.
inline bool tabTo(QWidget* control) {
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr || start->window() != control->window()) {
        QTest::keyClick(control->window(), Qt::Key_Tab);
        start = QApplication::focusWidget();
    }
    for (QWidget* focused = start; focused != nullptr;) {
        if (focused == control) {
            return true;
        }
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        if (focused == start) {
            return false;
        }
    }
    return false;
}

// Presses Tab (or Shift+Tab, `key` Key_Backtab) from where the keyboard is until it is on `target`;
// false when the keys do not get there going once round the window.
inline bool keysTo(QWidget* target, Qt::Key key) {
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    for (int keys = 0; QApplication::focusWidget() != target && keys < 60; ++keys) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    return QApplication::focusWidget() == target;
}

// Saves a picture of the window when QUENDEL_SCREENSHOTS names a folder, so that a person can look.
inline void saveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("QUENDEL_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
}

} // namespace quendel::test
