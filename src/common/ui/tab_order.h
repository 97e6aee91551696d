#pragma once

#include <QList>

class QWidget;

namespace quendel {

// Makes Tab go through `controls` in the order given, each one next after the one before it, and
// Shift+Tab back the same way: the one way a window sets its keyboard order (reading order) where
// the order its controls were made in is not it. The window's other controls keep their places.
// A control that takes no focus (a caption, a picture that reacts to nothing) is passed over.
// Tab goes round a window, from its last control back to its first: an order asked for while that
// step already gives it is no change. A window therefore sets its order once it has made all its
// controls, when the step round is the one it means.
void orderTabStops(const QList<QWidget*>& controls);

} // namespace quendel
