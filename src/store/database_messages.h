#pragma once

#include "store/database_error.h"
#include "common/language.h"

#include <QString>

namespace quendel {

class ProjectDatabase;

// What the user is told, in the language of the interface, about a failed read or save of a project:
// a sentence that says what failed and why (read only, locked by another program, disk full, refused,
// damaged, out of reach), followed at most by the database's own words on a line of their own. A
// failure the program found itself is told in its own words.
QString databaseFailureMessage(const DatabaseError& error, Language language);

// Why a read or write of any database file (a project, an export) failed, without saying what
// failed: the sentence of the cause, to follow on a line of its own the sentence that says what
// failed (so it begins with a capital letter), then the database's own words on a line of their own.
QString databaseFailureReason(const DatabaseError& error, Language language);

// What the user is told when reading a file failed: `whatFailed`, the program's sentence that names
// the file, then why on a line of its own (databaseFailureReason()). A failure the program found
// itself (a value its checks refused) is told in its own words alone.
QString readFailureMessage(const QString& whatFailed, const DatabaseError& error, Language language);

// What the user is told about a save they asked for that failed, whatever statement of it failed
// (a read made on the way too): the change was not saved, and why; a project that cannot be written
// is told as readOnlyProjectMessage() tells it. A failure the program found itself is told in its
// own words.
QString saveFailureMessage(const DatabaseError& error, const QString& path, Language language);

// What the user is told about a project whose changes cannot be saved: when it opens, and when an
// edit is asked for or a window opens for viewing only.
QString readOnlyProjectMessage(const QString& path, Language language);
// The same for the open project `database`, with the true cause: another copy of the program has it
// open, or its file or folder cannot be written.
QString readOnlyProjectMessage(const ProjectDatabase& database, Language language);

// The frame of a failed export to `file`: what failed, followed by why on a line of its own.
QString exportFailedMessage(const QString& file, const QString& why, Language language);

} // namespace quendel
