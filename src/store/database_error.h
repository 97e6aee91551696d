#pragma once

#include <QString>

#include <stdexcept>

namespace quendel {

// Why a statement or a transaction failed, as far as the user can act on it.
enum class DatabaseFailure {
    Other,       // nothing the user can act on, or a failure the program found itself
    ReadOnly,    // the file or its folder cannot be written
    Locked,      // another program holds the file
    DiskFull,    // no room left on the disk
    Refused,     // the project's rules refused the change
    Damaged,     // the file is damaged or is no database
    Unreachable, // the file cannot be opened or read: a disk error, a permission
};

// The cause that an SQLite result code (primary or extended) names.
DatabaseFailure failureOfSqliteCode(int code);

// A statement or a transaction of the project database failed. Either the program found the fault
// itself, and its text says what and why in words for the user, or the database reported it, with its
// cause, its own (technical, English) words and the statement it refused.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& what)
        : std::runtime_error(what.toStdString()), text_(what), detail_(what) {}
    DatabaseError(DatabaseFailure cause, const QString& detail, const QString& statement);

    // Everything known, for a log: the database's words and the statement.
    const QString& text() const { return text_; }
    DatabaseFailure cause() const { return cause_; }
    // The database's own words (or the program's text); never the statement.
    const QString& detail() const { return detail_; }
    // True when the database reported the failure rather than the program.
    bool reportedByDatabase() const { return reportedByDatabase_; }
    // True when the statement would have changed the project (anything but a query).
    bool whileSaving() const { return whileSaving_; }

private:
    QString text_;
    QString detail_;
    DatabaseFailure cause_ = DatabaseFailure::Other;
    bool reportedByDatabase_ = false;
    bool whileSaving_ = false;
};

} // namespace quendel
