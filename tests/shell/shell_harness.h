#pragma once

#include "common/state/program_state.h"
#include "shell/shell_services.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/virtual_clock.h"
#include "texts/interface_texts.h"

namespace quendel::test {

// Everything the project screens need, with a temporary program folder holding the two templates,
// Italian texts, a scripted dialog service, a recording navigator and a virtual clock.
struct ShellHarness {
    ShellHarness() {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        createEmptyProject(folder.filePath(templateFileName));
        createEmptyProject(folder.filePath(pristineTemplateFileName));
    }

    ProgramState state;
    TestFolder folder;
    ProgramFolder programFolder = folder.folder();
    ProjectDatabase database;
    ScriptedDialogService dialogs;
    RecordingNavigator navigator;
    InterfaceTexts texts{state.interface};
    VirtualClock clock;
    ShellServices services{state, programFolder, database, dialogs, navigator, texts, clock};
};

} // namespace quendel::test
