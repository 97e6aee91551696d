/*
 * Reads and rewrites the three three-digit values at the start of an input's riserva2 text, and
 * gives the default values for each input kind. The reader and the writer first pad the text with
 * "0" to 9 characters, so a short or empty riserva2 still yields three slots.
 */
#include "store/input_values.h"

#include "store/parameter_defaults.h"
#include "store/three_digits.h"

#include <QStringView>

namespace quendel {

namespace input_values {

namespace {

QString padded(const QString& text, qsizetype length) {
    return text.size() >= length ? text : text + QString(length - text.size(), u'0');
}

} // namespace

QString value(const QString& riserva2, int value) {
    // Value n takes characters 3(n-1) to 3n-1. For example, "012255" is padded to "012255000", so
    // value 2 gives "255" and value 3 gives "000".
    return padded(riserva2, 9).mid(3 * (value - 1), 3);
}

QString withValues(const QString& riserva2, const std::array<QString, 3>& typed) {
    QString values = padded(riserva2, 9);
    for (int i = 0; i < 3; ++i) {
        values.replace(3 * i, 3, FORMATTA_TRE_CIFRE(typed.at(static_cast<std::size_t>(i))));
    }
    return values;
}

QString cleared(const QString& riserva2) {
    return withValues(riserva2, {});
}

bool hasValues(const QString& riserva2) {
    // Only up to nine characters are scanned, and a shorter text is not padded first, so "" gives
    // false.
    for (const QChar c : QStringView(riserva2).left(9)) {
        if (c >= u'1' && c <= u'9') {
            return true;
        }
    }
    return false;
}

std::array<QString, 3> defaultsOf(QChar letter) {
    using namespace defaults;
    switch (letter.unicode()) {
    case u'V':
        return {DEFAULT_VARIATORE_PASSO, DEFAULT_VARIATORE_TEMPO, DEFAULT_VARIATORE_MINIMO};
    case u'T':
        return {QString(), DEFAULT_TENUTO, QString()};
    case u'N':
        return {DEFAULT_IMPULSI_NUMERO, DEFAULT_IMPULSI_TEMPO, QString()};
    case u'A':
        return {DEFAULT_ANALOGICO, QString(), QString()};
    case u'L':
        return {QString(), DEFAULT_LUMINOSITA_TEMPO, QString()};
    case u'J':
    // J, W and X share one temperature-reading default; any other letter gets three empty texts.
    case u'W':
    case u'X':
        return {DEFAULT_LETTURA_TEMPERATURA, QString(), QString()};
    default:
        return {};
    }
}

} // namespace input_values

} // namespace quendel
