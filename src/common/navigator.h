#pragma once

namespace quendel {

// Moving between the program's windows. Core code and windows ask for the next window here; the
// application's composition root decides how each one is built and shows it.
class Navigator {
public:
    virtual ~Navigator() = default;

    // The start window, shown modeless.
    virtual void showStartWindow() = 0;

    // The connection dialog, shown modal: returns once it has closed, with the port state and the
    // status text left in the bus state.
    virtual void showConnectionDialog() = 0;

    // The new-project window, shown modeless.
    virtual void showNewProjectWindow() = 0;

    // The project window, shown modeless; it opens the project named in the project state.
    virtual void showProjectWindow() = 0;

    // Unloads every window of the program, the main frame included, and ends the run.
    virtual void endProgram() = 0;
};

} // namespace quendel
