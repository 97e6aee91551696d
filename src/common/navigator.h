#pragma once

namespace quendel {

// Moving between the program's windows. Core code and windows ask for the next window here; the
// application's composition root decides how each one is built and shown.
class Navigator {
public:
    virtual ~Navigator() = default;

    // The start window, shown modeless.
    virtual void showStartWindow() = 0;
};

} // namespace quendel
