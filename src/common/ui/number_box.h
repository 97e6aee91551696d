#pragma once

#include "common/number_field.h"

class QLineEdit;

namespace quendel {

class DialogService;

// Makes a text box a value box, the one behaviour of every box of every window that takes a number:
// - its value shows selected whenever the keyboard comes to it, so that what is typed replaces it,
//   as in a spin box: a click, whether the box had the focus already or not (a drag still selects
//   what it drags), Tab, the window placing the keyboard there, a dialog or a menu closing, the
//   window activated again, and a value the window puts into the box while it has the keyboard
//   (but not what the window changes as the person types);
// - what the field does not take is refused, however it arrives (typed, pasted, dropped): a character
//   outside the field's digits, a digit beyond the ones the value is stored with (a full box with
//   nothing selected), a value above the field's maximum. The box keeps what it held and the user is
//   told the range. Nothing is dropped in silence, joined to digits the user did not choose to keep,
//   or brought into range.
// Text the window itself puts into the box is taken as it is. A second call changes the field and
// the language of the message.
void installNumberBox(QLineEdit& box, const NumberField& field, DialogService& dialogs, Language language);

} // namespace quendel
