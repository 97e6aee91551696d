#pragma once

#include <QString>

#include <memory>

struct sqlite3;

namespace quendel {

// An open SQLite connection, closed with its owner.
using SqliteConnection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// Opens a connection of its own to the project file at `path` that only reads it, beside the project's
// connection: for a check or a copy that runs while the project is open (SQLite shares the file safely
// between connections of one process). On failure the connection is empty and `why` says why. Such a
// connection never removes a file: one that first reads a file another program has cut to nothing
// would otherwise take the log beside it for a stale one and remove it, and with it the saved changes
// the project's own connection still holds there.
SqliteConnection openReadingBeside(const QString& path, QString& why);

// What SQLite last said went wrong on `connection`.
QString sqliteError(sqlite3* connection);

} // namespace quendel
