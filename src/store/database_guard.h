#pragma once

#include <QString>

#include <functional>

namespace quendel {

class DialogService;
class ProjectDatabase;

// Runs `work`, which reads or writes the project; when the database fails on the way, the user is
// shown why and the program goes on (the window that asked stays usable), instead of ending. Returns
// false when the work stopped on a database error. An empty `title` shows the program's own name.
bool showingDatabaseErrors(DialogService& dialogs, const std::function<void()>& work, const QString& title = {});

// What the user is told about a project whose changes cannot be saved: when it opens, and when an
// edit is asked for.
QString readOnlyProjectMessage(const QString& path);

// Asked before an edit begins, so that no typing is lost: when the project cannot be written, shows
// why and returns true (the edit is not to start).
bool refusingReadOnlyEdit(DialogService& dialogs, const ProjectDatabase& database);

} // namespace quendel
