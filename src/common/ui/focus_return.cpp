#include "common/ui/focus_return.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

namespace quendel {

FocusReturn::FocusReturn() {
    connect(qApp, &QApplication::focusChanged, this, &FocusReturn::focusMoved);
}

void FocusReturn::focusMoved(QWidget* old, QWidget* now) {
    if (returning_) {
        return;
    }
    // The control that had the focus was hidden with a panel of its window, which stays shown.
    if (old != nullptr && !old->isVisible() && old->window()->isVisible()) {
        if (QWidget* back = returnFor(*old); back != nullptr && back != now) {
            const QScopedValueRollback busy(returning_, true);
            back->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (old != nullptr && now != nullptr && old->window() == now->window()) {
        remember(old, now);
    }
}

void FocusReturn::remember(QWidget* from, QWidget* to) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.panel.isNull() || entry.from.isNull(); });
    for (QWidget* panel = to; panel != nullptr && !panel->isWindow(); panel = panel->parentWidget()) {
        if (panel->isAncestorOf(from)) {
            break; // the keyboard moved inside this control: its way out stays as it was
        }
        const auto known = std::find_if(entries_.begin(), entries_.end(),
                                        [panel](const Entry& entry) { return entry.panel == panel; });
        if (known != entries_.end()) {
            known->from = from;
        } else {
            entries_.push_back({panel, from});
        }
    }
}

QWidget* FocusReturn::returnFor(QWidget& lost) const {
    // The outermost hidden control around the one that lost the focus, or that control itself, is the
    // panel that was hidden.
    QWidget* hidden = nullptr;
    for (QWidget* panel = &lost; panel != nullptr && !panel->isWindow(); panel = panel->parentWidget()) {
        if (!panel->isVisible()) {
            hidden = panel;
        }
    }
    if (hidden == nullptr) {
        return nullptr;
    }
    const auto entry = std::find_if(entries_.cbegin(), entries_.cend(),
                                    [hidden](const Entry& known) { return known.panel == hidden; });
    if (entry == entries_.cend() || entry->from.isNull()) {
        return nullptr;
    }
    QWidget* back = entry->from.data();
    const bool canTakeIt = back->isVisible() && back->isEnabled() && back->focusPolicy() != Qt::NoFocus &&
                           back->window() == lost.window() && !hidden->isAncestorOf(back);
    return canTakeIt ? back : nullptr;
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

} // namespace quendel
