#pragma once

#include "common/key_filters.h"

class QLineEdit;

namespace quendel {

// Gives a text box one of the keystroke filters: typed keys outside the set are cancelled, and text
// that arrives by pasting or dropping is cut down to the set as well.
void installKeyFilter(QLineEdit& box, KeyFilter kind);

} // namespace quendel
