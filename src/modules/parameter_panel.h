#pragma once

#include "common/number_field.h"

#include <QString>

#include <array>
#include <optional>

namespace quendel {

class InterfaceTexts;
struct ProgramState;

// The options panel of the module editor as the catalogue fills it ("DEFOULT_read") and reads it back
// ("DEFOULT_write"): six parameter boxes `Text4(0..5)` with their labels `Label4(0..5)`, and the
// choices `Option1`, `Option2`, `Option4` that some types use (channel mode of the LED drivers, reader
// kind of the badge reader, code kind of the radio types).

enum class PanelChoice { Option1, Option2, Option4 };

struct ParameterBox {
    bool shown = false;
    QString label;
    // The value as the box shows it; a hidden box still carries the value it was read with.
    QString text;
    // What the box takes: a byte, or up to 100 for a percentage; where a stored 0 shows the field's
    // default, 0 stands for that default and cannot be typed.
    NumberField number;

    bool operator==(const ParameterBox&) const = default;
};

struct PanelChoiceLabel {
    bool shown = false;
    QString caption;

    bool operator==(const PanelChoiceLabel&) const = default;
};

struct ParameterPanel {
    std::array<ParameterBox, 6> boxes;
    // Indexed by PanelChoice.
    std::array<PanelChoiceLabel, 3> choices;
    std::optional<PanelChoice> selected;

    bool operator==(const ParameterPanel&) const = default;
};

// What the user left in the panel when confirming it.
struct ParameterEntries {
    std::array<QString, 6> boxes;
    std::optional<PanelChoice> selected;
};

// "DEFOULT_read": the panel of type TIPO_MODULO from PARAMETRI_DEFAULT and the point table. A field
// stored as zero shows the field's default where it has one. `sensorKind` is the kind the light
// sensor's list shows now (it decides which of its fields are shown); other types ignore it.
ParameterPanel readModuleParameters(const ProgramState& state, QChar sensorKind, const InterfaceTexts& texts);

// "DEFOULT_write": the boxes of the fields type TIPO_MODULO stores go into PARAMETRI_DEFAULT in their
// three-digit form; the type's choice goes into the point table (channel mode, reader kind) or into
// PARAMETRI_DEFAULT (radio code kind). A field the type does not store keeps its characters.
void writeModuleParameters(ProgramState& state, const ParameterEntries& entries);

// `MOSTRA_OPZIONI_MODULO` around the two words: opening takes PARAMETRI_DEFAULT from `riserva3` of
// row 1; confirming writes it back there (characters 1 to 8 and the rest are kept).
void loadWorkingParameters(ProgramState& state);
void storeWorkingParameters(ProgramState& state);

} // namespace quendel
