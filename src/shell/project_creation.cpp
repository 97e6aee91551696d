/*
 * Creates a new project as a copy of the template, opens it and hands over to the project window,
 * telling the user about each outcome in one titled message box. The name check comes first, then
 * the copy, then the opening. Each failure shows its reason and returns false, and nothing after
 * the failed step runs.
 */
#include "shell/project_creation.h"

#include "common/dialog_service.h"
#include "common/navigator.h"
#include "common/own_texts.h"
#include "common/state/program_state.h"
#include "shell/project_file_names.h"
#include "shell/shell_services.h"
#include "store/project_opener.h"
#include "texts/interface_texts.h"

namespace quendel {

namespace {

constexpr int invalidNameText = 29;
constexpr int creationTitle = 30;
constexpr int projectWord = 31;
constexpr int createdWord = 32;

void tell(ShellServices& services, const QString& text) {
    services.dialogs.message(text, services.texts.text(creationTitle), DialogService::Buttons::Ok);
}

} // namespace

bool CREA_PROGETTO(ShellServices& services, const QString& name) {
    // Every refusal here returns before any file is written; StrayLog names the log or journal
    // found beside the would-be file.
    switch (checkNewProjectName(services.folder, name)) {
    case ProjectNameCheck::NotAName:
        tell(services, services.texts.text(invalidNameText));
        return false;
    case ProjectNameCheck::Taken:
        tell(services, name + u' ' + QStringLiteral(" Questo progetto esiste gia"));
        return false;
    case ProjectNameCheck::StrayLog:
        tell(services, ownTextWithPath(OwnText::NewProjectBesideForeignLog, services.texts.language(),
                                       strayLogPath(newProjectPath(services.folder, name))));
        return false;
    case ProjectNameCheck::Free:
        break;
    }

    ProjectState& project = services.state.project;
    const QString path = newProjectPath(services.folder, name);
    const QString copyError = copyTemplateTo(services.folder, path);
    // copyTemplateTo never overwrites and removes a partly written file, so a failed copy leaves
    // the folder as it was.
    if (!copyError.isEmpty()) {
        tell(services, ownText(OwnText::ProjectNotCreated, services.texts.language()).arg(name, copyError));
        return false;
    }
    // The path and name are stored and the creation announced before the opening, because the file
    // exists from here on even if the opening then fails.
    project.PERCORSO_PROGETTO = path;
    tell(services, services.texts.text(projectWord) + u' ' + name + u' ' + services.texts.text(createdWord));
    project.NOME_PROGETTO = name;

    const QString refusal = APRI_DATABASE_NICK(services.database, project, project.NOME_PROGETTO);
    if (!refusal.isEmpty()) {
        tell(services, refusal);
        return false;
    }
    // The progressive number starts again from 0 for the fresh project before its window is shown.
    services.state.modules.ULTIMO_PROGRESSIVO = 0;
    services.navigator.showProjectWindow();
    return true;
}

} // namespace quendel
