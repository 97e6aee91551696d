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
};

} // namespace quendel
