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
    // At most a few digits: the number cannot overflow.
    return text.isEmpty() || text.toInt(nullptr, base) <= maximum;
}

QString NumberField::refusal(Language language) const {
    if (ownRefusal) {
        return ownText(*ownRefusal, language);
    }
    return ownText(OwnText::ValueOutOfRange, language).arg(QString::number(maximum, base).toUpper());
}

} // namespace quendel
