#include "common/ui/chosen_choice_focus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QRadioButton>
#include <QTimer>

namespace quendel {

namespace {

// The choices that exclude `choice`: its auto-exclusive siblings, `choice` among them.
QList<QRadioButton*> groupOf(const QRadioButton& choice) {
    QList<QRadioButton*> group;
    if (!choice.autoExclusive() || choice.parentWidget() == nullptr) {
        return group;
    }
    for (QRadioButton* other :
         choice.parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other->autoExclusive() && other->group() == choice.group()) {
            group.append(other);
        }
    }
    return group;
}

} // namespace

ChosenChoiceFocus::ChosenChoiceFocus() {
    qApp->installEventFilter(this);
}

ChosenChoiceFocus::~ChosenChoiceFocus() {
    qApp->removeEventFilter(this);
}

bool ChosenChoiceFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != current_) {
        previous_ = current_;
        current_ = widget;
    }
    auto* choice = qobject_cast<QRadioButton*>(widget);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // A click or an arrow key chose where the keyboard goes; so did a short cut.
    const bool chosenByTheWindow = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                   reason == Qt::ActiveWindowFocusReason || reason == Qt::OtherFocusReason;
    if (choice == nullptr || choice->isChecked() || !chosenByTheWindow) {
        return QObject::eventFilter(watched, event);
    }
    const QList<QRadioButton*> group = groupOf(*choice);
    auto* previousChoice = qobject_cast<QRadioButton*>(previous_.data());
    if (previousChoice != nullptr && group.contains(previousChoice) && reason != Qt::ActiveWindowFocusReason) {
        return QObject::eventFilter(watched, event); // Tab between two choices of the group
    }
    for (QRadioButton* other : group) {
        if (other->isChecked() && other->isVisible() && other->isEnabled() && other->focusPolicy() != Qt::NoFocus) {
            // Moved once the toolkit has finished giving the keyboard to the first one.
            const QPointer<QRadioButton> from(choice);
            const QPointer<QRadioButton> to(other);
            QTimer::singleShot(0, this, [from, to, reason] {
                if (from && to && from->hasFocus() && to->isChecked()) {
                    to->setFocus(reason);
                }
            });
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quendel
