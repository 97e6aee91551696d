#include "store/project_repair.h"

#include "common/own_texts.h"
#include "store/database_error.h"
#include "store/project_database.h"
#include "store/project_soundness.h"
#include "store/reading_beside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace quendel {
namespace {

// Copies every page of the file at `path`, as SQLite reads it (its log included), into the new file
// `copyPath`. Returns "" once the copy is whole on the disk, otherwise why not; a partial copy is
// removed.
QString copyPages(const QString& path, const QString& copyPath) {
    if (QFileInfo::exists(copyPath) || QFileInfo(copyPath).isSymLink()) {
        return QStringLiteral("file exists");
    }
    QString why;
    const SqliteConnection source = openReadingBeside(path, why);
    if (!source) {
        return why;
    }
    sqlite3* opened = nullptr;
    int code = sqlite3_open_v2(copyPath.toUtf8().constData(), &opened,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE, nullptr);
    SqliteConnection copy(opened, sqlite3_close_v2);
    if (code != SQLITE_OK) {
        return sqliteError(opened);
    }
    // The pages are copied as they are, the damaged ones included: the copy is the file as it was.
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
    if (!backup) {
        why = sqliteError(copy.get());
    } else {
        sqlite3_busy_timeout(source.get(), 5000);
        code = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (code != SQLITE_DONE) {
            why = QString::fromUtf8(sqlite3_errstr(code));
        }
    }
    copy.reset();
    if (!why.isEmpty()) {
        QFile::remove(copyPath);
        QFile::remove(copyPath + QStringLiteral("-journal"));
    }
    return why;
}

} // namespace

QString keptCopyPath(const QString& path, const QDateTime& when, Language language) {
    const QFileInfo file(path);
    const QString stem = file.completeBaseName() + QStringLiteral(" - ") + ownText(OwnText::CopyBeforeRepair, language) +
                         u' ' + when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QString extension = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    QString candidate = file.dir().filePath(stem + extension);
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n) {
        candidate = file.dir().filePath(stem + QStringLiteral(" (%1)").arg(n) + extension);
    }
    return candidate;
}

IndexRepair repairIndexes(ProjectDatabase& database, const QString& copyPath) {
    if (!database.mayResumeWrites()) {
        return {IndexRepair::Outcome::CopyNotKept, QStringLiteral("attempt to write a readonly database")};
    }
    const QString copyFailure = copyPages(database.path(), copyPath);
    if (!copyFailure.isEmpty()) {
        return {IndexRepair::Outcome::CopyNotKept, copyFailure};
    }
    database.resumeWrites();
    try {
        database.transaction([&] { database.execute(QStringLiteral("REINDEX")); });
        const QStringList findings = integrityFindings(database, IntegrityDepth::RowsAndIndexes);
        if (findings.isEmpty()) {
            return {IndexRepair::Outcome::Repaired, {}};
        }
        database.stopWrites();
        return {IndexRepair::Outcome::NotRepaired, findings.join(u'\n')};
    } catch (const DatabaseError& error) {
        database.stopWrites();
        return {IndexRepair::Outcome::NotRepaired, error.detail()};
    }
}

} // namespace quendel
