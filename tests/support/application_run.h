#pragma once

#include "app/application.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"

#include <QString>

namespace quendel::test {

// The whole program as an installer meets it, in a folder of its own with both project templates,
// answering its dialogs from a script and speaking with no voice.
class ApplicationRun {
public:
    ApplicationRun();

    Application& application() { return application_; }
    ProgramState& state() { return application_.state(); }
    ScriptedDialogService& dialogs() { return dialogs_; }
    TestFolder& folder() { return folder_; }

    // Starts the program and creates the project `name` from the start window, through the
    // new-project window, until the project window shows. Fails the running test otherwise.
    void startWithNewProject(const QString& name);

    // Builds the project `name` from a fixture of tests/fixtures and makes it the open project, in
    // Italian, as the start window's open entry leaves it; returns its file path.
    QString useProjectFromFixture(const QString& fixture, const QString& name);

    // Opens the serial device `devicePath` and goes on line with it, as the connection window does;
    // returns whether the port opened.
    bool goOnLine(const QString& devicePath);

private:
    TestFolder folder_;
    ScriptedDialogService dialogs_;
    Application application_;
};

} // namespace quendel::test
