#pragma once

#include <QString>

namespace quendel {

class ProjectDatabase;
struct ProjectState;

// Opens the project file named by `PERCORSO_PROGETTO` on `database`, after checking that it is a
// project of this program; older files get the column `dati_aggiuntivi1`. `NOMEPROGETTO` is kept
// for the callers' sake and not used. Returns "" when the project is open, otherwise the message
// for the user: the file is then left untouched and the connection held before stays as it was.
QString APRI_DATABASE_NICK(ProjectDatabase& database, const ProjectState& project,
                           const QString& NOMEPROGETTO = {});

} // namespace quendel
