#pragma once

#include "common/key_filters.h"

#include <functional>

class QLineEdit;

namespace quendel {

// Gives a text box one of the keystroke filters: typed characters outside the set are cancelled, text
// that arrives by pasting or dropping is cut down to the set before the box's maximum length applies,
// no control character gets in by any way, and editing keys and shortcuts work as in any box. A second
// call changes the box's filter.
//
// A box given `refused` (a value box) takes nothing partly: a typed key, or text pasted, dropped or
// composed, that holds a character outside the set is not taken at all, and `refused` is called so
// that the box can say so. Nothing the person typed is dropped in silence, and no part of it is
// joined to what the box holds.
void installKeyFilter(QLineEdit& box, KeyFilter kind, std::function<void()> refused = {});

// Makes `box` one where a name is typed: it holds at most `longestTypedName` characters (or the fewer
// it already held), whether they are typed, pasted or dropped. The name filters apply it themselves.
void limitToTypedName(QLineEdit& box);

// Whether the box has a keystroke filter.
bool hasKeyFilter(QLineEdit& box);

} // namespace quendel
