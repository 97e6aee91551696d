/*
 * Checks what a NumberField box takes, words the refusal of what it does not take, and pulls
 * values set other than by typing into range: accepts judges text as it is typed, and clamp judges
 * a value already in the box.
 */
#include "common/number_field.h"

#include "common/own_texts.h"
#include "common/text_number.h"

#include <algorithm>

namespace quendel {
namespace {

// Only the ASCII digits count, and hexadecimal letters in upper case, as the box shows them.
bool isDigitOf(QChar c, int base) {
    const char16_t code = c.unicode();
    return (code >= u'0' && code <= u'9') || (base == 16 && code >= u'A' && code <= u'F');
}

} // namespace

bool NumberField::accepts(const QString& text) const {
    if (text.size() > digits ||
        !std::all_of(text.begin(), text.end(), [this](QChar c) { return isDigitOf(c, base); })) {
        return false;
    }
    if (text.isEmpty()) {
        return true;
    }
    // At most a few digits: the number cannot overflow.
    const int value = text.toInt(nullptr, base);
    // With zeroStandsFor set, lowest() is 1, so "0" is refused. With leadingZerosKept as well, "0"
    // and "00" pass as the start of a number such as "007".
    return value <= maximum && (value >= lowest() || (leadingZerosKept && value == 0));
}

QString NumberField::refusal(Language language, const QString& refused) const {
    if (ownRefusal) {
        return ownText(*ownRefusal, language);
    }
    const QString largest = QString::number(maximum, base).toUpper();
    // Only a non-empty text made of zeros alone gets the text that names the value 0 stands for;
    // an empty text falls through to the plain range.
    const bool zero = !refused.isEmpty() && std::all_of(refused.begin(), refused.end(), [](QChar c) { return c == u'0'; });
    if (zero && zeroStandsFor >= 0) {
        return ownText(OwnText::ZeroStandsForDefault, language).arg(QString::number(zeroStandsFor, base).toUpper(), largest);
    }
    return ownText(OwnText::ValueOutOfRange, language).arg(QString::number(lowest(), base).toUpper(), largest);
}

QString NumberField::clamp(const QString& text) const {
    if (text.trimmed().isEmpty()) {
        return text;
    }
    // Hexadecimal text is read as a whole number. In busAddressField, "10000" reads 65536, which
    // is above 0xFFFF, so it becomes "FFFF". Decimal text goes through numericValue.
    const double value = base == 16 ? static_cast<double>(text.toLongLong(nullptr, 16)) : numericValue(text);
    if (value > maximum) {
        return QString::number(maximum, base).toUpper();
    }
    if (value < lowest()) {
        return QString::number(lowest(), base).toUpper();
    }
    return text;
}

} // namespace quendel
