#include "common/ui/greyed_control.h"

#include "common/ui/picture_button.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace quendel {
namespace {

constexpr qreal greyedOpacity = 0.35;

// The stop before `control` in the Tab order of its window that can take the focus now.
QWidget* previousStop(QWidget& control) {
    for (QWidget* stop = control.previousInFocusChain(); stop != nullptr && stop != &control;
         stop = stop->previousInFocusChain()) {
        if (stop->window() == control.window() && (stop->focusPolicy() & Qt::TabFocus) && stop->isEnabled() &&
            stop->isVisible()) {
            return stop;
        }
    }
    return nullptr;
}

void dim(QWidget& control, bool dimmed) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(control.graphicsEffect());
    if (dimmed && effect == nullptr) {
        effect = new QGraphicsOpacityEffect(&control);
        effect->setOpacity(greyedOpacity);
        control.setGraphicsEffect(effect);
    } else if (!dimmed && effect != nullptr) {
        control.setGraphicsEffect(nullptr);
    }
}

} // namespace

void setGreyed(QWidget& control, bool greyed) {
    if (greyed && control.hasFocus()) {
        if (QWidget* back = previousStop(control)) {
            back->setFocus(Qt::BacktabFocusReason);
        }
    }
    control.setEnabled(!greyed);
    if (qobject_cast<PictureButton*>(&control) != nullptr) {
        dim(control, greyed);
    }
}

} // namespace quendel
