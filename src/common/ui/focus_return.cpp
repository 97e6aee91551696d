#include "common/ui/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

namespace quendel {

namespace {

// Whether the keyboard's place in the window of `panel` is `panel` or one of its controls.
bool holdsKeyboard(const QWidget& panel) {
    const QWidget* keyboard = panel.window()->focusWidget();
    return keyboard != nullptr && (keyboard == &panel || panel.isAncestorOf(keyboard));
}

} // namespace

FocusReturn::FocusReturn() {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusReturn::focusMoved);
}

FocusReturn::~FocusReturn() {
    qApp->removeEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        // A window restored from the task bar, or minimised, changes no panel.
        if (!event->spontaneous()) {
            event->type() == QEvent::Show ? shown(*widget) : hidden(*widget);
        }
        break;
    case QEvent::MouseButtonPress:
        // The control pressed, or the one holding the part pressed. A control that lets the press
        // through has it told again to the panels behind it, which find the same control or none.
        for (QWidget* control = widget; control != nullptr && !control->isWindow(); control = control->parentWidget()) {
            if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled()) {
                clicked_ = control;
                break;
            }
        }
        break;
    case QEvent::KeyPress:
        clicked_ = nullptr;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusReturn::shown(QWidget& panel) {
    // The controls inside were shown with the panel, just before it: the panel's way back serves them.
    forget(panel);
    if (panel.isWindow()) {
        windowShown(panel);
        return;
    }
    // A picture or a caption never holds the keyboard.
    if (panel.focusPolicy() == Qt::NoFocus && panel.children().isEmpty()) {
        return;
    }
    // The control the person last used: one just clicked that takes no focus from the mouse (one
    // that only Tab reaches), else the window's focus control, whether the window is active
    // or not.
    QWidget* window = panel.window();
    QWidget* opener = clicked_ && clicked_->window() == window ? clicked_.data() : window->focusWidget();
    if (opener != nullptr && opener != &panel && !panel.isAncestorOf(opener)) {
        entries_.push_back({&panel, opener, true});
    }
}

void FocusReturn::windowShown(QWidget& window) {
    // Only a window the person goes on in: not a tip, a drop-down list or a menu.
    const Qt::WindowType type = window.windowType();
    if ((type != Qt::Window && type != Qt::Dialog) || window.testAttribute(Qt::WA_ShowWithoutActivating)) {
        return;
    }
    // A control clicked in another window that took no focus from the click (one only Tab reaches) has
    // opened this one: it takes the keyboard in its own window, which its window gives back to it
    // once in front again. A window that puts the keyboard elsewhere itself still has the last word.
    QWidget* opener = clicked_.data();
    if (opener == nullptr || opener->window() == &window || !opener->isVisible() || !opener->isEnabled()) {
        return;
    }
    const QScopedValueRollback busy(returning_, true);
    opener->setFocus(Qt::OtherFocusReason);
}

void FocusReturn::hidden(QWidget& panel) {
    // Only the outermost control hidden counts: the controls inside it are told afterwards, once it
    // is no longer visible.
    const QWidget* holder = panel.parentWidget();
    if (panel.isWindow() || holder == nullptr || !holder->isVisible()) {
        return;
    }
    // Given back before the toolkit moves the keyboard on from the panel, which it then leaves alone.
    if (holdsKeyboard(panel)) {
        if (QWidget* back = returnFor(panel)) {
            const QScopedValueRollback busy(returning_, true);
            back->setFocus(Qt::OtherFocusReason);
        }
    }
    forget(panel);
}

void FocusReturn::focusMoved(QWidget* old, QWidget* now) {
    if (returning_) {
        return;
    }
    if (now != nullptr) {
        clicked_ = nullptr; // the keyboard's place is where the person is again
    }
    if (old == nullptr || now == nullptr || !old->isVisible() || old->window() != now->window()) {
        return;
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.panel.isNull() || entry.from.isNull(); });
    for (QWidget* panel = now; panel != nullptr && !panel->isWindow(); panel = panel->parentWidget()) {
        if (panel->isAncestorOf(old)) {
            break; // the keyboard moved inside this control: its way out stays as it was
        }
        const auto known = std::find_if(entries_.begin(), entries_.end(),
                                        [panel](const Entry& entry) { return entry.panel == panel; });
        if (known == entries_.end()) {
            entries_.push_back({panel, old, false});
        } else if (!known->opener) {
            known->from = old;
        }
    }
}

QWidget* FocusReturn::returnFor(const QWidget& panel) const {
    const auto entry = std::find_if(entries_.cbegin(), entries_.cend(),
                                    [&panel](const Entry& known) { return known.panel == &panel; });
    if (entry == entries_.cend() || entry->from.isNull()) {
        return nullptr;
    }
    QWidget* back = entry->from.data();
    const QWidget* window = panel.window();
    const bool canTakeIt = back != &panel && !panel.isAncestorOf(back) && back->window() == window &&
                           back->isVisibleTo(window) && back->isEnabled() && back->focusPolicy() != Qt::NoFocus;
    return canTakeIt ? back : nullptr;
}

void FocusReturn::forget(const QWidget& panel) {
    std::erase_if(entries_, [&panel](const Entry& entry) {
        return entry.panel.isNull() || entry.from.isNull() || entry.panel == &panel || panel.isAncestorOf(entry.panel);
    });
}

void focusFirstStopIn(QWidget& panel) {
    for (QWidget* stop = panel.nextInFocusChain(); stop != nullptr && stop != &panel; stop = stop->nextInFocusChain()) {
        if (panel.isAncestorOf(stop) && (stop->focusPolicy() & Qt::TabFocus) && stop->isEnabled() &&
            stop->isVisible()) {
            stop->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void showInPlaceOf(QWidget& coming, QWidget& going) {
    coming.show();
    if (going.isVisible() && holdsKeyboard(going)) {
        focusFirstStopIn(coming);
    }
    going.hide();
}

} // namespace quendel
