#pragma once

#include "common/key_filters.h"
#include "common/language.h"

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace quendel {

// Gives a text box one of the keystroke filters: typed characters outside the set are cancelled, text
// that arrives by pasting or dropping is cut down to the set before the box's maximum length applies,
// no control character gets in by any way, and editing keys and shortcuts work as in any box. A second
// call changes the box's filter.
//
// Nothing is dropped in silence: a typed key outside the set, and text pasted, dropped or composed that
// held a character outside it, are told beside the box in a refusal tip, in `language`, naming the
// characters the box takes; a character typed into a box that holds as many as its maximum length
// takes is told too (see tellBoxFull()). The box keeps what it held (and the rest of such text); the keyboard stays
// in it, and the person goes on typing.
void installKeyFilter(QLineEdit& box, KeyFilter kind, Language language);

// The same for a value box, which takes nothing partly: a typed key, or text pasted, dropped or
// composed, that holds a character outside the set is not taken at all, and `refused` is called so
// that the box can say so. No part of it is joined to what the box holds.
void installValueKeyFilter(QLineEdit& box, KeyFilter kind, std::function<void()> refused);

// The filter of a box of free text, which takes any character but a control character: it refuses no
// character a person types, and tells only of a character typed into a full box.
void installTextFilter(QLineEdit& box);

// Makes `box` one where a name is typed: it holds at most `longestTypedName` characters (or the fewer
// it already held), whether they are typed, pasted or dropped. The name filters apply it themselves.
void limitToTypedName(QLineEdit& box);

// Whether the box has a keystroke filter.
bool hasKeyFilter(QLineEdit& box);

// Whether `key` types a character: text with no control character, typed without Ctrl, Alt or Meta
// (Shift and the keypad count as typing). Space is one; Enter, Backspace, arrows and shortcuts are not.
bool typesACharacter(const QKeyEvent& key);

} // namespace quendel
