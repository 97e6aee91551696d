#pragma once

#include <QString>

namespace quendel {

// `FORMATTA_TRE_CIFRE`, `COMPLETA_TRE_CIFRE`: the three-digit form in which a typed value is stored
// ("" -> "000", "7" -> "007", "42" -> "042"). The value is taken by its number, so a longer text is
// not lost ("0042" -> "042"), and brought into 0 to `maximum` ("300" -> "255").
QString FORMATTA_TRE_CIFRE(const QString& text, int maximum = 255);

// A value typed into a parameter box, as the box keeps it while the user types: a number above
// `maximum` becomes `maximum`, anything else stays as typed.
QString limitTypedValue(const QString& text, int maximum = 255);

// The three characters of a stored value as a box shows them: one or two leading zeros dropped
// ("005" -> "5", "020" -> "20", "000" -> "0").
QString shownValue(const QString& stored);

} // namespace quendel
