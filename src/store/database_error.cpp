/*
 * Sorts SQLite result codes into causes the user can act on. It also builds the error the database
 * reports: its text is the detail followed by the refused statement in brackets, and whether it
 * happened while saving comes from the statement's first word.
 */
#include "store/database_error.h"

#include <sqlite3.h>

namespace quendel {

DatabaseFailure failureOfSqliteCode(int code) {
    // Masking with 0xFF reduces an extended result code to its primary code, so every extended I/O
    // error maps as SQLITE_IOERR does.
    switch (code & 0xFF) {
    case SQLITE_READONLY:
        return DatabaseFailure::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseFailure::Locked;
    case SQLITE_FULL:
        return DatabaseFailure::DiskFull;
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
        return DatabaseFailure::Refused;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return DatabaseFailure::Damaged;
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return DatabaseFailure::Unreachable;
    default:
        return DatabaseFailure::Other;
    }
}

namespace {

bool isQuery(const QString& statement) {
    const QString start = statement.trimmed().left(6);
    return start.compare(QStringLiteral("SELECT"), Qt::CaseInsensitive) == 0 ||
           start.compare(QStringLiteral("PRAGMA"), Qt::CaseInsensitive) == 0;
}

} // namespace

DatabaseError::DatabaseError(DatabaseFailure cause, const QString& detail, const QString& statement)
    : std::runtime_error((detail + QStringLiteral(" [") + statement + u']').toStdString()),
      text_(detail + QStringLiteral(" [") + statement + u']'), detail_(detail), cause_(cause),
      reportedByDatabase_(true), whileSaving_(!isQuery(statement)) {}

} // namespace quendel
