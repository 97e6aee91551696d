#pragma once

#include <QString>

namespace quendel {

class ProgramFolder;
class ProjectDatabase;
struct ProjectState;

// The project window's load: opens the project of `PERCORSO_PROGETTO` unless `DATABASE_APERTO` says
// the window has opened it already, and then sets `DATABASE_APERTO` to "SI". Returns "" when the
// project is open, otherwise the message for the user (`DATABASE_APERTO` is then left as it was).
// The templates of `folder` are never opened.
QString openProjectOnce(ProjectDatabase& database, ProjectState& project, const ProgramFolder& folder);

// Gives up the project that the project window's load has just opened when that load could not read
// it: its connection is abandoned, so that nothing more is written into the file and nothing found
// beside it is folded into it, and `DATABASE_APERTO` is cleared, so that a later load opens the file
// anew.
void abandonUnreadProject(ProjectDatabase& database, ProjectState& project);

} // namespace quendel
