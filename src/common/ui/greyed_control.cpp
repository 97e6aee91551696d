/*
 * Greys a control out by disabling it; picture buttons are also dimmed with an opacity effect at
 * 0.35, which is taken off again when the control is brought back.
 */
#include "common/ui/greyed_control.h"

#include "common/ui/picture_button.h"

#include <QGraphicsOpacityEffect>

namespace quendel {
namespace {

constexpr qreal greyedOpacity = 0.35;

void dim(QWidget& control, bool dimmed) {
    // An opacity effect already set marks the control as dimmed, so greying it twice adds no
    // second effect, and bringing back an undimmed control changes nothing.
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
    control.setEnabled(!greyed);
    if (qobject_cast<PictureButton*>(&control) != nullptr) {
        dim(control, greyed);
    }
}

} // namespace quendel
