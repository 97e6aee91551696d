#pragma once

#include <QChar>
#include <QString>

#include <array>

namespace quendel {

// `PARAMETRI_INGRESSO`: characters 1 to 9 of `riserva2` of an input row (and of the dimmer input of
// a virtual output) hold three values of three decimal digits "000" to "255", whose meaning depends
// on the input's kind; "000" means not set, the module then uses its own default. Characters 10 to 50
// are "0". The defaults themselves are the store's (store/parameter_defaults.h), which also turns a
// value equal to its default back into "000" when the module is programmed.
namespace input_values {

// Value `value` (1 to 3) as stored, three characters.
QString value(const QString& riserva2, int value);

// `riserva2` with characters 1 to 9 replaced by the three typed values in their three-digit form
// (completed with "0" to 9 characters first; characters 10 onward kept).
QString withValues(const QString& riserva2, const std::array<QString, 3>& typed);

// `riserva2` with the three values cleared: an input that changes kind drops its old values.
QString cleared(const QString& riserva2);

// True when any of characters 1 to 9 is a digit other than "0": the editor marks such an input.
bool hasValues(const QString& riserva2);

// The per-input defaults of a kind, by value (1 to 3); "" where the kind has none.
std::array<QString, 3> defaultsOf(QChar letter);

} // namespace input_values

} // namespace quendel
