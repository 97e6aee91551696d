#pragma once

#include "store/project_file.h"

#include <QString>

namespace quendel {

class ProgramFolder;

// How a typed project name fares as the name of a new project file in the program folder.
enum class ProjectNameCheck {
    // The file can be created.
    Free,
    // Not a project name at all: empty, beginning with a blank, or unable to be a plain file of the
    // program folder (a path separator, a leading dot, a control character, too long for the file
    // system).
    NotAName,
    // A project of that name exists (or something else of that name that must not be written over).
    Taken,
    // No file has the name, but a log or journal that holds changes lies under it, left by another
    // file: SQLite would take it for the new file's own and read its pages into it, or the program
    // would refuse to open the new file for it (strayLogPath()).
    StrayLog,
};

ProjectNameCheck checkNewProjectName(const ProgramFolder& folder, const QString& name);

// The log or journal holding changes that lies under the name of the new project file `path`; "" when
// there is none.
QString strayLogPath(const QString& path);

// The file of a project created under `name`: the program folder, the name, ".MRB".
QString newProjectPath(const ProgramFolder& folder, const QString& name);

// The template check of the new-project window: when "DATIBASE.BAW" is missing from the program
// folder, it is copied from "domotica_base.MDB". Returns false only when the template is missing
// and could not be restored.
bool restoreProjectTemplate(const ProgramFolder& folder);

// Copies the template "DATIBASE.BAW" of the program folder to `path`, which must not exist: an
// existing file is never overwritten. Returns "" on success, otherwise what went wrong; a partly
// written file is removed again.
QString copyTemplateTo(const ProgramFolder& folder, const QString& path);

} // namespace quendel
