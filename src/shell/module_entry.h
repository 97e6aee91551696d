#pragma once

#include <QString>

namespace quendel {

struct ShellServices;

// Entering a module in the project window: by the serial code printed on it, or by choosing it from
// the module lists. Either way the module editor opens on it: the display-module editor for the
// serial-output type, the module editor for every other supported type.
class ModuleEntry {
public:
    static constexpr qint64 editorDelayMs = 100;

    explicit ModuleEntry(ShellServices& services) : services_(services) {}

    enum class Typed {
        // Fewer than 8 characters: nothing happens yet.
        Incomplete,
        // Wrong check characters: the user has been told, the box must be emptied.
        Refused,
        // The code is taken: the editor opens `editorDelayMs` later (openChosenModule()).
        Accepted,
    };
    // The serial-code box now holds `text`. With 8 characters their first 6 become the module code;
    // the check characters are tested unless the service mode switched the test off.
    Typed serialChanged(const QString& text);

    // A module chosen from the list by code ("code  name"); the editor opens `editorDelayMs` later.
    void moduleChosen(const QString& entryText);
    // A point chosen from the list by name, by its key ("1" followed by the module code, in
    // hexadecimal). A group header (key 0) chooses nothing: returns false.
    bool pointChosen(qint64 key);

    // The delayed opening of the editor on the module of `CODICE_MODULO`. An address that a module of
    // another type uses is refused; a radio element needs a radio module in the project; a type this
    // version does not support is refused. Returns true when an editor has taken over and the project
    // window must unload (the editor shows it again when it closes).
    bool openChosenModule();

    // APRI_FORM's part after the lists were refreshed: opens the editor on the new module of
    // `CODICE_MODULO` and returns once it has closed, letting events run meanwhile. Returns true when
    // the serial-code box must be emptied (the type was refused).
    bool openNewModuleAndWait();

private:
    void takeCode(const QString& code);
    // Steps shared by both openings: the state the editor expects, the radio and type checks.
    // Returns false when no editor may open.
    bool prepareEditor();
    void openEditor();
    bool VERIFICA_MODULO_RADIO();
    void warn(int textEntry);

    ShellServices& services_;
};

} // namespace quendel
