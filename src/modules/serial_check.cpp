#include "modules/serial_check.h"

#include <array>

namespace quendel {

namespace {

// The check value is a weighted sum of the six characters, taken modulo the prime 251:
//
//     value = (0x5A + sum over i = 1..6 of weight[i] * code(character i)) mod 251
//
// where code() is the character's code point (for the hexadecimal digits "0".."9" and "A".."F"
// that is 48..57 and 65..70), and the result is written as two hexadecimal digits ("00".."FA").
//
// Why this form: two characters of a serial differ by less than 251, and every weight and every
// difference of two neighbouring weights is neither 0 nor a multiple of 251, so a product of either
// with such a difference never vanishes modulo the prime. Hence every single mistyped character and
// every swap of two neighbouring characters of the code changes the value and is caught. The
// constant keeps the code "000000" away from the check characters "00".
constexpr std::array<int, 6> weights{7, 11, 13, 17, 19, 23};
constexpr int modulus = 251;
constexpr int offset = 0x5A;

} // namespace

QString CALCOLA_CHECKSUM_CODICE(const QString& codice) {
    int value = offset;
    for (int i = 0; i < 6; ++i) {
        const int character = i < codice.size() ? codice.at(i).unicode() : 0;
        value = (value + weights[static_cast<std::size_t>(i)] * character) % modulus;
    }
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

bool serialCheckCharactersMatch(const QString& serial) {
    return serial.size() >= 8 && serial.mid(6, 2) == CALCOLA_CHECKSUM_CODICE(serial.left(6));
}

} // namespace quendel
