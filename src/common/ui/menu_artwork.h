#pragma once

#include "common/menu_entries.h"

#include <QPixmap>

namespace quendel {

// Pictures of our own for the project and new-project windows' menus, painted at any size.

// A menu entry of the project window (0 to 15) in one of its three states: off (dark), ready (lit
// ring) or lit (glowing). The unused entry shows only the button.
QPixmap projectMenuPicture(int entry, MenuPicture state, int size);

// The three entries of the new-project window (0 create, 1 notes, 2 exit), plain or highlighted.
QPixmap newProjectMenuPicture(int entry, bool highlighted, int size);

} // namespace quendel
