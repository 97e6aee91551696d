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

} // namespace quendel
