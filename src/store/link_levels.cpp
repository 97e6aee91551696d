/*
 * Turns stored link levels into module units. A field starting with "/" holds a percentage, which
 * is scaled; any other field passes through unchanged. settimanaInDecimale packs up to eight flag
 * characters into one byte value.
 */
#include "store/link_levels.h"

#include "common/text_number.h"

#include <algorithm>
#include <cmath>

namespace quendel {
namespace {

bool isPercentage(const QString& field) {
    return field.startsWith(u'/');
}

double percentage(const QString& field) {
    return numericValue(field.mid(1, 3));
}

} // namespace

QString livelloInUnitaModulo(const QString& field) {
    if (!isPercentage(field)) {
        return field;
    }
    // Example: "/50" gives floor(50 × 2.42) + 9 = 121 + 9 = 130.
    return QString::number(static_cast<qint64>(std::floor(percentage(field) * 2.42)) + 9);
}

QString minutoInUnitaModulo(const QString& field) {
    if (!isPercentage(field)) {
        return field;
    }
    // Example: "/100" gives 255, which the cap lowers to 240.
    return QString::number(std::min<qint64>(static_cast<qint64>(std::floor(percentage(field) * 2.55)), 240));
}

QString settimanaInDecimale(const QString& flags) {
    int value = 0;
    const qsizetype length = std::min<qsizetype>(flags.size(), 8);
    for (qsizetype k = 0; k < length; ++k) {
        if (flags[k] == u'1') {
            // Example: "10100000" gives 128 + 32 = 160.
            value += 1 << (7 - k);
        }
    }
    return QString::number(value);
}

} // namespace quendel
