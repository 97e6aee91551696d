#pragma once

#include <QColor>
#include <QRect>
#include <QStringList>

class QAbstractItemView;

namespace quendel::test {

// The colour most of the pixels of `place` in the list's viewport show, as the list draws itself.
QColor commonestColour(QAbstractItemView& list, const QRect& place);

// What a person cannot make out of the current entry of the shown list `list`, one line each: no
// current entry, a current entry that is not highlighted or not in sight, a highlight (as the list
// draws it) that stands out less than 3:1 from the rest of the list, and highlighted text whose
// colour reads less than 4.5:1 on the highlight.
QStringList currentEntryFaults(QAbstractItemView& list);

} // namespace quendel::test
