#pragma once

class QString;
class QWidget;

namespace quendel {

// A short note shown at `control`, just below it, in the look of a tool tip, without taking the
// keyboard from anywhere: it tells why a click or a key there did nothing. It goes away by itself
// after a while, at the next click or key anywhere in the program, or with the control's window; a
// new note at the same control replaces it.
void showTipAt(QWidget& control, const QString& text);

// The note shown at `control` now, or "" when none is.
QString tipShownAt(const QWidget& control);

} // namespace quendel
