#pragma once

#include <QString>

namespace quendel {

// `PARAMETRI_MODULO`: `riserva3` of row 1 of a module, 26 characters. Characters 1 to 8 are one
// "0"/"1" tick per output 1 to 8 (the group events of the list layout); characters 9 to 26 are six
// parameter fields of three decimal digits "000" to "255", field n in characters 3n + 6 to 3n + 8.
// A field "000" stands for the type's default.
//
// `PARAMETRI_DEFAULT` is the 18-character working copy of characters 9 to 26 that the options panel
// edits; field n is its characters 3n - 2 to 3n.
namespace module_parameters {

inline constexpr int fieldCount = 6;
inline constexpr int parameterLength = 18;
inline constexpr int recordLength = 26;

// The 26 "0" of a module without parameters.
QString emptyRecord();

// `PARAMETRI_DEFAULT` of a row-1 `riserva3`: its characters 9 to 26, completed with "0" to 18
// characters when the stored value is shorter.
QString workingCopy(const QString& riserva3);

// `riserva3` with characters 9 to 26 replaced by `parameters` (completed with "0" to 26 characters
// first, so that a short stored value does not shift the fields); characters 1 to 8 and 27 onward
// are kept.
QString withWorkingCopy(const QString& riserva3, const QString& parameters);

// Field `field` (1 to 6) of a working copy, three characters.
QString field(const QString& parameters, int field);

// The working copy with field `field` replaced by `value` (three characters).
QString withField(const QString& parameters, int field, const QString& value);

// The tick of output `output` (1 to 8) in characters 1 to 8, and the record with it changed.
bool outputTick(const QString& riserva3, int output);
QString withOutputTick(const QString& riserva3, int output, bool ticked);

// Character 10 of the working copy of the radio types ("34", "35"): "1" variable code, anything else
// the synchronised code.
bool usesVariableRadioCode(const QString& parameters);
QString withVariableRadioCode(const QString& parameters, bool variable);

} // namespace module_parameters

} // namespace quendel
