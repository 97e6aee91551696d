#pragma once

#include <QtGlobal>

class QWidget;

namespace quendel {

// Stretches the controls of a maximised window by the full-screen factors (percent). Controls that a
// layout places keep their place, since the layout already fills the larger window; controls placed
// by hand are moved and sized. Fonts of text controls follow the horizontal factor; combo boxes keep
// their height.
void SCALA_FORM(QWidget& window, qint32 scaleX, qint32 scaleY);

} // namespace quendel
