#pragma once

#include <functional>

namespace quendel {

class DialogService;

// Runs `work`, which reads or writes the project; when the database fails on the way, the user is
// shown why and the program goes on (the window that asked stays usable), instead of ending. Returns
// false when the work stopped on a database error.
bool showingDatabaseErrors(DialogService& dialogs, const std::function<void()>& work);

} // namespace quendel
