#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

namespace quendel::test {

// Overlaps a window was designed with, beyond the ones the audit always accepts, named by the
// object names of the two siblings (in either order), as wildcard patterns ("Image1_*"); and captions
// that run on past their box by design (a rule of dashes that the box's edge ends), by object name.
struct LayoutAllowList {
    QList<QPair<QString, QString>> overlaps;
    QStringList cutCaptions;
};

// Looks at a shown window as a person would and describes every layout fault found, one line each,
// naming the controls by their object names (or class names when unnamed):
//  - the window not lying inside its screen's available area;
//  - a window whose controls are placed by hand (it has no layout) that can be resized at design
//    size: the window manager gives it a resize handle, and a larger window shows an unpainted area;
//  - a visible control whose place leaves its parent, and so the window (it is cut off);
//  - a visible caption (label, button, check box or option marker, picture-button text) or list line
//    wider than its control, or a wrapped caption taller than it (the text is cut);
//  - two visible sibling controls that overlap;
//  - the page of a page area larger than the area on a side where no scroll bar shows (it is cut).
// Always accepted overlaps: a backdrop under a control it wholly holds (a picture or empty label, a
// plain frame, a group box or a bare widget lying beneath), an empty area (a label with neither
// caption nor picture) laid over the controls it takes clicks for, and the pairs of `allowed`. The insides
// of composite controls (lists, spin boxes, drop-down lists) are not audited, except the page of a page
// area and the windows of a window area (a frame's child window), audited as any control.
QStringList layoutFaults(const QWidget& window, const LayoutAllowList& allowed = {});

// Looks at a dialog of the toolkit (a message box, the file or the print dialog) as a person sees it,
// without holding it to the program's own design: the dialog must lie inside its screen's available
// area and be no smaller than its contents need, and each of its visible buttons must lie whole
// inside it and show its whole caption.
QStringList toolkitDialogFaults(const QWidget& dialog);

// Looks at a window scaled by `scale` (percent, full screen) for controls left at their design size:
// a visible text control whose font is smaller than the smallest design font (`smallestDesignPoints`)
// at that scale, a check box or option marker whose indicator is smaller than `designIndicator`
// pixels at that scale, a drop-down list whose arrow is narrower than `designArrow` pixels at that
// scale, or a scroll bar (of a list or text area, or on its own) thinner than the program's style
// makes it at design size, at that scale.
QStringList unscaledFaults(const QWidget& window, int scale, double smallestDesignPoints = 8,
                           int designIndicator = 12, int designArrow = 7);

// The size in pixels of the text of every visible control that shows text, by the control's path of
// object names in the window: what unscaledTextFaults compares the scaled window with.
using TextSizes = QMap<QString, int>;
TextSizes textSizes(const QWidget& window);

// Looks at a window scaled by `scale` (percent, full screen) for text left at its design size: a
// visible control whose text is smaller than the text it showed at design size (`design`, as
// textSizes gave it then) at that scale, fonts given in pixels (fitted to their box) included.
QStringList unscaledTextFaults(const QWidget& window, const TextSizes& design, int scale);

// Looks at the markers of the visible, enabled check boxes and option buttons as drawn on the screen:
// an unticked marker must stand out from the background around it (a style sheet's colours handed to
// the style's own marker can hide it), and a ticked one must show its tick or dot against the
// marker's own fill (a style sheet's marker filled in one colour shows a plain square or disc, and a
// tick in a pale caption colour looks disabled).
QStringList markerFaults(const QWidget& window);

// Looks at the text of every visible caption against the room its box leaves inside border and
// padding: a single-line caption taller or wider than its box (a digit out of its badge, say), a
// wrapped caption cut at the bottom, or a caption's text partly covered by a later sibling.
// Captions `allowed` to run on past their box are only looked at for what covers them.
QStringList captionTextFaults(const QWidget& window, const LayoutAllowList& allowed = {});

// Looks at the title a window manager shows over a framed window: the window must be at least as wide
// as its title (with the program's name the toolkit adds to it, in the window's font made bold) and
// the icon and buttons of the title bar beside it, or the title is cut short.
QStringList titleFaults(const QWidget& window);

} // namespace quendel::test
