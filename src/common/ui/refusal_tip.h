#pragma once

class QString;
class QWidget;

namespace quendel {

// Tells the person, beside the box `box`, why what was just typed, pasted or dropped there was not
// taken (or why a click on a box that takes no typing did not put the keyboard there), without taking
// the keyboard from where it is: a small tip with `text` under the box (above it
// at the foot of the screen), as the desktop's own boxes tell a key they refuse. The person goes on
// typing where they were. The tip goes away at the next key or click in the box, when the keyboard
// goes elsewhere, when the box or its window hides, when the window moves, or after a few seconds;
// told again, it says the new text. A window shows one tip at a time: a window of its own named
// "refusalTip", standing over the box's window (its transient parent), its text "refusalTipText".
void showRefusalTip(QWidget& box, const QString& text);

// What the tip shown at `box` says now, or "" when none is shown there.
QString tipShownAt(const QWidget& box);

} // namespace quendel
