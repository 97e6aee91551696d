#pragma once

#include "common/number_field.h"
#include "common/rgb.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quendel {

struct PointTable;

// PARAMETRI_EFFETTO_LUCE: the 27 light-effect values of an RGB or dimmer link, nine per colour
// channel k (0 red, 1 green, 2 blue; a dimmer uses channel 0). Element 9k + field.
namespace effect {
enum Field : int {
    Max = 0,        // a level 0-255
    Min = 1,        // a level 0-255
    TempoFirst = 2, // 0-251
    TempoSecond = 3,
    StepFirst = 4,  // 1-251
    StepSecond = 5,
    Start = 6,      // a level 0-255
    CicloContinuo = 7,     // "SI" / "NO"
    SpegnimentoRapido = 8, // "SI" / "NO"
};
inline constexpr int valueCount = 27;
inline constexpr int index(int channel, Field field) {
    return 9 * channel + field;
}
inline constexpr Field fieldOf(int index) {
    return static_cast<Field>(index % 9);
}
} // namespace effect

// The field rules every value written into an effect field passes: a level above 255 becomes 255
// and below 0 becomes 0, a TEMPO above 251 becomes 251 and below 0 becomes 0, a STEP above 251
// becomes 251 and below 1 (an empty field included) becomes 1; the two flags have no rule. An empty
// level or TEMPO field stays empty. Returns the text the field settles on.
QString effectFieldRule(int index, const QString& text);
// What a number field takes as it is typed in and keeps: a level 0 to 255, a TEMPO 0 to 251, a STEP 1
// to 251. None for the two flags, which are no number fields.
std::optional<NumberField> effectNumberField(int index);

// The preset list, in its order: nine presets and "Cromoterapia", which has none.
QStringList effectPresetNames();
// CARICA_PRESET_EFFETTO: the 27 fields of preset n (1 to 9) as the fields show them, after the field
// rules (so the STEP 255 of the strobe presets shows 251); nothing for another n.
std::optional<QStringList> CARICA_PRESET_EFFETTO(int n);

// The fields of a new link: 255, 0, 1, 1, 1, 1, 0, "NO", "NO" for each channel, SPEGNIMENTO RAPIDO "SI"
// on a dimmer, and STEP 2 when the command is a dimmer push-button ("V").
QStringList defaultEffectFields(bool dimmer, const QString& LETTERA_MODO_COMANDO);

// The fields of the pending link, from its values: all 27 on the RGB page, the first nine on the
// dimmer page (the rest, and any value the link lacks, keep the defaults). A level stored as "/" and a percentage shows as the
// level the module receives for it (MAX and MIN Int(p x 2.42) + 9, START Int(p x 2.55) at most 240),
// and is marked converted (the field turns red), so storing again leaves the lamp's level as it was.
struct LoadedEffect {
    QStringList fields;
    std::array<bool, effect::valueCount> converted{};
};
LoadedEffect effectFieldsFromStored(const QStringList& PARAMETRI_EFFETTO, bool dimmer,
                                    const QString& LETTERA_MODO_COMANDO);

// MEMORIZZA_PARAMETRI_EFFETTO: the new PARAMETRI_EFFETTO from the fields: numbers as the decimal text
// of their value ("" gives "0"), flags "SI" or "NO" (any other text keeps the element as it was).
QStringList MEMORIZZA_PARAMETRI_EFFETTO(const QStringList& fields, QStringList PARAMETRI_EFFETTO);

// The per-channel event words: "EVENTI" when the channel generates events, else "".
QString channelEventWord(bool ticked);
inline bool channelEventTicked(const QString& word) {
    return word == u"EVENTI";
}

// The MAX, MIN and START swatches from the fields: RGB(red, green, blue) of their row, or on the
// dimmer page the grey of the first channel's value.
std::array<Rgb, 3> swatchColours(const QStringList& fields, bool dimmer);

// The eight AND-mask boxes of a relay user: the k-th "RELE" row among rows 1 to 16 of its module names
// box k, enabled; a relay without a name reads "N.C." and is disabled. Boxes without a relay row
// have no content.
struct AndMaskBox {
    QString caption;
    bool enabled = false;
};
std::array<std::optional<AndMaskBox>, 8> andMaskBoxes(const PointTable& module);

} // namespace quendel
