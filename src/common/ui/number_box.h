#pragma once

#include "common/number_field.h"

class QLineEdit;

namespace quendel {

class DialogService;

// Makes a text box a value box, the one behaviour of every box that takes a number:
// - it takes digits only, and no more of them than the field's value is stored with;
// - a click that puts the caret into it selects its value, so that what is typed replaces it, as in
//   a spin box (Tab selects it as well);
// - a value outside the field's range, however it arrives (typed, pasted, dropped), is refused: the
//   box keeps what it held and the user is told the range. Nothing is ever brought into range
//   silently.
// Text the window itself puts into the box is taken as it is. A second call changes the field.
void installNumberBox(QLineEdit& box, const NumberField& field, DialogService& dialogs, Language language);

} // namespace quendel
