#include "common/scaling.h"

#include "common/text_number.h"

namespace quendel {

int scaleCoordinate(double value, qint32 scale) {
    return static_cast<int>(roundHalfEven(value * scale) / 100);
}

ControlGeometry scaleControl(const ControlGeometry& control, qint32 scaleX, qint32 scaleY) {
    ControlGeometry scaled;
    scaled.left = scaleCoordinate(control.left, scaleX);
    scaled.top = scaleCoordinate(control.top, scaleY);
    scaled.width = scaleCoordinate(control.width, scaleX);
    scaled.height = scaleCoordinate(control.height, scaleY);
    scaled.fontSize = scaleCoordinate(control.fontSize, scaleX);
    return scaled;
}

} // namespace quendel
