#pragma once

#include "modules/parameter_panel.h"
#include "store/input_values.h"

#include <QChar>
#include <QString>

#include <array>

namespace quendel {

class InterfaceTexts;

// The values panel of one input (`APRI_VALORI_INGRESSO`), the module options panel's first three
// boxes used for the values of the input's kind.
struct InputValuesPanel {
    // `Label11`.
    QString heading;
    std::array<ParameterBox, 3> boxes;
    // The analog kinds on a module that reads analog values on a timer have no threshold to set: the
    // panel then shows catalogue text 219 with title 216.
    bool timedAnalogReading = false;

    bool operator==(const InputValuesPanel&) const = default;
};

inline constexpr int timedAnalogReadingText = 219;
inline constexpr int inconsistencyTitle = 216;

// The panel of input `input` (1 to 8) of module `moduleCode`, of kind `letter`, from its `riserva2`
// and the module's parameter field 2 (interval of timed analog readings). Every box holds its
// stored value without leading zeros (hidden ones too, so that confirming writes them back
// unchanged); a shown box whose value reads as 0 shows the kind's default (`COMPLETA_TEMPI_PREDEFINITI`).
InputValuesPanel APRI_VALORI_INGRESSO(const QString& moduleCode, int input, QChar letter, const QString& riserva2,
                                      const QString& analogReadingInterval, const InterfaceTexts& texts);

} // namespace quendel
