#pragma once

#include "common/language.h"

#include <functional>

class QLineEdit;

namespace quendel {

// Makes `box` a field that holds "SI" or "NO" and is switched, never typed into: Space switches it as
// a click does (`toggle`), S and N set it to "SI" or "NO" (`set`). It keeps the keyboard as any box
// does: Tab, Enter, Escape, the arrows and copying work as in any box. Any other key, and text pasted,
// dropped or composed, leaves it as it is, and a tip beside it tells, in `language`, the keys that
// switch it.
void installYesNoKeys(QLineEdit& box, std::function<void()> toggle, std::function<void(bool yes)> set,
                      Language language);

} // namespace quendel
