/*
 * Turns a control's design-size geometry into on-screen geometry using percent factors, and works
 * out the factor that makes a window fill its place.
 */
#include "common/scaling.h"

#include "common/text_number.h"

#include <algorithm>

namespace quendel {

int scaleCoordinate(double value, qint32 scale) {
    // For example, 10.5 at 150 gives 1575, which becomes 15 once the remainder is dropped.
    return static_cast<int>(roundHalfEven(value * scale) / 100);
}

qint32 fittedScale(qint32 scale, int available, int design) {
    // A zero or negative design length would divide by zero, so the run's factor is kept instead.
    if (design <= 0) {
        return scale;
    }
    // The value is widened to 64 bits so that available times 100 cannot overflow; for example,
    // 1920 over 15350 gives 12.
    return static_cast<qint32>(qint64{available} * 100 / design);
}

qint32 textScale(qint32 scaleX, qint32 runScaleX) {
    return std::min(scaleX, runScaleX);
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
