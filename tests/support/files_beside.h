#pragma once

#include "store/project_file.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace quendel::test {

// The files SQLite keeps beside the database at `path` (its log, the log's index, its journal) that
// stand there now, by their suffixes.
inline QStringList filesBeside(const QString& path) {
    QStringList found;
    for (const QString& suffix : databaseSideSuffixes) {
        if (QFileInfo::exists(path + suffix)) {
            found.append(suffix);
        }
    }
    return found;
}

// True when the header of the database file at `path` names the log's mode (the write-ahead log)
// rather than the classic journal.
inline bool headerKeepsALog(const QString& path) {
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
    return header.size() == 20 && header.at(18) == 2 && header.at(19) == 2;
}

// Switches the closed file at `path` to the log's mode, as another SQLite program does: the last
// connection to let go of it removes the log, and the header stays in that mode. True once it is so.
inline bool switchToLogMode(const QString& path) {
    sqlite3* db = nullptr;
    const bool switched = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
                          sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return switched && headerKeepsALog(path) && filesBeside(path).isEmpty();
}

} // namespace quendel::test
