/*
 * Converts between slider positions and brightness, reads and writes the project's 3-digit
 * parameter fields, and places the tuning window's markers, using integer half-up rounding
 * wherever no decimal factor is needed.
 */
#include "bus/regulator_values.h"

#include <algorithm>
#include <cmath>

namespace quendel {

namespace {

// numerator / denominator to the nearest whole number, halves upward; both positive.
int roundedQuotient(int numerator, int denominator) {
    // Doubling the numerator and adding the denominator rounds halves upward: 12500/255 gives
    // 25255/510, so 49.
    return (2 * numerator + denominator) / (2 * denominator);
}

} // namespace

int brightnessOfSlider(int position) {
    const double brightness = std::clamp(position, 0, regulatorSliderMaximum) * 2.55;
    // The default rounding mode takes a half to the even neighbour.
    return static_cast<int>(std::nearbyint(brightness));
}

int sliderOfBrightness(int brightness) {
    return roundedQuotient(std::clamp(brightness, 0, 255) * 100, 255);
}

std::optional<int> parameterFieldValue(const QString& field) {
    // Length and digit checks come before toInt, so signs, spaces and short fields are refused.
    if (field.size() != 3 || !std::all_of(field.begin(), field.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    const int value = field.toInt();
    // "300" passes the digit test but exceeds a byte.
    if (value > 255) {
        return std::nullopt;
    }
    return value;
}

QString parameterField(int value) {
    return QStringLiteral("%1").arg(std::clamp(value, 0, 255), 3, 10, QLatin1Char('0'));
}

int sensorMarkerOffsetTwips(int sensor) {
    // Sensor 10 gives 30 + 223 = 253 twips.
    return 30 + roundedQuotient(sensor * 223, 10);
}

int commandMarkerOffsetTwips(int command) {
    return 23 * command;
}

int minimumZoneWidthTwips(int minimum) {
    return roundedQuotient(minimum * 45, 2);
}

} // namespace quendel
