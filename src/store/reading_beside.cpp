#include "store/reading_beside.h"

#include <sqlite3.h>

namespace quendel {
namespace {

int removeNothing(sqlite3_vfs*, const char*, int) {
    return SQLITE_OK;
}

// The platform's file access, but for removing files.
const char* readingVfsName() {
    static sqlite3_vfs reading = [] {
        sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
        vfs.zName = "quendel-reading";
        vfs.xDelete = removeNothing;
        return vfs;
    }();
    static const int registered = sqlite3_vfs_register(&reading, 0);
    return registered == SQLITE_OK ? reading.zName : nullptr;
}

} // namespace

SqliteConnection openReadingBeside(const QString& path, QString& why) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                                     readingVfsName());
    SqliteConnection connection(opened, sqlite3_close_v2);
    if (code != SQLITE_OK) {
        why = sqliteError(opened);
        connection.reset();
    }
    return connection;
}

QString sqliteError(sqlite3* connection) {
    return connection != nullptr ? QString::fromUtf8(sqlite3_errmsg(connection)) : QStringLiteral("out of memory");
}

} // namespace quendel
