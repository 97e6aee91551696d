#pragma once

#include <QString>

#include <optional>

// The numbers of the constant-light regulator's tuning: the desired brightness and the lamps'
// minimum kept in the module's parameters, the slider that sets the brightness, and where the
// window places its markers. Every rounding here takes halves upward, in whole-number arithmetic,
// so that no value depends on how a decimal factor is stored.
namespace quendel {

// Slider positions run 0 to 100, brightness 0 to 255.
inline constexpr int regulatorSliderMaximum = 100;

// The brightness of a slider position: position × 2.55, halves upward (10 gives 26, 30 gives 77).
int brightnessOfSlider(int position);
// The slider position of a brightness: brightness / 2.55, to the nearest (125 gives 49).
int sliderOfBrightness(int brightness);

// A 3-digit parameter field of the project ("125", "040"): its value when it is three decimal
// digits of at most 255, nothing otherwise.
std::optional<int> parameterFieldValue(const QString& field);
// A brightness as the 3-digit parameter field ("026").
QString parameterField(int value);

// Where the markers of the window sit, in twips from the left end of their bar: the sensor's
// working point (s × 22.3), the command value (p × 23) and the width of the minimum zone (× 22.5).
int sensorMarkerOffsetTwips(int sensor);
int commandMarkerOffsetTwips(int command);
int minimumZoneWidthTwips(int minimum);

} // namespace quendel
