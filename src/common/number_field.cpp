#include "common/number_field.h"

#include "common/own_texts.h"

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
    return value <= maximum && (value != 0 || zeroStandsFor < 0);
}

QString NumberField::refusal(Language language, const QString& refused) const {
    if (ownRefusal) {
        return ownText(*ownRefusal, language);
    }
    const QString largest = QString::number(maximum, base).toUpper();
    if (zeroStandsFor < 0) {
        return ownText(OwnText::ValueOutOfRange, language).arg(QStringLiteral("0"), largest);
    }
    const bool zero = !refused.isEmpty() && std::all_of(refused.begin(), refused.end(), [](QChar c) { return c == u'0'; });
    return ownText(zero ? OwnText::ZeroStandsForDefault : OwnText::ValueOutOfRange, language)
        .arg(zero ? QString::number(zeroStandsFor, base).toUpper() : QStringLiteral("1"), largest);
}

} // namespace quendel
