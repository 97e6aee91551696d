/*
 * Pure helpers over an effect's list of field texts, used by the light-effect session. They map
 * clicked fields to selection codes and back, flip the SI/NO flags, and convert between
 * speed-slider positions and TEMPO/STEP pairs. They also compute ramp times and their captions,
 * and turn colour-box points, level-slider values and typed hex codes into colours for a MAX, MIN
 * or START row. No function keeps state; each writer checks the index or the list's size first and
 * leaves the list untouched when the check fails.
 */
#include "links/light_effect_editor.h"

#include "common/text_number.h"

#include <algorithm>
#include <cmath>

namespace quendel {
namespace {

// Reads the field as a number rounded by roundHalfEven; an index at or past the end reads as 0
// instead of failing.
int fieldInt(const QStringList& fields, int index) {
    return index < fields.size() ? static_cast<int>(roundHalfEven(numericValue(fields.at(index)))) : 0;
}

// Selection 1 picks the MAX row, 2 the MIN row and any other value the START row; callers check
// for 1 to 3 before asking.
effect::Field swatchRow(int selection) {
    return selection == 1 ? effect::Max : selection == 2 ? effect::Min : effect::Start;
}

// Keeps a computed channel inside 0 to 255, the range two hex digits of a colour code can hold.
int clampChannel(int value) {
    return std::clamp(value, 0, 255);
}

} // namespace

// The division takes each channel to span nine consecutive indices: a second-pair field at index
// 10 lies in channel 1 and gives 41 + 10 = 51.
std::optional<int> selectionForField(int index) {
    const int channel = index / 9;
    switch (effect::fieldOf(index)) {
    case effect::TempoFirst:
    case effect::StepFirst:
        return 4 + channel;
    case effect::TempoSecond:
    case effect::StepSecond:
        return 41 + 10 * channel;
    default:
        return std::nullopt;
    }
}

// The inverse of the pair codes from selectionForField; swatch selections 1 to 3 and selection 0
// give nothing.
std::optional<int> channelOfSelection(int selection) {
    switch (selection) {
    case 4:
    case 41:
        return 0;
    case 5:
    case 51:
        return 1;
    case 6:
    case 61:
        return 2;
    default:
        return std::nullopt;
    }
}

void clickEffectFlag(QStringList& fields, int index, bool rgbPage) {
    if (index < 0 || index >= fields.size()) {
        return;
    }
    QString& field = fields[index];
    // A text other than SI or NO is left as it is, and the condition below then keeps green and
    // blue untouched too.
    if (effect::fieldOf(index) == effect::CicloContinuo) {
        if (field == u"SI") {
            field = QStringLiteral("NO");
        } else if (field == u"NO") {
            field = QStringLiteral("SI");
        }
        // Comparing with the bare field value picks red's own flag; the size check keeps the
        // writes to green's and blue's flags inside the list.
        if (rgbPage && index == effect::CicloContinuo && (field == u"SI" || field == u"NO") && fields.size() >= 26) {
            fields[effect::index(1, effect::CicloContinuo)] = field;
            fields[effect::index(2, effect::CicloContinuo)] = field;
        }
    } else if (effect::fieldOf(index) == effect::SpegnimentoRapido) {
        // Unlike CICLO CONTINUO, any text that is not SI, an empty one included, becomes SI.
        field = field == u"SI" ? QStringLiteral("NO") : QStringLiteral("SI");
    }
}

void setEffectFlag(QStringList& fields, int index, bool yes, bool rgbPage) {
    if (index < 0 || index >= fields.size()) {
        return;
    }
    const effect::Field field = effect::fieldOf(index);
    // Only the two flag fields can be set; a timing or level index is ignored even when in range.
    if (field != effect::CicloContinuo && field != effect::SpegnimentoRapido) {
        return;
    }
    const QString value = yes ? QStringLiteral("SI") : QStringLiteral("NO");
    fields[index] = value;
    if (rgbPage && index == effect::CicloContinuo && fields.size() >= effect::valueCount) {
        fields[effect::index(1, effect::CicloContinuo)] = value;
        fields[effect::index(2, effect::CicloContinuo)] = value;
    }
}

// Examples: 200 gives TEMPO 1, STEP 55; 255 gives STEP max(0, 1) = 1; 300 gives TEMPO 45, STEP 1;
// 510 is capped to TEMPO 251.
TempoStep sliderTempoStep(int value) {
    if (value <= 255) {
        return {QStringLiteral("1"), QString::number(std::max(255 - value, 1))};
    }
    return {QString::number(std::min(value - 255, 251)), QStringLiteral("1")};
}

// A TEMPO of zero or less puts the slider at 1; a STEP below 1 counts as 1, so the division never
// goes by zero.
int speedSliderValue(const QString& tempo, const QString& step) {
    const double t = numericValue(tempo);
    const double s = std::max(numericValue(step), 1.0);
    if (t <= 0) {
        return 1;
    }
    // Up to 255 the slider's speed is 1 / (255 - v), above it v - 255.
    const double speed = t / s;
    // Fast ramps map back by the TEMPO: TEMPO 45, STEP 1 gives speed 45 and slider 300; 5 / 2
    // gives 2.5, which lround takes away from zero to 3, slider 258.
    if (speed >= 1) {
        return std::min(255 + static_cast<int>(std::lround(speed)), 510);
    }
    // Slow ramps map back by the STEP: TEMPO 1, STEP 55 gives 1 / speed = 55 and slider 200,
    // floored at 1.
    return std::max(255 - static_cast<int>(std::lround(1 / speed)), 1);
}

// A channel outside 0 to 2, a pair outside 0 to 1 or a list shorter than a full effect is ignored,
// so a partial list is never half written.
void applySpeedSlider(QStringList& fields, int channel, int pair, int value) {
    if (channel < 0 || channel > 2 || pair < 0 || pair > 1 || fields.size() < effect::valueCount) {
        return;
    }
    const TempoStep written = sliderTempoStep(value);
    fields[effect::index(channel, pair == 0 ? effect::TempoFirst : effect::TempoSecond)] = written.tempo;
    fields[effect::index(channel, pair == 0 ? effect::StepFirst : effect::StepSecond)] = written.step;
}

// Any pair other than 0 reads the second TEMPO and STEP; a bad channel or a list too short for the
// STEP index answers 1, the slider's lowest place.
int speedSliderValueOf(const QStringList& fields, int channel, int pair) {
    const int tempo = effect::index(channel, pair == 0 ? effect::TempoFirst : effect::TempoSecond);
    const int step = effect::index(channel, pair == 0 ? effect::StepFirst : effect::StepSecond);
    if (channel < 0 || channel > 2 || step >= fields.size()) {
        return 1;
    }
    return speedSliderValue(fields.at(tempo), fields.at(step));
}

// A field past the end counts as 0, so a missing MAX, MIN or TEMPO makes the duration 0.
double rampDuration(const QStringList& fields, int channel, int pair) {
    const auto value = [&](effect::Field field) {
        const int i = effect::index(channel, field);
        return i < fields.size() ? numericValue(fields.at(i)) : 0.0;
    };
    const double range = static_cast<double>(roundHalfEven(std::abs(value(effect::Max) - value(effect::Min))));
    const double tempo = value(pair == 0 ? effect::TempoFirst : effect::TempoSecond);
    double step = value(pair == 0 ? effect::StepFirst : effect::StepSecond);
    if (step < 1) {
        step = 1;
    }
    // For example |MAX - MIN| 200, TEMPO 50 and STEP 4 give 200 x 0.5 / 4 = 25 seconds before the
    // cut to hundredths below.
    const double t = range * (tempo / 100) / step;
    return std::floor((t + 0.01) * 100) / 100;
}

// Traced for 75.8 seconds: the tenths keep 75.8, above ten it is floored to 75, the loop counts
// one minute, and the caption reads "1 minuti  e 15secondi".
QString rampCaption(double seconds, const QLocale& locale) {
    QLocale format = locale;
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    double t = seconds;
    if (t > 1) {
        t = std::floor(t * 10) / 10;
    }
    if (t > 10) {
        t = std::floor(t);
    }
    int minutes = 0;
    while (t >= 60) {
        t -= 60;
        ++minutes;
    }
    if (minutes == 0) {
        // The 'g' format with 15 significant digits drops trailing zeros, so 2.0 shows as "2" and
        // 2.5 keeps its one decimal.
        return format.toString(t, 'g', 15) + QStringLiteral("secondi");
    }
    return QString::number(minutes) + QStringLiteral(" minuti  e ") + format.toString(std::floor(t), 'g', 15) +
           QStringLiteral("secondi");
}

// x drives red up from 100 at three units a step and green down against it (512 - red); y drives
// blue, and blue past 255 darkens red and green by the excess. For (400, 1000): red 100, green
// 412, blue 300, excess 45, giving 55, 367, 300, clamped to 55, 255, 255.
Rgb colourBoxColour(int x, int y) {
    int r = static_cast<int>(std::floor((x - 100) / 3.0));
    int g = 512 - r;
    const int b = static_cast<int>(std::floor((y - 100) / 3.0));
    if (b > 255) {
        r -= b - 255;
        g -= b - 255;
    }
    return {clampChannel(r), clampChannel(g), clampChannel(b)};
}

// Red, green and blue go as decimal text into channels 0, 1 and 2 of the chosen row.
void writeSwatchColour(QStringList& fields, int selection, Rgb colour) {
    if (selection < 1 || selection > 3 || fields.size() < effect::valueCount) {
        return;
    }
    const effect::Field row = swatchRow(selection);
    fields[effect::index(0, row)] = QString::number(colour.r);
    fields[effect::index(1, row)] = QString::number(colour.g);
    fields[effect::index(2, row)] = QString::number(colour.b);
}

// Each channel's text goes through fieldInt, so a field past the end reads as 0.
std::optional<Rgb> swatchRowColour(const QStringList& fields, int selection, bool dimmerPage) {
    if (selection < 1 || selection > 3) {
        return std::nullopt;
    }
    const effect::Field row = swatchRow(selection);
    const int red = fieldInt(fields, effect::index(0, row));
    if (dimmerPage) {
        return Rgb{red, red, red};
    }
    return Rgb{red, fieldInt(fields, effect::index(1, row)), fieldInt(fields, effect::index(2, row))};
}

// For base 51, 0, 0 the largest channel is 51, giving value -100 x 51 / 255 = -20 and factor -5; a
// black base gives value 0 and factor -255.
LevelSlider levelSliderFor(Rgb base) {
    LevelSlider slider;
    slider.base = base;
    int largest = std::max({base.r, base.g, base.b});
    if (largest == 0) {
        slider.base = {1, 1, 1};
        largest = 1;
    }
    slider.value = static_cast<int>(roundHalfEven(-100.0 / (255.0 / largest)));
    slider.factor = -255.0 / largest;
    return slider;
}

// With value -50 and factor -5 the scale is 250, and a channel of 51 becomes floor(250 x 51 / 100)
// = 127; at -100 it reaches 255. On the dimmer page all three take red's level.
std::optional<Rgb> levelColour(int value, double factor, Rgb base, bool dimmerPage) {
    const double scale = std::abs(value * factor);
    const auto level = [&](int channel) { return static_cast<int>(std::floor(scale * channel / 100)); };
    const Rgb colour = dimmerPage ? Rgb{level(base.r), level(base.r), level(base.r)}
                                  : Rgb{level(base.r), level(base.g), level(base.b)};
    if (colour.r > 255 || colour.g > 255 || colour.b > 255) {
        return std::nullopt;
    }
    return colour;
}

// The slider's values are zero or below, so the sign is dropped: -40 shows as "Power  40%".
QString levelTip(int value) {
    return QStringLiteral("Power  ") + QString::number(std::abs(value)) + QStringLiteral("%");
}

QString colourCode(Rgb colour) {
    return hexByte(colour.r) + hexByte(colour.g) + hexByte(colour.b);
}

// Lower-case a to f are refused, as is every character outside 0-9 and A-F.
bool colourCodeCharAccepted(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// An over-long text returns a default-built result, which empties the box. A six-character text
// with a refused character comes back as typed but without a colour. For "FF8000" the pairs FF,
// 80, 00 read in base 16 give 255, 128, 0.
TypedColourCode typedColourCode(const QString& text) {
    if (text.size() > 6) {
        return {};
    }
    TypedColourCode typed{text, std::nullopt};
    if (text.size() == 6 && std::all_of(text.begin(), text.end(), colourCodeCharAccepted)) {
        typed.colour = Rgb{text.mid(0, 2).toInt(nullptr, 16), text.mid(2, 2).toInt(nullptr, 16),
                           text.mid(4, 2).toInt(nullptr, 16)};
    }
    return typed;
}

} // namespace quendel
