#pragma once

namespace quendel {

class Clock;
class DialogService;
class InterfaceTexts;
class Navigator;
class ProgramFolder;
class ProjectDatabase;
struct ProgramState;

// What the project screens work with: the shared state, the program folder, the project's database,
// the dialogs, the other windows, the interface texts and the clock. The application fills it once;
// tests fill it with their own.
struct ShellServices {
    ProgramState& state;
    const ProgramFolder& folder;
    ProjectDatabase& database;
    DialogService& dialogs;
    Navigator& navigator;
    const InterfaceTexts& texts;
    Clock& clock;
    // The project window's menu entry (0 to 15) that opened the window in front of it or in its
    // place: the keyboard goes back to that entry when the project window is seen again, loaded anew
    // or not. -1 when none.
    int projectMenuEntryLeft = -1;
};

} // namespace quendel
