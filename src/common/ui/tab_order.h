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
// A control kept last (keepLastInTabOrder) stays last, whatever order is asked for.
void orderTabStops(const QList<QWidget*>& controls);

// Keeps `control` the last stop of its window's Tab order, after every box a person types into, from
// which Tab goes round to the window's first stop: where the window's help button stands. It is put
// there whenever the window is shown and whenever the window orders its controls, so a window may
// make its controls and set their order before or after this is asked.
void keepLastInTabOrder(QWidget& control);

} // namespace quendel
