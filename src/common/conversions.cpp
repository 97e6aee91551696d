/*
 * Converts small numbers between strings of bit digits, decimal text, hexByte text and one base-36
 * digit. The bit readers share bitStringSum, which weighs the first eight characters either most
 * significant first or in reverse. Decimal input goes through numericValue, and each function
 * either clamps a value out of its range or replaces it with 0.
 */
#include "common/conversions.h"

#include "common/text_number.h"

#include <algorithm>

namespace quendel {
namespace {

enum class BitOrder { MostSignificantFirst, LeastSignificantFirst };

// A digit counts with its own value ("2" counts 2), any other character counts 0; only the first
// eight characters are read.
int bitStringSum(const QString& bits, BitOrder order) {
    int sum = 0;
    const qsizetype length = std::min<qsizetype>(bits.size(), 8);
    for (qsizetype position = 0; position < length; ++position) {
        const QChar c = bits[position];
        const int digit = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
        // Example: "00000101" read most significant first gives 4 + 1 = 5, and read least
        // significant first gives 32 + 128 = 160.
        const int weight = order == BitOrder::MostSignificantFirst ? (1 << (7 - position)) : (1 << position);
        sum += digit * weight;
    }
    return sum;
}

} // namespace

QString CONVERTI_BIN_DEC(const QString& bits) {
    const int sum = bitStringSum(bits, BitOrder::MostSignificantFirst);
    // An all-zero or empty input gives "00", not "0".
    return sum == 0 ? QStringLiteral("00") : QString::number(sum);
}

QString CONVERTI_BIN_HEX(const QString& bits) {
    return hexByte(bitStringSum(bits, BitOrder::MostSignificantFirst));
}

QString CONVERTI_BIN_HEX_INVERSO(const QString& bits) {
    return hexByte(bitStringSum(bits, BitOrder::LeastSignificantFirst));
}

QString CONVERTI_DEC_BIN(const QString& decimal) {
    // A negative value takes no weight, so it ends as "00000000".
    qint64 rest = std::clamp<qint64>(roundHalfEven(numericValue(decimal)), -32768, 32767);
    QString bits(8, u'0');
    // Each weight is taken while strictly more than it minus one is left, so that values above 255
    // end as 11111110: the last position is set only when exactly 1 is left.
    for (int position = 0; position < 7; ++position) {
        const int weight = 1 << (7 - position);
        if (rest > weight - 1) {
            rest -= weight;
            bits[position] = u'1';
        }
    }
    if (rest == 1) {
        bits[7] = u'1';
    }
    return bits;
}

QString CONVERTI_DEC_HEX(const QString& decimal) {
    double value = numericValue(decimal);
    // The range is checked before rounding, so 255.4 gives 255 but 255.6 gives 0.
    if (value < 0 || value > 255) {
        value = 0;
    }
    return hexByte(roundHalfEven(value));
}

QString SOMMA_DEC_A_HEX(qint16 offset, const QString& baseHex) {
    // An offset outside 0 to 255 adds nothing.
    const int usedOffset = (offset < 0 || offset > 255) ? 0 : offset;
    const qint64 base = static_cast<qint64>(numericValue(QStringLiteral("&H") + baseHex));
    return hexByte(base + usedOffset);
}

QString CONVERTI_DEC_BASE36(const QString& decimal) {
    double value = numericValue(decimal);
    if (value < 0 || value > 34) {
        value = 0;
    }
    static const QString digits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXY");
    const int whole = static_cast<int>(value);
    // A fraction such as 3.5 gives an empty string, while 10 gives "A".
    if (whole != value) {
        return {};
    }
    return digits.mid(whole, 1);
}

QString TOGLI_ZERI_INIZIALI(const QString& parameter) {
    // Only one character is kept after "00" and two after a single "0": "005" gives "5" and "042"
    // gives "42".
    if (parameter.left(2) == u"00") {
        return parameter.mid(2, 1);
    }
    if (parameter.left(1) == u"0") {
        return parameter.mid(1, 2);
    }
    return parameter;
}

} // namespace quendel
