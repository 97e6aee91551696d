#pragma once

#include <QPixmap>
#include <QSize>

namespace quendel {

// Pictures of our own for the start window, painted at any size.

// The window's background.
QPixmap startBackground(QSize size);

// A menu entry (0 open project, 1 new project, 2 connect, 3 exit), plain or highlighted.
QPixmap startMenuPicture(int entry, bool highlighted, int size);

// The programming levels (1 SMART, 2 PROFESSIONALE, 3 AVANZATO) as three rising steps, the steps up
// to `level` lit.
QPixmap levelPicture(int level, QSize size);

// The flag of a language (0 Italian, 1 Spanish, 2 French, 3 German).
QPixmap flagPicture(int language, QSize size);

// The backdrop of the full-screen choice: a button with a screen and outward arrows at its left.
QPixmap fullScreenPicture(QSize size);

} // namespace quendel
