/*
 * Turns a row's UTF-8 column bytes into a QString through a small cache per column, so equal
 * values in a column return one shared text. Slots fill in order, then are replaced in turn.
 */
#include "store/column_texts.h"

#include <cstring>

namespace quendel {

QString ColumnTexts::text(const ProjectDatabase::TextRow& row, int column) {
    const QByteArrayView utf8 = row.utf8(column);
    if (utf8.isEmpty()) {
        return QString::fromUtf8(utf8); // allocates nothing
    }
    // at() throws std::out_of_range for a column at or beyond the count given to the constructor.
    Column& known = columns_.at(static_cast<std::size_t>(column));
    for (int k = 0; k < known.used; ++k) {
        if (QByteArrayView(known.values[k].utf8) == utf8) {
            return known.values[k].text;
        }
    }
    int slot = known.used;
    if (slot < remembered) {
        ++known.used;
    } else {
        // With remembered at 4, the fifth distinct value takes slot 0 and next becomes 1, so the
        // sixth takes slot 1.
        slot = known.next;
        known.next = (known.next + 1) % remembered;
    }
    Value& value = known.values[slot];
    // Overwritten in place: the bytes keep the room of the value they replace.
    value.utf8.resize(utf8.size());
    std::memcpy(value.utf8.data(), utf8.data(), static_cast<std::size_t>(utf8.size()));
    value.text = QString::fromUtf8(utf8);
    return value.text;
}

} // namespace quendel
