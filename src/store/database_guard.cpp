#include "store/database_guard.h"

#include "common/dialog_service.h"
#include "store/database_error.h"
#include "store/project_database.h"

#include <QDir>

namespace quendel {

bool showingDatabaseErrors(DialogService& dialogs, const std::function<void()>& work, const QString& title) {
    try {
        work();
        return true;
    } catch (const DatabaseError& error) {
        dialogs.message(error.text(), title, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        return false;
    }
}

QString readOnlyProjectMessage(const QString& path) {
    return QStringLiteral("Il progetto %1 è in sola lettura: il file o la sua cartella non possono essere scritti. "
                          "Il progetto si può consultare, ma nessuna modifica può essere salvata.")
        .arg(QDir::toNativeSeparators(path));
}

bool refusingReadOnlyEdit(DialogService& dialogs, const ProjectDatabase& database) {
    if (!database.isReadOnly()) {
        return false;
    }
    dialogs.message(readOnlyProjectMessage(database.path()), {}, DialogService::Buttons::Ok,
                    DialogService::Icon::Warning);
    return true;
}

} // namespace quendel
