#include "common/text_number.h"

#include <cfenv>
#include <cmath>
#include <optional>

namespace quendel {
namespace {

bool isSkippedBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The characters of the text with the skipped blanks removed: they never stop a number.
QString withoutBlanks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!isSkippedBlank(c)) {
            out.append(c);
        }
    }
    return out;
}

int hexDigitValue(QChar c) {
    if (c >= u'0' && c <= u'9') {
        return c.unicode() - u'0';
    }
    const QChar upper = c.toUpper();
    if (upper >= u'A' && upper <= u'F') {
        return upper.unicode() - u'A' + 10;
    }
    return -1;
}

double hexadecimalValue(const QString& digits) {
    double value = 0;
    for (QChar c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            break;
        }
        value = value * 16 + digit;
    }
    return value;
}

// The value of a text that is a plain whole number (decimal digits, then nothing or a character that
// can neither continue nor follow a number), read without building a copy: most stored numbers are
// such texts. Empty when the text needs the full reading.
std::optional<double> plainWholeNumber(const QString& text) {
    constexpr qsizetype exactDigits = 15; // every whole number of this many digits is exact as a double
    qint64 value = 0;
    qsizetype i = 0;
    for (; i < text.size() && i <= exactDigits; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            break;
        }
        value = value * 10 + (c - u'0');
    }
    if (i == 0 || i > exactDigits) {
        return std::nullopt;
    }
    if (i < text.size()) {
        const QChar next = text[i];
        if (isSkippedBlank(next) || next == u'.' || next == u'E' || next == u'e' || next == u'D' || next == u'd') {
            return std::nullopt;
        }
    }
    return static_cast<double>(value);
}

} // namespace

double numericValue(const QString& text) {
    if (const std::optional<double> plain = plainWholeNumber(text)) {
        return *plain;
    }
    const QString s = withoutBlanks(text);
    if (s.startsWith(u"&H", Qt::CaseInsensitive)) {
        return hexadecimalValue(s.mid(2));
    }

    qsizetype i = 0;
    QString number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        number.append(s[i++]);
    }
    bool digitsSeen = false;
    bool pointSeen = false;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            digitsSeen = true;
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
        } else {
            break;
        }
        number.append(c);
        ++i;
    }
    if (!digitsSeen) {
        return 0;
    }
    // An exponent counts only when at least one digit follows its letter and optional sign.
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            exponent.append(s[j++]);
        }
        const qsizetype firstDigit = j;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
            exponent.append(s[j++]);
        }
        if (j > firstDigit) {
            number.append(exponent);
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

qint64 roundHalfEven(double value) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return static_cast<qint64>(rounded);
}

QString hexByte(qint64 value) {
    return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

QString numberText(double value) {
    return QString::number(value, 'g', 15);
}

QString numericText(const QString& text) {
    return numberText(numericValue(text));
}

} // namespace quendel
