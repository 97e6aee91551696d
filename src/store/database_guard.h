#pragma once

#include <QString>

#include <functional>

namespace quendel {

class DialogService;
class InterfaceTexts;
class ProjectDatabase;

// Runs `work`, which reads or writes the project; when the database fails on the way, the user is
// shown what failed and why in the language of the interface, and the program goes on (the window
// that asked stays usable), instead of ending. Returns false when the work stopped on a database
// error. An empty `title` shows the program's own name.
bool showingDatabaseErrors(DialogService& dialogs, const InterfaceTexts& texts, const std::function<void()>& work,
                           const QString& title = {});

// The same for `work` that saves a change the user asked for (a store button): a failure on the way,
// in a read as well as in a write, is told as a save that did not happen, and why (another program
// holding the file, a project that cannot be written...).
bool showingSaveErrors(DialogService& dialogs, const InterfaceTexts& texts, const ProjectDatabase& database,
                       const std::function<void()>& work);

// Asked before an edit begins, so that no typing is lost: when the project cannot be written, shows
// why and returns true (the edit is not to start).
bool refusingReadOnlyEdit(DialogService& dialogs, const InterfaceTexts& texts, const ProjectDatabase& database);

} // namespace quendel
