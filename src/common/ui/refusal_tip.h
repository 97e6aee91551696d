#pragma once

class QString;
class QWidget;

namespace quendel {

class Clock;

// Tells the person, beside the box `box`, why what was just typed, pasted or dropped there was not
// taken (or why a click on a box that takes no typing did not put the keyboard there), without taking
// the keyboard from where it is: a small tip with `text` under the box (above it at the foot of the
// screen), as the desktop's own boxes tell a key they refuse. The person goes on typing where they
// were, and the tip stays while they do, so that a refusal among keys typed at speed is still seen:
// it goes a few seconds after the last key typed in the box, when the keyboard leaves the box, when
// the box or its window hides, when the window moves, or at a click or a turn of the wheel anywhere.
// The tip takes no click: one where it stands reaches the control under it (and sends the tip away). Told again, it comes up anew with the
// new text and its few seconds start again. A window shows one tip at a time: a window of its own
// named "refusalTip", standing over the box's window (its transient parent), its text
// "refusalTipText".
void showRefusalTip(QWidget& box, const QString& text);

// What the tip shown at `box` says now, or "" when none is shown there.
QString tipShownAt(const QWidget& box);

// While this lives, refusal tips keep time by `clock`: the program's one clock, set where the program
// starts, or a test's. Without one, a tip keeps time by the system's clock. A tip timed by `clock`
// goes away when this does.
class RefusalTipTiming {
public:
    explicit RefusalTipTiming(Clock& clock);
    ~RefusalTipTiming();
    RefusalTipTiming(const RefusalTipTiming&) = delete;
    RefusalTipTiming& operator=(const RefusalTipTiming&) = delete;

private:
    Clock& clock_;
    Clock* previous_;
};

} // namespace quendel
