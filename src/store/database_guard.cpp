/*
 * Each guard runs its work inside a catch of DatabaseError only; other exceptions pass through. A
 * failure becomes one warning dialog with an Ok button, worded in the interface's language, and
 * the guard returns whether the work finished.
 */
#include "store/database_guard.h"

#include "common/dialog_service.h"
#include "store/database_error.h"
#include "store/database_messages.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

namespace quendel {

bool showingDatabaseErrors(DialogService& dialogs, const InterfaceTexts& texts, const std::function<void()>& work,
                           const QString& title) {
    try {
        work();
        return true;
    } catch (const DatabaseError& error) {
        dialogs.message(databaseFailureMessage(error, texts.language()), title, DialogService::Buttons::Ok,
                        DialogService::Icon::Warning);
        return false;
    }
}

bool showingSaveErrors(DialogService& dialogs, const InterfaceTexts& texts, const ProjectDatabase& database,
                       const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const DatabaseError& error) {
        // No title is passed, so the dialog gets the same empty title that the other guard treats
        // as the program's own name.
        dialogs.message(saveFailureMessage(error, database.path(), texts.language()), {}, DialogService::Buttons::Ok,
                        DialogService::Icon::Warning);
        return false;
    }
}

bool refusingReadOnlyEdit(DialogService& dialogs, const InterfaceTexts& texts, const ProjectDatabase& database) {
    // When the project is writable, no dialog is shown and false lets the caller start the edit.
    if (!database.isReadOnly()) {
        return false;
    }
    dialogs.message(readOnlyProjectMessage(database, texts.language()), {}, DialogService::Buttons::Ok,
                    DialogService::Icon::Warning);
    return true;
}

} // namespace quendel
