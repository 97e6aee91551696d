/*
 * Converts parameter values between the three-digit stored form, the text kept while typing and
 * the text a box shows, going by the text's numeric value.
 */
#include "store/three_digits.h"

#include "common/conversions.h"
#include "common/text_number.h"

#include <algorithm>

namespace quendel {

QString FORMATTA_TRE_CIFRE(const QString& text, int maximum) {
    // The cast truncates toward zero before clamping, and a negative number gives "000".
    const qint64 value = std::clamp<qint64>(static_cast<qint64>(numericValue(text)), 0, maximum);
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

QString limitTypedValue(const QString& text, int maximum) {
    return numericValue(text) > maximum ? QString::number(maximum) : text;
}

QString shownValue(const QString& stored) {
    return TOGLI_ZERI_INIZIALI(stored);
}

} // namespace quendel
