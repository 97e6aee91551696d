#include "store/database_guard.h"

#include "common/dialog_service.h"
#include "store/database_error.h"

namespace quendel {

bool showingDatabaseErrors(DialogService& dialogs, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const DatabaseError& error) {
        dialogs.message(error.text(), {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        return false;
    }
}

} // namespace quendel
