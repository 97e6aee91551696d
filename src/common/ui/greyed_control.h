#pragma once

class QWidget;

namespace quendel {

// Greys a control out, or brings it back: the one way every window shows that a control cannot be
// used now. A greyed control keeps its place, its tooltip and its help under the pointer, but it is
// disabled: Tab passes it by and neither a click nor a key presses it. Picture and text buttons,
// which draw no disabled look of their own, are dimmed; other controls take their style's disabled
// look, or the one the window gives them.
void setGreyed(QWidget& control, bool greyed);

} // namespace quendel
