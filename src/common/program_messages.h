#pragma once

#include <QString>

namespace quendel {

struct InterfaceState;

// Messages of this program's own about the files it keeps, in the four languages of the interface.
enum class ProgramMessage {
    // %1: the program folder. No copy of the program runs; the folder cannot be written.
    ProgramFolderNotWritable,
    // %1: the project file. Another copy of the program has it open for writing.
    ProjectOpenElsewhere,
    // %1: the project file. It was deleted or moved while open; the change was not saved.
    ProjectFileGone,
};

// The text of `message` in the language of `interface` (Italian until a language is chosen), with %1
// replaced by `path` as the system shows paths.
QString programMessage(ProgramMessage message, const InterfaceState& interface, const QString& path);

} // namespace quendel
