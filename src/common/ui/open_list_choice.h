#pragma once

#include "common/language.h"

class QComboBox;

namespace quendel {

// Makes `list` take an entry only as chosen from its open drop-down (a click, or Enter on an entry),
// for a list whose choice acts at once: a preset written over every value, a port connected, a
// window opened. On the closed list the keys that would choose (an arrow, Page Up or Down, Home, End,
// a character that finds an entry by its first letters) choose nothing and are told in a tip, in
// `language`, that says how the list opens; the wheel over it chooses nothing either. F4, Alt+Down
// and Space open it as before, and its drop-down, once open, takes every key itself.
void choosesOnlyFromOpenList(QComboBox& list, Language language);

// Whether `list` takes an entry only as chosen from its open drop-down.
bool takesOnlyFromOpenList(const QComboBox& list);

} // namespace quendel
