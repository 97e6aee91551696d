#include "common/ui/enter_presses_buttons.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace quendel {

EnterPressesButtons::EnterPressesButtons() {
    QCoreApplication::instance()->installEventFilter(this);
}

EnterPressesButtons::~EnterPressesButtons() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // A key goes to the control that has the keyboard: a button that receives Enter is the focused one.
    if (button == nullptr || !enter || !plain) {
        return QObject::eventFilter(watched, event);
    }
    // A held Enter presses the button once, as a held Space does.
    if (button->isEnabled() && !key->isAutoRepeat()) {
        button->click();
    }
    return true;
}

} // namespace quendel
