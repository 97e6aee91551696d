/*
 * Reads and writes the per-output values packed into `riserva2` and `connesso`, converting between
 * the stored three-digit fields and what the output panel shows. On and off values use "000" for
 * the module default, translated both ways by shown and stored. The emergency byte maps to and
 * from a percentage, so a saved percentage reads back unchanged. Writers first pad `riserva2` with
 * zeros to nine characters, so short or empty values are accepted.
 */
#include "store/output_values.h"

#include "common/text_number.h"
#include "store/three_digits.h"

#include <algorithm>
#include <cmath>

namespace quendel::output_values {

namespace {

QString padded(const QString& text, qsizetype length) {
    // A longer text is returned whole, never cut: "12" padded to 9 becomes "120000000".
    return text.size() >= length ? text : text + QString(length - text.size(), u'0');
}

QString shown(const QString& stored, const QString& defaultShown) {
    const QString value = shownValue(stored);
    return value == u"0" ? defaultShown : value;
}

QString stored(const QString& typed, const QString& defaultShown) {
    const QString value = FORMATTA_TRE_CIFRE(typed, maximumEventValue);
    // Typing the on default, 251, stores "000"; 251 typed as the off value stays "251", since the
    // off default is 9.
    return numericValue(value) == numericValue(defaultShown) ? QStringLiteral("000") : value;
}

// A quotient or product rounded to 15 significant digits before its fraction is dropped, so that
// 100 * 2.55 gives 255 and not 254.
int wholePart(double value) {
    return static_cast<int>(std::floor(QString::number(value, 'g', 15).toDouble()));
}

} // namespace

QString onValue(const QString& riserva2) {
    return riserva2.mid(0, 3);
}

QString offValue(const QString& riserva2) {
    return riserva2.mid(3, 3);
}

QString shownOnValue(const QString& riserva2) {
    return shown(onValue(riserva2), defaultOnShown);
}

QString shownOffValue(const QString& riserva2) {
    return shown(offValue(riserva2), defaultOffShown);
}

QString storedOnValue(const QString& typed) {
    return stored(typed, defaultOnShown);
}

QString storedOffValue(const QString& typed) {
    return stored(typed, defaultOffShown);
}

QString withEventValues(const QString& riserva2, const QString& on, const QString& off) {
    QString values = padded(riserva2, 9);
    // With truncation on, a value longer than three characters keeps only its first three, so the
    // neighbouring fields never shift.
    values.replace(0, 3, on.rightJustified(3, u'0', true));
    values.replace(3, 3, off.rightJustified(3, u'0', true));
    return values;
}

int emergencyPercent(const QString& riserva2) {
    // For example 128 / 2.55 = 50.196, floored to 50.
    return wholePart(numericValue(riserva2.mid(6, 3)) / 2.55);
}

QString emergencyValue(int percent) {
    // The smallest byte shown again as `percent`: truncating both ways would lose a step at every
    // save of a percentage that is not a multiple of 20.
    const int clamped = std::clamp(percent, 0, 100);
    // For 33: (8415 + 99) / 100 = 85, and 85 / 2.55 = 33.3 reads back as 33; plain truncation
    // gives 84, which reads back as 32.
    return QStringLiteral("%1").arg((clamped * 255 + 99) / 100, 3, 10, QLatin1Char('0'));
}

QString withEmergencyValue(const QString& riserva2, const QString& value) {
    QString values = padded(riserva2, 9);
    values.replace(6, 3, value.rightJustified(3, u'0', true));
    return values;
}

int relayEmergencyPercent(int percent) {
    // Exactly 50 still gives 0.
    return percent > 50 ? 100 : 0;
}

bool hasEmergency(const QString& connesso) {
    const QString c = connesso.mid(1, 1);
    return c == u"E" || c == u"e";
}

bool acceptsCommandsInEmergency(const QString& connesso) {
    return connesso.mid(1, 1) == u"e";
}

QString withEmergencyConsent(const QString& connesso, bool acceptsCommands) {
    // A value shorter than two characters is filled with "." first, so "" becomes ".E" or ".e".
    QString value = connesso.size() >= 2 ? connesso : connesso.leftJustified(2, u'.');
    value[1] = acceptsCommands ? u'e' : u'E';
    return value;
}

} // namespace quendel::output_values
