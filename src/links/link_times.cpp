/*
 * Converts between a time row's box texts and the link's stored time pair. Box texts are settled
 * by dropping extra leading zeros and clamping, rowTime encodes them through encodeLinkTime, and
 * shownTime decodes a stored pair back into boxes.
 */
#include "links/link_times.h"

#include "common/text_number.h"

namespace quendel {
namespace {

qint64 boxValue(const QString& text) {
    return static_cast<qint64>(numericValue(text));
}

qint64 totalSeconds(const TimeBoxes& boxes) {
    return boxValue(boxes.hours) * 3600 + boxValue(boxes.minutes) * 60 + boxValue(boxes.seconds);
}

} // namespace

// With maximum 59, "75" becomes "59". "123" is emptied, since it is longer than two characters.
QString clampTimeBox(const QString& text, int maximum) {
    if (text.size() > 2) {
        return QString();
    }
    if (numericValue(text) > maximum) {
        return QString::number(maximum);
    }
    return text;
}

QString settleTimeBox(const QString& text, int maximum) {
    qsizetype zeros = 0;
    // Zeros are dropped only while more than two characters remain: "0005" becomes "05", while
    // "123" keeps its three characters and is then emptied by clampTimeBox.
    while (text.size() - zeros > 2 && text.at(zeros) == u'0') {
        ++zeros;
    }
    return clampTimeBox(text.mid(zeros), maximum);
}

TimeBoxes settleTimeBoxes(const TimeBoxes& boxes) {
    return {settleTimeBox(boxes.hours, maxHours), settleTimeBox(boxes.minutes, maxMinutes),
            settleTimeBox(boxes.seconds, maxSeconds), settleTimeBox(boxes.tenths, maxTenths)};
}

bool tenthsShown(const TimeBoxes& boxes, const QString& TIPO_MODULO) {
    // The total counts hours, minutes and seconds, and leaves the tenths box out.
    return (TIPO_MODULO == u"25" || TIPO_MODULO == u"26") && totalSeconds(boxes) < 409;
}

TempoCollegamento rowTime(TimeRow row, const TimeBoxes& boxes, const QString& TIPO_MODULO) {
    TempoCollegamento time = encodeLinkTime(boxValue(boxes.hours), boxValue(boxes.minutes), boxValue(boxes.seconds),
                                            boxValue(boxes.tenths), TIPO_MODULO);
    if (row == TimeRow::SwitchOff) {
        // rightJustified only pads: a part already three characters or longer is kept whole.
        time.alto = time.alto.rightJustified(3, u'0');
        time.basso = time.basso.rightJustified(3, u'0');
    }
    return time;
}

ShownTime shownTime(const QString& alto, const QString& basso) {
    ShownTime shown;
    shown.tenthsMode = basso.endsWith(u'D');
    qint64 value = linkTimeValue(alto, basso);
    if (shown.tenthsMode) {
        // In tenths mode the value counts tenths. For example, 1234 gives tenths "4", leaving 123
        // s, which shows as 0 h, 2 min, 3 s.
        shown.boxes.tenths = QString::number(value % 10);
        value /= 10;
    }
    shown.boxes.hours = QString::number(value / 3600);
    shown.boxes.minutes = QString::number(value % 3600 / 60);
    shown.boxes.seconds = QString::number(value % 60);
    return shown;
}

} // namespace quendel
