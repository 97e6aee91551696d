#pragma once

#include "common/number_field.h"
#include "links/light_effect.h"

#include <QLocale>

#include <optional>

namespace quendel {

// The arithmetic of the light-effect editor: what a click on a field selects, what the speed sliders
// write, the ramp durations, the colour box, the level slider and the colour code.

// SELEZIONE_EFFETTO: 0 nothing, 1 MAX, 2 MIN, 3 START swatch, 4 / 5 / 6 the first TEMPO/STEP pair of
// red / green / blue, 41 / 51 / 61 their second pair.
// The selection a click on field `index` makes; nothing for a level or flag field (the selection stays).
std::optional<int> selectionForField(int index);
// The channel a pair selection names (0 red, 1 green, 2 blue); nothing for other selections.
std::optional<int> channelOfSelection(int selection);
inline bool isSecondPairSelection(int selection) {
    return selection == 41 || selection == 51 || selection == 61;
}

// A click on a CICLO CONTINUO field swaps "SI" and "NO" (other texts stay); a click on a SPEGNIMENTO
// RAPIDO field turns "SI" into "NO" and anything else into "SI". On the RGB page red's CICLO CONTINUO
// takes green's and blue's with it. Other fields are left alone.
void clickEffectFlag(QStringList& fields, int index, bool rgbPage);
// A flag field set to "SI" (`yes`) or "NO" from the keyboard, whatever it held; on the RGB page red's
// CICLO CONTINUO takes green's and blue's with it, as its click does. Other fields are left alone.
void setEffectFlag(QStringList& fields, int index, bool yes, bool rgbPage);

// A speed slider value (1 to 510) as a TEMPO and a STEP: up to 255 the STEP shrinks (TEMPO 1, STEP
// 255 - v, at least 1), above 255 the TEMPO grows (v - 255, at most 251; STEP 1).
struct TempoStep {
    QString tempo;
    QString step;
};
TempoStep sliderTempoStep(int value);
// Where a speed slider stands for a stored TEMPO and STEP: at the value whose ramp speed (TEMPO / STEP)
// is nearest, so that every pair the slider writes shows at the value that wrote it, and a pair typed
// or stored otherwise (5 / 2, say) shows between its neighbours.
int speedSliderValue(const QString& tempo, const QString& step);
// One pair of `channel` (0 the first, 1 the second) set from a speed slider's value.
void applySpeedSlider(QStringList& fields, int channel, int pair, int value);
// Where the speed slider of `pair` stands for `channel`'s fields.
int speedSliderValueOf(const QStringList& fields, int channel, int pair);

// The ramp time of one pair of a channel, in seconds: |MAX - MIN| x TEMPO / 100 / STEP, cut to
// hundredths (`pair` 0 the first, 1 the second).
double rampDuration(const QStringList& fields, int channel, int pair);
// The caption under a slider: tenths above one second, whole seconds above ten, then minutes
// ("2,5secondi", "2 minuti  e 33secondi"), numbers in `locale`'s format.
QString rampCaption(double seconds, const QLocale& locale = QLocale());

// The colour under the pointer at (x, y) twips in the colour box.
Rgb colourBoxColour(int x, int y);

// SCRIVI_COLORE_CAMPIONE: the selected swatch's row (MAX, MIN or START) takes the colour; nothing
// for another selection.
void writeSwatchColour(QStringList& fields, int selection, Rgb colour);
// The colour of the selected swatch's row (rounded fields; on the dimmer page the grey of the first
// channel); nothing for another selection.
std::optional<Rgb> swatchRowColour(const QStringList& fields, int selection, bool dimmerPage);

// IMPOSTA_CURSORE_LIVELLO: the level slider (-100 to 0) for a base colour; a black base becomes
// 1, 1, 1 so that the slider can still light it.
struct LevelSlider {
    int value = 0;
    double factor = 0; // FATTORE_LIVELLO, -255 / the largest channel
    Rgb base;
};
LevelSlider levelSliderFor(Rgb base);
// The colour at slider value `value`: each base channel scaled so that the largest runs 0 to 255;
// nothing when a channel would pass 255 (a base typed as a code, which does not re-base the slider).
std::optional<Rgb> levelColour(int value, double factor, Rgb base, bool dimmerPage);
// The tip of the level slider: "Power  " and the percentage.
QString levelTip(int value);

// The colour code: two upper-case hexadecimal digits per channel, red first.
QString colourCode(Rgb colour);
// What the code box takes, as any value box: six hexadecimal digits.
inline constexpr NumberField colourCodeField{0xFFFFFF, 6, 16, OwnText::ColourCodeRefused};
// Whether a typed character may enter the code box (upper-case hexadecimal digits only).
bool colourCodeCharAccepted(QChar c);
// A typed code: more than six characters empty the box, exactly six give the colour, fewer nothing.
struct TypedColourCode {
    QString text;
    std::optional<Rgb> colour;
};
TypedColourCode typedColourCode(const QString& text);

// The width in twips of a channel bar for a value.
inline double channelBarWidth(int value) {
    return value * 6.7;
}

} // namespace quendel
