/*
 * Fills the module editor's options panel from the module's parameter string and point table, and
 * writes the panel back. fieldsOf lists, per catalogue handler, which numbered parameter fields a
 * type uses, the box each goes into, and its label, default and upper limit. Reading and writing
 * walk that same list, so every field read into a box, hidden ones included, is written back from
 * it. Choice buttons are handled apart: selectedChoice reads them and writeChoice stores them in
 * point-table rows or in the parameter string, by handler. loadWorkingParameters and
 * storeWorkingParameters move the parameter string between the state and riserva3 of row 1 around
 * this.
 */
#include "modules/parameter_panel.h"

#include "common/state/program_state.h"
#include "common/text_number.h"
#include "modules/editor_text.h"
#include "store/module_parameters.h"
#include "modules/module_type_catalogue.h"
#include "store/three_digits.h"
#include "store/parameter_defaults.h"

#include <QList>

namespace quendel {

namespace {

namespace mp = module_parameters;
using namespace defaults;

// One parameter field as a type uses it: read into box `box`, shown with `label` or carried hidden
// to the write, and its default shown in place of a stored zero.
struct FieldUse {
    // Parameter field number as mp::field and mp::withField count it.
    int field = 0;
    // Index into the panel's six boxes; shown() and carried() put field n in box n - 1.
    int box = 0;
    EditorText label;
    // Empty means no default: a stored zero then shows as read, and no zero is refused.
    QString defaultValue;
    // False hides the box while its value is still read into it and written back from it.
    bool shown = true;
    // The box gets the three stored characters as they are ("030" shows "030").
    bool keepsZeros = false;
    // Upper limit used both by the box's NumberField on reading and by limitTypedValue on writing.
    int maximum = 255;
};

const QString presence = QStringLiteral("Intervallo avviso presenza  ");
const QString analog = QStringLiteral("Intervallo lettura dato analogico e di sicurezza");
const QString debounce = QStringLiteral("Tempo anti-rimbalzo  ");

// Field n in box n - 1 with a fixed label, keepsZeros off, so the box gets shownValue of the
// stored text.
FieldUse shown(int field, const QString& label, const QString& defaultValue = {}) {
    return {field, field - 1, EditorText::fixed(label), defaultValue, true, false};
}

// A field holding a percentage: at most 100.
FieldUse percentage(int field, const QString& label) {
    FieldUse use = shown(field, label);
    use.maximum = 100;
    return use;
}

// Hidden, unlabelled and without default: its value passes from read to write only through the box
// it was read into.
FieldUse carried(int field) {
    return {field, field - 1, EditorText(), QString(), false, false};
}

// The three fields most types share: presence notice, analog reading interval, debounce time.
QList<FieldUse> commonFields(const QString& analogLabel = analog) {
    return {shown(1, presence), shown(2, analogLabel), shown(3, debounce, DEFAULT_ANTIRIMBALZO)};
}

QList<FieldUse> lightSensorFields(QChar kind) {
    // Kind 'L' labels field 2 as a reading interval, any other kind as a control tolerance; both
    // use the tolerance default.
    const bool readAtIntervals = kind == u'L';
    QList<FieldUse> fields{
        shown(1, presence),
        shown(2, readAtIntervals ? QStringLiteral("Intervallo lettura dato  ")
                                 : QStringLiteral("Valore della tolleranza del controllo"),
              DEFAULT_TOLLERANZA),
        shown(3, QStringLiteral("Valore minimo delle lampade  comandate "), DEFAULT_LUCE_MINIMA),
        shown(4, QStringLiteral("Valore di luminosità desiderato  "), DEFAULT_LUCE_DESIDERATA),
        shown(5, QStringLiteral("Valore iniziale delle lampade  comandate   "), DEFAULT_LUCE_INIZIALE),
        shown(6, QStringLiteral("Tipo di regolazione  "), DEFAULT_TIPO_REGOLAZIONE),
    };
    if (kind == u'L' || kind == u'M') {
        // The sensor kinds use the first two fields only; the others keep their values hidden.
        for (qsizetype i = 2; i < fields.size(); ++i) {
            fields[i].shown = false;
        }
    }
    return fields;
}

// Both reading and writing call this, writing with a null sensor kind; that changes only labels
// and shown flags, which the write does not use.
QList<FieldUse> fieldsOf(const ModuleTypeEntry& entry, QChar sensorKind) {
    switch (entry.handler) {
    case TypeHandler::Dimmer:
    case TypeHandler::Modulator:
    case TypeHandler::RgbLedDriver:
    case TypeHandler::LedDriver:
        // Carried fields 4 and 5 follow the three shared ones, filling boxes 0 to 4.
        return commonFields() << carried(4) << carried(5);
    case TypeHandler::BusLight:
        // Only the presence interval is visible; fields 2 to 5 ride along hidden.
        return {shown(1, presence), carried(2), carried(3), carried(4), carried(5)};
    case TypeHandler::Light:
        // Fields 2 and 4 are percentages, capped at 100; the others take a byte.
        return {shown(1, QStringLiteral("LUX a cui  si attiva EMERGENZA ")),
                percentage(2, QStringLiteral("Percentuale di potenza in EMERGENZA")),
                shown(3, QStringLiteral("LUX a cui  si attiva CREPUSCOLARE  ")),
                percentage(4, QStringLiteral("Percentuale di potenza in CREPUSCOLARE ")),
                shown(5, QStringLiteral("Tempo ritardo attivazione CREPUSCOLARE "))};
    case TypeHandler::TwoRelays:
    case TypeHandler::FourRelays:
        return commonFields(entry.handler == TypeHandler::FourRelays ? analog + u' ' : analog)
               << shown(4, QStringLiteral("Tempo lampeggio relè on (Decimi di Sec) "), DEFAULT_LAMPEGGIO_ON)
               << shown(5, QStringLiteral("Tempo lampeggio relè off (Decimi di Sec) "), DEFAULT_LAMPEGGIO_OFF);
    case TypeHandler::FourRelays48:
    case TypeHandler::TwoRelays49:
        return commonFields();
    case TypeHandler::SixLedDriver:
        return commonFields() << shown(4, QStringLiteral("Luminosità segnapasso"))
                              << shown(5, QStringLiteral("Luminosità"));
    case TypeHandler::SixInputs:
        return commonFields(analog + u' ');
    case TypeHandler::TemperatureProbe:
        // Field 2 goes into box 0, the only box this type fills; its label is catalogue text 384,
        // resolved through the texts passed to readModuleParameters.
        return {{2, 0, EditorText::entry(384), DEFAULT_LETTURA_TEMPERATURA, true, false}};
    case TypeHandler::LightSensor:
        return lightSensorFields(sensorKind);
    case TypeHandler::BadgeReader:
        return {shown(1, presence)};
    case TypeHandler::RadioTransceiver:
        // Field 6 goes into box 3, after the three shared fields in boxes 0 to 2, and keeps its
        // stored zeros.
        return commonFields() << FieldUse{6, 3, EditorText::fixed(QStringLiteral("VALORE FINESTRA ROLLING-CODE")),
                                          DEFAULT_FINESTRA_ROLLING, true, true};
    case TypeHandler::RadioCommand:
    case TypeHandler::RadioCode:
    case TypeHandler::DoorPhone:
        // These types fill no parameter box; the radio types still show their two choices.
        return {};
    }
    return {};
}

// The choices of a type, in the order Option1, Option2, Option4; empty captions for unused ones.
std::array<QString, 3> choiceCaptions(TypeHandler handler) {
    switch (handler) {
    case TypeHandler::RgbLedDriver:
    case TypeHandler::LedDriver:
        return {QStringLiteral("CANALI SINGOLI"), QStringLiteral("CANALE   R G B"), QString()};
    case TypeHandler::BadgeReader:
        return {QStringLiteral("LETTORE ESTERNO CAMERA"), QStringLiteral("LETTORE INTERNO"),
                QStringLiteral("LETTORE GENERICO")};
    case TypeHandler::RadioCommand:
    case TypeHandler::RadioCode:
        return {QStringLiteral("U S A      C O D I C E    S I N C R O N I Z Z A T O  "),
                QStringLiteral("U S A      C O D I C E    V A R I A B I L E "), QString()};
    default:
        // Every caption empty: readModuleParameters shows a choice only when its caption is not
        // empty, so these types show none.
        return {};
    }
}

// The reader kind of the badge reader, character 2 of `connesso` of row 1, by choice.
const std::array<QChar, 3> readerKinds{u'E', u'I', u'G'};

// Reads one column of a row through a pointer to member, giving an empty string unless
// rowsAvailable(index) reaches index.
QString row(const PointTable& table, int index, const QStringList PointTable::*column) {
    return table.rowsAvailable(index) >= index ? (table.*column).at(index) : QString();
}

std::optional<PanelChoice> selectedChoice(const ModuleTypeEntry& entry, const ProgramState& state) {
    const PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    switch (entry.handler) {
    case TypeHandler::RgbLedDriver:
    case TypeHandler::LedDriver:
        // Only a row 9 typology of exactly "RGB" selects Option2; anything else, a missing row
        // included, selects Option1.
        return row(table, 9, &PointTable::PUNTO_TIPOLOGIA) == u"RGB" ? PanelChoice::Option2 : PanelChoice::Option1;
    case TypeHandler::BadgeReader: {
        const QString connesso = row(table, 1, &PointTable::PUNTO_CONNESSO);
        // A connesso shorter than two characters gives a null QChar, which matches no kind and
        // selects nothing.
        const QChar kind = connesso.size() >= 2 ? connesso.at(1) : QChar();
        // Tested in the order generic, outside, inside.
        if (kind == u'G') {
            return PanelChoice::Option4;
        }
        if (kind == u'E') {
            return PanelChoice::Option1;
        }
        if (kind == u'I') {
            return PanelChoice::Option2;
        }
        return std::nullopt;
    }
    case TypeHandler::RadioCommand:
    case TypeHandler::RadioCode:
        return mp::usesVariableRadioCode(state.module.PARAMETRI_DEFAULT) ? PanelChoice::Option2
                                                                         : PanelChoice::Option1;
    default:
        return std::nullopt;
    }
}

// With no choice the LED drivers still write "DIMMER", since only Option2 gives "RGB"; the badge
// reader then writes nothing.
void writeChoice(const ModuleTypeEntry& entry, ProgramState& state, std::optional<PanelChoice> choice) {
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    switch (entry.handler) {
    case TypeHandler::RgbLedDriver:
    case TypeHandler::LedDriver: {
        const QString word = choice == PanelChoice::Option2 ? QStringLiteral("RGB") : QStringLiteral("DIMMER");
        // Rows 9 to 11 get the same word, stopping at the first row the table lacks.
        for (int index = 9; index <= 11 && table.rowsAvailable(index) >= index; ++index) {
            table.PUNTO_TIPOLOGIA[index] = word;
        }
        break;
    }
    case TypeHandler::BadgeReader:
        if (choice && table.rowsAvailable(1) >= 1) {
            QString& connesso = table.PUNTO_CONNESSO[1];
            if (connesso.size() < 2) {
                // Pads with dots so character 2 exists: "X" becomes "X." and then "XG" for
                // Option4.
                connesso = connesso.leftJustified(2, u'.');
            }
            // The enumerator order Option1, Option2, Option4 indexes readerKinds as E, I, G.
            connesso[1] = readerKinds.at(static_cast<std::size_t>(*choice));
        }
        break;
    case TypeHandler::RadioCommand:
    case TypeHandler::RadioCode:
        state.module.PARAMETRI_DEFAULT =
            mp::withVariableRadioCode(state.module.PARAMETRI_DEFAULT, choice == PanelChoice::Option2);
        break;
    default:
        break;
    }
}

} // namespace

// An unknown type gives every box hidden, no choice shown and nothing selected.
ParameterPanel readModuleParameters(const ProgramState& state, QChar sensorKind, const InterfaceTexts& texts) {
    ParameterPanel panel;
    const ModuleTypeEntry* entry = findModuleType(state.moduleEntry.TIPO_MODULO);
    if (entry == nullptr) {
        return panel;
    }
    const QString& parameters = state.module.PARAMETRI_DEFAULT;
    for (const FieldUse& use : fieldsOf(*entry, sensorKind)) {
        ParameterBox& box = panel.boxes.at(static_cast<std::size_t>(use.box));
        const QString stored = mp::field(parameters, use.field);
        box.text = use.keepsZeros ? stored : shownValue(stored);
        box.shown = use.shown;
        box.label = use.label.resolve(texts);
        // Every box takes at most three digits, up to 255 or, for a percentage, 100.
        box.number = {.maximum = use.maximum, .digits = 3};
        if (!use.defaultValue.isEmpty()) {
            // A 0 typed would be stored as 0 and show the default again: it is refused, naming it.
            box.number.zeroStandsFor = use.defaultValue.toInt();
        }
        // A stored zero in a field with a default, such as the debounce time, shows that default;
        // a field without one shows its zero.
        if (!use.defaultValue.isEmpty() && numericValue(box.text) == 0) {
            box.text = use.defaultValue;
        }
    }
    const std::array<QString, 3> captions = choiceCaptions(entry->handler);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Choice slot i shows only when its caption is not empty.
        panel.choices.at(i) = {!captions.at(i).isEmpty(), captions.at(i)};
    }
    panel.selected = selectedChoice(*entry, state);
    return panel;
}

