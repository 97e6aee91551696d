#pragma once

#include <QtGlobal>

class QWidget;

namespace quendel {

// Stretches the controls of a maximised window by the full-screen factors (percent). Controls that a
// layout places keep their place, since the layout already fills the larger window; controls placed
// by hand are moved and sized, drop-down lists included, so that they stay as tall as the boxes
// beside them. Fonts of text controls (and of the drop-down lists' popups) follow the horizontal
// factor; the indicators of check boxes and option buttons, the pictures of picture controls, the
// room kept around captions and the pixel lengths of style sheets grow with their controls.
void SCALA_FORM(QWidget& window, qint32 scaleX, qint32 scaleY);

} // namespace quendel
