#include "common/number_field.h"

#include "common/own_texts.h"

#include <algorithm>

namespace quendel {

bool NumberField::accepts(const QString& text) const {
    if (text.size() > digits || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; })) {
        return false;
    }
    // At most a few digits: the number cannot overflow.
    return text.isEmpty() || text.toInt() <= maximum;
}

QString NumberField::refusal(Language language) const {
    return ownText(OwnText::ValueOutOfRange, language).arg(maximum);
}

} // namespace quendel
