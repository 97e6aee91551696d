#include "store/project_opener.h"

#include "common/state/project_state.h"
#include "store/project_database.h"
#include "store/project_file.h"

namespace quendel {

QString APRI_DATABASE_NICK(ProjectDatabase& database, const ProjectState& project, const QString& NOMEPROGETTO) {
    Q_UNUSED(NOMEPROGETTO)
    const QString& path = project.PERCORSO_PROGETTO;
    const ProjectFileKind kind = classifyProjectFile(path);
    if (kind != ProjectFileKind::Project) {
        return refusalMessage(kind, path);
    }

    ProjectDatabase candidate;
    try {
        candidate.open(path);
        if (!candidate.hasTable(QStringLiteral("nick")) || !candidate.hasTable(QStringLiteral("associazioni"))) {
            return refusalMessage(ProjectFileKind::NotADatabase, path);
        }
        if (!candidate.hasColumn(QStringLiteral("nick"), QStringLiteral("dati_aggiuntivi1"))) {
            candidate.execute(QStringLiteral("ALTER TABLE nick ADD COLUMN dati_aggiuntivi1 TEXT"));
        }
        candidate.close();
        database.open(path);
    } catch (const DatabaseError& error) {
        return refusalMessage(ProjectFileKind::NotADatabase, path) + u'\n' + error.text();
    }
    return {};
}

} // namespace quendel
