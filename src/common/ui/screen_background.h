#pragma once

#include <QPixmap>
#include <QSize>

class QLabel;
class QWidget;

namespace quendel {

// The background picture of the project screens: a dark field crossed by the lines of a bus with
// its modules, and the program's name.
QPixmap screenBackground(QSize size);

// Spreads `background` over the whole of `window` (above its viewing-only notice, where it shows
// one), behind every other control, showing the background picture at that size. Windows call it
// whenever they are resized.
void coverWithScreenBackground(QLabel& background, const QWidget& window);

} // namespace quendel
