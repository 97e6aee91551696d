/*
 * Converts between the 27 light-effect values of a link and the texts of the effect fields.
 * Loading starts from defaultEffectFields and lays the stored values over them, turning
 * "/"-prefixed levels into module units. Storing writes numbers back as plain decimal text and
 * keeps only valid flags. Preset values pass effectFieldRule, whose bounds come from
 * effectNumberField. Swatch colours and AND-mask boxes are views built from the fields and from a
 * module's point table.
 */
#include "links/light_effect.h"

#include "common/state/point_table.h"
#include "common/text_number.h"
#include "store/link_levels.h"

#include <cmath>

namespace quendel {
namespace {

using effect::Field;

bool isLevel(Field field) {
    return field == effect::Max || field == effect::Min || field == effect::Start;
}

bool isFlag(Field field) {
    return field == effect::CicloContinuo || field == effect::SpegnimentoRapido;
}

// Seven numbers for each channel, then two flags that all three channels share.
struct Preset {
    const char* name;
    // Per channel: MAX, MIN, TEMPO first, TEMPO second, STEP first, STEP second, START, then the flags.
    int values[3][7];
    const char* cycle;
    const char* fastOff;
};

// Preset n (counting from 1) is element n - 1 of this table.
const Preset presets[] = {
    {"Strobo veloce", {{100, 0, 1, 10, 255, 255, 0}, {100, 0, 1, 10, 255, 255, 0}, {100, 0, 1, 10, 255, 255, 0}}, "SI", "NO"},
    {"Strobo lenta", {{100, 0, 1, 30, 255, 255, 0}, {100, 0, 1, 30, 255, 255, 0}, {100, 0, 1, 30, 255, 255, 0}}, "SI", "NO"},
    {"Psyco", {{100, 0, 1, 20, 255, 255, 0}, {100, 0, 1, 40, 255, 255, 0}, {100, 0, 1, 120, 255, 255, 0}}, "SI", "NO"},
    {"Strobo colori", {{100, 0, 170, 79, 255, 255, 0}, {100, 0, 63, 57, 125, 255, 0}, {100, 0, 140, 200, 125, 125, 0}}, "SI", "NO"},
    {"Dissolvenza lenta", {{100, 0, 45, 30, 1, 1, 0}, {100, 0, 80, 45, 1, 1, 0}, {100, 0, 66, 55, 1, 1, 0}}, "SI", "SI"},
    {"Dissolvenza media", {{100, 0, 25, 30, 1, 1, 0}, {100, 0, 10, 5, 1, 1, 0}, {100, 0, 22, 33, 1, 1, 0}}, "SI", "SI"},
    {"Dissolvenza veloce", {{100, 0, 10, 20, 1, 1, 0}, {100, 0, 10, 5, 1, 1, 0}, {100, 0, 7, 13, 1, 1, 0}}, "SI", "SI"},
    {"Teatro veloce", {{100, 0, 6, 6, 1, 1, 0}, {100, 0, 6, 6, 1, 1, 0}, {100, 0, 6, 6, 1, 1, 0}}, "NO", "NO"},
    {"Teatro lento", {{100, 0, 22, 22, 1, 1, 0}, {100, 0, 22, 22, 1, 1, 0}, {100, 0, 33, 22, 1, 1, 0}}, "NO", "NO"},
};

// The level the module receives for a stored "/p": the rule the programming record applies to the
// field the value is stored in (MAX in `on_`, MIN in `off_`, START in `minuto`).
QString storedLevel(Field field, const QString& stored) {
    if (field == effect::Start) {
        return minutoInUnitaModulo(stored);
    }
    if (field == effect::Max || field == effect::Min) {
        return livelloInUnitaModulo(stored);
    }
    // A TEMPO or STEP field takes the percentage after "/" times 2.55, rounded down: "/50" gives
    // 127.5, which becomes 127.
    return QString::number(static_cast<qint64>(std::floor(numericValue(stored.mid(1)) * 2.55)));
}

int channelValue(const QString& field) {
    // Rounds half to even: "12.5" gives 12 and "13.5" gives 14.
    return static_cast<int>(roundHalfEven(numericValue(field)));
}

} // namespace

QString effectFieldRule(int index, const QString& text) {
    const std::optional<NumberField> number = effectNumberField(index);
    if (!number) {
        return text;
    }
    // A STEP is never none: an emptied STEP field shows its lowest value at once.
    if (number->minimum > 0 && text.trimmed().isEmpty()) {
        return QString::number(number->minimum);
    }
    // An empty level or TEMPO field has minimum 0 and goes straight to clamp.
    return number->clamp(text);
}

std::optional<NumberField> effectNumberField(int index) {
    const Field field = effect::fieldOf(index);
    if (isFlag(field)) {
        return std::nullopt;
    }
    if (isLevel(field)) {
        return NumberField{.maximum = 255, .digits = 3};
    }
    const bool step = field == effect::StepFirst || field == effect::StepSecond;
    // TEMPO and STEP share the 251 maximum and differ only in their minimum.
    return NumberField{.maximum = 251, .digits = 3, .minimum = step ? 1 : 0};
}

QStringList effectPresetNames() {
    QStringList names;
    for (const Preset& preset : presets) {
        names.append(QString::fromLatin1(preset.name));
    }
    // Appended after the table, so its position (10) has no preset and CARICA_PRESET_EFFETTO
    // refuses it.
    names.append(QStringLiteral("Cromoterapia"));
    return names;
}

std::optional<QStringList> CARICA_PRESET_EFFETTO(int n) {
    if (n < 1 || n > static_cast<int>(std::size(presets))) {
        return std::nullopt;
    }
    const Preset& preset = presets[n - 1];
    QStringList fields;
    for (int channel = 0; channel < 3; ++channel) {
        for (int j = 0; j < 7; ++j) {
            // j is the field index within channel 0, and fieldOf depends only on the index modulo
            // 9, so each channel gets the right rule; a STEP of 255 becomes 251.
            fields.append(effectFieldRule(j, QString::number(preset.values[channel][j])));
        }
        // The two flags follow the seven numbers, so each channel fills the nine positions that
        // effect::index expects.
        fields.append(QString::fromLatin1(preset.cycle));
        fields.append(QString::fromLatin1(preset.fastOff));
    }
    return fields;
}

QStringList defaultEffectFields(bool dimmer, const QString& LETTERA_MODO_COMANDO) {
    const QString step = LETTERA_MODO_COMANDO == u"V" ? QStringLiteral("2") : QStringLiteral("1");
    QStringList fields;
    for (int channel = 0; channel < 3; ++channel) {
        fields << QStringLiteral("255") << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("1") << step
               << step << QStringLiteral("0") << QStringLiteral("NO") << (dimmer ? QStringLiteral("SI") : QStringLiteral("NO"));
    }
    return fields;
}

LoadedEffect effectFieldsFromStored(const QStringList& PARAMETRI_EFFETTO, bool dimmer,
                                    const QString& LETTERA_MODO_COMANDO) {
    LoadedEffect loaded;
    loaded.fields = defaultEffectFields(dimmer, LETTERA_MODO_COMANDO);
    // A dimmer takes only channel 0; the other 18 fields keep their defaults.
    const int count = dimmer ? 9 : effect::valueCount;
    for (int i = 0; i < count && i < PARAMETRI_EFFETTO.size(); ++i) {
        const QString& stored = PARAMETRI_EFFETTO.at(i);
        // An empty stored value leaves the default in place.
        if (stored.isEmpty()) {
            continue;
        }
        if (stored.startsWith(u'/')) {
            loaded.fields[i] = storedLevel(effect::fieldOf(i), stored);
            loaded.converted[static_cast<std::size_t>(i)] = true;
        } else {
            loaded.fields[i] = stored;
        }
    }
    return loaded;
}

QStringList MEMORIZZA_PARAMETRI_EFFETTO(const QStringList& fields, QStringList PARAMETRI_EFFETTO) {
    // Grows the list to 27 so that every index written below exists; elements beyond 27 are kept
    // as they are.
    if (PARAMETRI_EFFETTO.size() < effect::valueCount) {
        PARAMETRI_EFFETTO.resize(effect::valueCount);
    }
    for (int i = 0; i < effect::valueCount && i < fields.size(); ++i) {
        const QString& field = fields.at(i);
        if (!isFlag(effect::fieldOf(i))) {
            PARAMETRI_EFFETTO[i] = numberText(numericValue(field));
        } else if (field == u"SI" || field == u"NO") {
            PARAMETRI_EFFETTO[i] = field;
        }
    }
    return PARAMETRI_EFFETTO;
}

QString channelEventWord(bool ticked) {
    return ticked ? QStringLiteral("EVENTI") : QString();
}

std::array<Rgb, 3> swatchColours(const QStringList& fields, bool dimmer) {
    std::array<Rgb, 3> swatches;
    // Swatch s reads field rows[s] of each channel; on a dimmer, channel 0 feeds all three
    // components, which gives grey.
    const Field rows[] = {effect::Max, effect::Min, effect::Start};
    for (std::size_t s = 0; s < swatches.size(); ++s) {
        const auto value = [&](int channel) {
            const int i = effect::index(channel, rows[s]);
            // A field missing from a short list reads as 0.
            return i < fields.size() ? channelValue(fields.at(i)) : 0;
        };
        swatches[s] = dimmer ? Rgb{value(0), value(0), value(0)} : Rgb{value(0), value(1), value(2)};
    }
    return swatches;
}

std::array<std::optional<AndMaskBox>, 8> andMaskBoxes(const PointTable& module) {
    std::array<std::optional<AndMaskBox>, 8> boxes;
    // Looks at no more than the first 16 rows; the PUNTO_ arrays are read from index 1.
    const qsizetype rows = module.rowsAvailable(qMin(module.NUMERO_RIGHE_MODULO, 16));
    std::size_t k = 0;
    // Stops after eight relay rows, so a ninth relay gets no box.
    for (qsizetype row = 1; row <= rows && k < boxes.size(); ++row) {
        if (module.PUNTO_TIPOLOGIA.at(row) != u"RELE") {
            continue;
        }
        const QString& name = module.PUNTO_NICK.at(row);
        boxes[k++] = name.isEmpty() ? AndMaskBox{QStringLiteral("N.C."), false} : AndMaskBox{name, true};
    }
    return boxes;
}

} // namespace quendel
