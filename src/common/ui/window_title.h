#pragma once

class QWidget;

namespace quendel {

// The width in pixels of the title the window manager shows over `window`: its title with the
// program's name the toolkit adds to it, in the window's font made bold. The frame's icon and
// buttons beside it are not counted.
int shownTitleWidth(const QWidget& window);

} // namespace quendel
