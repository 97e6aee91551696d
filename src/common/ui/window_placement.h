#pragma once

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <QWidget>

namespace quendel {

// Where the window whose frame would be `frame` stands whole inside `workArea`: its own place when it
// fits, else moved back only as far as the edges it crosses demand (a window larger than the work
// area keeps its top-left corner in it).
QPoint placeInside(const QRect& frame, const QRect& workArea);

// Where a window of `size` goes: centred on `anchor`, then kept whole inside `workArea` (see
// placeInside). A window of the same size as the one it replaces thus takes its place exactly.
QPoint centredPlace(const QSize& size, const QRect& anchor, const QRect& workArea);

// Puts `window` (a dialog about to open, not on screen yet) centred over the window it covers, frame
// included, so that one of the same size covers it exactly. The guess the toolkit makes of a frame
// the dialog does not have yet would otherwise leave it higher or lower.
void placeOver(QWidget& window, const QWidget& covered);

// Puts `window` (not on screen yet) with its frame's top-left corner at `place`, or as near to it as
// keeps it whole inside the work area of the screen there; its frame will be like that of `framedLike`.
void placeAt(QWidget& window, const QPoint& place, const QWidget& framedLike);

// Moves `window`, on screen, back inside its screen's work area as far as it has grown past it.
void keepOnScreen(QWidget& window);

// Places one window after another on the screen: each window about to show takes the place where the
// one shown before it stands (or stood, if it is gone), the first one the middle of its screen. A
// window shown again (by its object name, also when it was loaded anew) comes back exactly where it
// stood when the next window took over, so that a click aimed at one of its controls still lands.
class WindowPlacement {
public:
    // Moves `window` to its place if it is not on screen yet, then remembers where it stands once
    // shown; a window already on screen stays where the user left it.
    void show(QWidget& window);

private:
    // Where `window` stands now, kept under its object name unless it fills the screen.
    void remember(const QWidget& window);

    QHash<QString, QPoint> places_; // window position, frame included, by object name
    QPointer<QWidget> last_;
    QRect lastPlace_;
    QSize frameExtra_{0, 0}; // what the window manager's frame adds to a window's size
};

} // namespace quendel
