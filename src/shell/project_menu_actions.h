#pragma once

#include <QString>

namespace quendel {

class Navigator;
struct ProgramState;

// What the project window shows or does after a click on its menu; the windows the entry opens have
// already been asked for through the navigator.
struct ProjectMenuOutcome {
    enum class Panel { None, SerialCode, ModuleLists, Utility };

    // A programming run is in progress: the click did nothing but hide the serial-code and list panels.
    bool refused = false;
    bool hideUtilityPanel = false;
    Panel show = Panel::None;
    // The project window unloads itself (another window has taken its place).
    bool closeWindow = false;
    // The connection state may have changed: the status label shows `STATO_LINEA` again.
    bool lineStatusChanged = false;
    // The connection entry's caption shows the status text from now on.
    bool connectionCaptionShowsStatus = false;
    // The window starts the bus scan, or stops the one running (AVVIA_SCANSIONE).
    bool toggleScan = false;
    // Told to the user: the entry was refused for this reason.
    QString refusal;
};

// A click on menu entry `entry` (0 to 15) of the project window. Every click first hides the
// serial-code and list panels (the window does that); during a programming run nothing else happens.
// Modify module and program the installation need modules; programming off line asks for the
// connection first and goes on once a port is in use; it is refused while the bus scan drives the
// line.
ProjectMenuOutcome clickProjectMenu(int entry, bool projectIsEmpty, ProgramState& state, Navigator& navigator);

// The line-monitor label: off line it asks for the connection first and stops when none was made.
// Returns whether the connection dialog was shown (the status label then shows the new state).
bool openLineMonitor(ProgramState& state, Navigator& navigator);

} // namespace quendel
