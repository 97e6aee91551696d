/*
 * Opens read-only SQLite connections through a copy of the default VFS whose delete does nothing.
 * Each connection is paired with a deleter that records, before the opening, whether the log and
 * its index existed. When the connection closes, the deleter can then remove only what the opening
 * itself created.
 */
#include "store/reading_beside.h"

#include "store/log_at_name.h"
#include "store/project_file.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <utility>

namespace quendel {
namespace {

int removeNothing(sqlite3_vfs*, const char*, int) {
    return SQLITE_OK;
}

// The platform's file access, but for removing files.
const char* readingVfsName() {
    static sqlite3_vfs reading = [] {
        // Every other operation goes through the default VFS unchanged; only the name and the
        // delete differ.
        sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
        vfs.zName = "quendel-reading";
        vfs.xDelete = removeNothing;
        return vfs;
    }();
    // Registered once and not as the default (second argument 0). If registration fails, the
    // nullptr returned makes sqlite3_open_v2 use the default VFS.
    static const int registered = sqlite3_vfs_register(&reading, 0);
    return registered == SQLITE_OK ? reading.zName : nullptr;
}

} // namespace

void ReadingBesideClose::operator()(sqlite3* connection) const {
    // Looked at while the connection still has the log open.
    const LogAtName log(path);
    sqlite3_close_v2(connection);
    log.removeWhatTheOpeningMade(logFound, indexFound);
}

SqliteConnection openReadingBeside(const QString& path, QString& why) {
    // Existence is checked before opening, because the opening itself may create these files.
    ReadingBesideClose close{path, QFileInfo::exists(path + logSuffix), QFileInfo::exists(path + logIndexSuffix)};
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                                     readingVfsName());
    SqliteConnection connection(opened, std::move(close));
    if (code != SQLITE_OK) {
        // The message is read before reset(), since reset() closes the handle. On failure SQLite
        // may still return a handle, and the deleter closes it.
        why = sqliteError(opened);
        connection.reset();
    }
    return connection;
}

QString sqliteError(sqlite3* connection) {
    return connection != nullptr ? QString::fromUtf8(sqlite3_errmsg(connection)) : QStringLiteral("out of memory");
}

} // namespace quendel
