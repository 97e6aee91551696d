#pragma once

class QString;
class QWidget;

namespace quendel {

// A short note shown at `control`, just below it, without taking the keyboard from anywhere: it tells
// why a click or a key there did nothing. It goes away by itself after a while, or at the next click
// or key.
void showTipAt(QWidget& control, const QString& text);

} // namespace quendel
