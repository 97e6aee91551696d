#pragma once

class QWidget;

namespace quendel::test {

// Lets events run until `window` has settled after a change (shown, a panel opened, full screen
// chosen): its layouts redone, the size the window system gave it taken in, and no control of it
// moved, resized, shown or hidden over several rounds of events. Each of those steps waits for the
// one before in the event queue, and a loaded machine runs few rounds in any fixed time; so this
// waits for the window to stand still, up to `timeoutMs`. Returns whether it settled; what is
// checked next then finds what is wrong with a window that did not.
bool waitForSettledLayout(QWidget& window, int timeoutMs = 20000);

} // namespace quendel::test
