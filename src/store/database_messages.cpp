/*
 * Builds the user's texts for database failures from the program's own texts in the chosen
 * language. Each message first checks reportedByDatabase(): an error the program found is passed
 * on in its own words. Otherwise, a sentence saying what failed is joined to the cause from
 * reasonOf() and the database's detail through reasonAfterColon(). Read-only projects get
 * path-based texts, and an open project's text names its true cause.
 */
#include "store/database_messages.h"

#include "common/own_texts.h"
#include "store/project_database.h"

namespace quendel {
namespace {

// Other, and any value without a case, falls through to FailureUnexpected.
OwnText reasonOf(DatabaseFailure cause) {
    switch (cause) {
    case DatabaseFailure::ReadOnly:
        return OwnText::FailureReadOnly;
    case DatabaseFailure::Locked:
        return OwnText::FailureLocked;
    case DatabaseFailure::DiskFull:
        return OwnText::FailureDiskFull;
    case DatabaseFailure::Refused:
        return OwnText::FailureRefused;
    case DatabaseFailure::Damaged:
        return OwnText::FailureDamaged;
    case DatabaseFailure::Unreachable:
        return OwnText::FailureUnreachable;
    case DatabaseFailure::Other:
        break;
    }
    return OwnText::FailureUnexpected;
}

// The cause as it reads after a colon, in lower case, then the database's own words on a line of
// their own.
QString reasonAfterColon(const DatabaseError& error, Language language) {
    // The database's detail fills the argument of the TechnicalDetails text.
    return ownText(reasonOf(error.cause()), language) + u'\n' +
           ownText(OwnText::TechnicalDetails, language).arg(error.detail());
}

} // namespace

QString databaseFailureReason(const DatabaseError& error, Language language) {
    if (!error.reportedByDatabase()) {
        return error.text();
    }
    // On a line of its own, after the sentence that says what failed: a sentence of its own.
    QString reason = reasonAfterColon(error, language);
    // The result always holds at least the newline, so index 0 exists. Only its first character is
    // raised, because the cause text is written in lower case to follow a colon.
    reason[0] = reason[0].toUpper();
    return reason;
}

QString readFailureMessage(const QString& whatFailed, const DatabaseError& error, Language language) {
    if (!error.reportedByDatabase()) {
        // Uses detail(), which the one-argument constructor sets equal to the program's text.
        return error.detail();
    }
    return whatFailed + u'\n' + databaseFailureReason(error, language);
}

QString databaseFailureMessage(const DatabaseError& error, Language language) {
    if (!error.reportedByDatabase()) {
        return error.text();
    }
    // Any non-query statement reads as changes not saved; a query reads as the project not read.
    return ownText(error.whileSaving() ? OwnText::ProjectChangesNotSaved : OwnText::ProjectNotRead, language) +
           QStringLiteral(": ") + reasonAfterColon(error, language);
}

QString saveFailureMessage(const DatabaseError& error, const QString& path, Language language) {
    if (!error.reportedByDatabase()) {
        return error.text();
    }
    // A read-only cause is told by the path-based text instead, without the database's words.
    if (error.cause() == DatabaseFailure::ReadOnly) {
        return readOnlyProjectMessage(path, language);
    }
    return ownText(OwnText::ProjectChangesNotSaved, language) + QStringLiteral(": ") +
           reasonAfterColon(error, language);
}

QString readOnlyProjectMessage(const QString& path, Language language) {
    return ownTextWithPath(OwnText::ReadOnlyProject, language, path);
}

QString readOnlyProjectMessage(const ProjectDatabase& database, Language language) {
    // Checked in order: writes stopped, then another copy holding the file, then the plain
    // read-only text.
    if (database.writesStopped()) {
        return ownTextWithPath(OwnText::DamagedProjectViewingOnly, language, database.path());
    }
    if (database.isOpenElsewhere()) {
        return ownTextWithPath(OwnText::ProjectOpenElsewhere, language, database.path());
    }
    return readOnlyProjectMessage(database.path(), language);
}

QString exportFailedMessage(const QString& file, const QString& why, Language language) {
    return ownTextWithPath(OwnText::ExportFailed, language, file) + u'\n' + why;
}

} // namespace quendel
