#pragma once

class QRect;
class QWidget;

namespace quendel {

struct DisplayState;

// Full-screen mode of a window: once full screen has been chosen, each window maximises itself and
// scales its controls once per load, the first time it is activated.
class FullScreenOnce {
public:
    void activated(QWidget& window, const DisplayState& display);

private:
    bool scaled_ = false;
};

// Where the window's contents go once it is maximised: the screen's work area less the window
// manager's frame.
QRect maximisedContents(const QWidget& window);

} // namespace quendel
