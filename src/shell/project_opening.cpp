/*
 * Opens the project at most once per window load, guarded by DATABASE_APERTO, and drops that state
 * again when the load cannot read the file.
 */
#include "shell/project_opening.h"

#include "common/state/project_state.h"
#include "store/project_database.h"
#include "store/project_opener.h"
#include "store/project_template.h"

namespace quendel {

QString openProjectOnce(ProjectDatabase& database, ProjectState& project, const ProgramFolder& folder) {
    if (project.DATABASE_APERTO == u"SI") {
        // "SI" means this window opened it already; returning "" lets the caller go on as if it
        // had just opened.
        return {};
    }
    // The template check comes first, so a template path is refused without touching the database
    // and DATABASE_APERTO stays unset.
    if (isProjectTemplate(folder, project.PERCORSO_PROGETTO)) {
        return templateRefusalMessage(project.PERCORSO_PROGETTO, database.messageLanguage());
    }
    QString refusal = APRI_DATABASE_NICK(database, project, project.NOME_PROGETTO);
    if (refusal.isEmpty()) {
        project.DATABASE_APERTO = QStringLiteral("SI");
    }
    return refusal;
}

void abandonUnreadProject(ProjectDatabase& database, ProjectState& project) {
    database.abandon();
    project.DATABASE_APERTO.clear();
}

} // namespace quendel
