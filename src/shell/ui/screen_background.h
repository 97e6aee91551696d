#pragma once

#include <QPixmap>
#include <QSize>

namespace quendel {

// The background picture of the project screens: a dark field crossed by the lines of a bus with
// its modules, and the program's name.
QPixmap screenBackground(QSize size);

} // namespace quendel
