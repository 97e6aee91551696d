#pragma once

#include <QString>

namespace quendel {

// The two check characters printed after the module code on every module (the serial is the
// 6-character code followed by them). Only the first six characters of `codice` count; the result is
// always two upper-case hexadecimal digits.
QString CALCOLA_CHECKSUM_CODICE(const QString& codice);

// True when characters 7 and 8 of an 8-character serial are the check characters of its first six.
bool serialCheckCharactersMatch(const QString& serial);

} // namespace quendel
