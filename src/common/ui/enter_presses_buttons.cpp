#include "common/ui/enter_presses_buttons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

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
    auto* button = qobject_cast<QAbstractButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // A key goes to the control that has the keyboard: a button that receives Enter is the focused one.
    if (button == nullptr || !enter || !plain) {
        return QObject::eventFilter(watched, event);
    }
    // A held Enter presses the button once, as a held Space does. A tick box is ticked or cleared, a
    // choice chosen (one chosen already stays chosen).
    if (button->isEnabled() && !key->isAutoRepeat()) {
        button->click();
    }
    return true;
}

} // namespace quendel
