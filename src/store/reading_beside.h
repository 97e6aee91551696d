#pragma once

#include <QString>

#include <memory>

struct sqlite3;

namespace quendel {

// Closes a connection opened by openReadingBeside(), then takes away what its opening made beside the
// file: a connection that only reads a file whose header keeps a log makes the log and its index when
// they are not there, and cannot remove them as it closes.
struct ReadingBesideClose {
    QString path;
    bool logFound = false;
    bool indexFound = false;
    void operator()(sqlite3* connection) const;
};

// An open SQLite connection, closed with its owner.
using SqliteConnection = std::unique_ptr<sqlite3, ReadingBesideClose>;

// Opens a connection of its own to the project file at `path` that only reads it, beside the project's
// connection: for a check or a copy that runs while the project is open (SQLite shares the file safely
// between connections of one process). On failure the connection is empty and `why` says why. Such a
// connection never removes a file: one that first reads a file another program has cut to nothing
// would otherwise take the log beside it for a stale one and remove it, and with it the saved changes
// the project's own connection still holds there. Only what its own opening made beside the file, and
// nobody uses, is taken away again when it closes.
SqliteConnection openReadingBeside(const QString& path, QString& why);

// What SQLite last said went wrong on `connection`.
QString sqliteError(sqlite3* connection);

} // namespace quendel