void writeModuleParameters(ProgramState& state, const ParameterEntries& entries) {
    const ModuleTypeEntry* entry = findModuleType(state.moduleEntry.TIPO_MODULO);
    if (entry == nullptr) {
        return;
    }
    QString& parameters = state.module.PARAMETRI_DEFAULT;
    // A null sensor kind suffices here: field numbers, boxes and limits do not depend on it.
    for (const FieldUse& use : fieldsOf(*entry, QChar())) {
        // Each value is limited to its maximum and put in three-digit form before replacing the
        // field's characters; fields not listed keep theirs.
        const QString value = limitTypedValue(entries.boxes.at(static_cast<std::size_t>(use.box)), use.maximum);
        parameters = mp::withField(parameters, use.field, FORMATTA_TRE_CIFRE(value));
    }
    // Written after the fields, so the radio code kind is set in the PARAMETRI_DEFAULT that
    // already holds the new field values.
    writeChoice(*entry, state, entries.selected);
}

void loadWorkingParameters(ProgramState& state) {
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    state.module.PARAMETRI_DEFAULT =
        mp::workingCopy(table.rowsAvailable(1) >= 1 ? table.PUNTO_RISERVA3.at(1) : QString());
}

void storeWorkingParameters(ProgramState& state) {
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // Without row 1 nothing goes back and the edits remain only in PARAMETRI_DEFAULT.
    if (table.rowsAvailable(1) < 1) {
        return;
    }
    table.PUNTO_RISERVA3[1] = mp::withWorkingCopy(table.PUNTO_RISERVA3.at(1), state.module.PARAMETRI_DEFAULT);
}

} // namespace quendel
