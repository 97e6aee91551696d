#pragma once

#include <QString>

namespace quendel {

// Reads the number a text begins with, the way every stored value of a project is read:
// blanks, tabs and line feeds are skipped wherever they stand, then an optional sign, decimal digits
// with at most one "." and an optional exponent; reading stops at the first character that cannot
// continue the number. "&H" introduces a hexadecimal number. A text that begins with no number is 0.
double numericValue(const QString& text);

// The decimal text of a number, as the project stores numbers in text columns ("12", "0.5").
QString numberText(double value);
// The decimal text of the numeric value of a text ("012" -> "12", "" -> "0").
QString numericText(const QString& text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
qint64 roundHalfEven(double value);

// Two upper-case hexadecimal digits at least ("0A", "FF", "1FE").
QString hexByte(qint64 value);

} // namespace quendel
