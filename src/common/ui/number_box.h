#pragma once

#include "common/number_field.h"

class QLineEdit;

namespace quendel {

// Makes a text box a value box, the one behaviour of every box of every window that takes a number:
// - its value shows selected whenever the keyboard comes to it, so that what is typed replaces it,
//   as in a spin box: a click, whether the box had the focus already or not (a drag still selects
//   what it drags), Tab, the window placing the keyboard there, a dialog or a menu closing, the
//   window activated again, and a value the window puts into the box while it has the keyboard
//   (but not what the window changes as the person types);
// - what the field does not take is refused, however it arrives (typed, pasted, dropped): a character
//   outside the field's digits, a digit beyond the ones the value is stored with (a full box with
//   nothing selected), a value above the field's maximum. The box stays exactly as it was before the
//   refused key (its text, caret and selection) with the keyboard in it, and the user is told the
//   range in a tip beside the box, in `language`: what is typed next carries on from there. Nothing
//   is dropped in silence, joined to digits the user did not choose to keep, or brought into range.
// Text the window itself puts into the box is taken as it is. A second call changes the field and
// the language of the tip.
void installNumberBox(QLineEdit& box, const NumberField& field, Language language);

// Gives `box` the keyboard with its caret after what it holds and nothing selected, for the person to
// carry on typing a value they left incomplete: at once when its window has the keyboard, else when
// the keyboard comes back to the window (a question over it closing), in place of the selection a
// value box gets then.
void carryOnTypingIn(QLineEdit& box);

} // namespace quendel
