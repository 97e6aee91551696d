#pragma once

#include <QString>

#include <optional>

// The numbers of the constant-light regulator's tuning: the desired brightness and the lamps'
// minimum kept in the module's parameters, the slider that sets the brightness, and where the
// window places its markers.
namespace quendel {

// Slider positions run 0 to 100, brightness 0 to 255.
inline constexpr int regulatorSliderMaximum = 100;

// The brightness of a slider position: position × 2.55 worked out in double precision and rounded to
// the nearest whole number, a half going to the even neighbour. 10 gives 25.5, so 26; 30 gives 76.5,
// so 76; 50 gives 127.49999..., as 2.55 is stored a little below itself, so 127.
int brightnessOfSlider(int position);
// The slider position of a brightness: brightness / 2.55, to the nearest (125 gives 49). Every
// brightness a slider position gives leads back to that position. Rounded halves upward, in
// whole-number arithmetic, so that the markers do not depend on how a decimal factor is stored.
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
