#pragma once

#include "common/language.h"

#include <QString>
#include <QStringList>

namespace quendel {

// The extension of the projects the program creates.
inline const QString projectExtension = QStringLiteral(".MRB");

// What SQLite appends to a database's name for the files it keeps beside it: the write-ahead log, the
// log's shared index, the rollback journal.
inline const QString logSuffix = QStringLiteral("-wal");
inline const QString logIndexSuffix = QStringLiteral("-shm");
inline const QString journalSuffix = QStringLiteral("-journal");
inline const QStringList databaseSideSuffixes{logSuffix, logIndexSuffix, journalSuffix};

// Whether the name of `path` is that of a project file, judged from the name alone, in any case:
// the extension of the program's projects, of the earlier projects it opens (".mdb"), or of its
// templates, or one of these followed by the suffix SQLite gives a database's log, index or journal
// ("CASA.MRB-wal").
bool hasProjectFileName(const QString& path);

// What a file on disk is, judged from its first bytes and its size, before anything opens it.
enum class ProjectFileKind {
    Missing,
    Project,       // an SQLite database
    OldAccessFile, // a database in the old Access format
    NotADatabase,
    Damaged,       // an SQLite database whose size disagrees with its pages: cut short or padded
    ForeignLog,    // an SQLite database with another file's write-ahead log beside it
};

ProjectFileKind classifyProjectFile(const QString& path);

// True when a log or journal beside the database file at `path` holds pages that SQLite would read
// together with the file's own: a write-ahead log with frames of its current run, or a journal that
// is not empty. An empty log, or one whose frames all belong to an earlier run, adds nothing to the file.
bool pagesBesideFile(const QString& path);
// The log or journal beside the database file at `path` that holds such pages, "" when none does.
QString pagesBesidePath(const QString& path);

// True when the header of the database file at `path` names the log's mode, yet the file alone holds
// all of it: nothing beside it holds pages of its own (pagesBesideFile), and no connection is attached
// to a log of it, which would have the log and the log's index both beside it. Such a file can be read
// as it stands, without the log and the index that SQLite otherwise makes beside a file in that mode
// at its first reading (and cannot make in a folder that takes no new file).
bool standsAloneInLogMode(const QString& path);

// The message that tells the user why a file cannot be opened as a project ("" for a project).
QString refusalMessage(ProjectFileKind kind, const QString& path, Language language);

} // namespace quendel
