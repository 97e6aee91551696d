#include "store/project_repair.h"

#include "common/own_texts.h"
#include "store/database_error.h"
#include "store/project_database.h"
#include "store/project_file_hold.h"
#include "store/project_soundness.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace quendel {
namespace {

// How long the copy waits for another connection reading an older state of the file (a copy of the
// program that views it, between two looks) to let the log be folded.
constexpr std::chrono::seconds foldPatience(2);

// Writes `bytes` as the new file `copyPath`, whole on the disk. Returns "" once it is, otherwise why
// not, in the system's words; a partial copy is removed.
QString writeNewFile(const QString& copyPath, const QByteArray& bytes) {
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return copy.errorString();
    }
    QString why;
    if (copy.write(bytes) != bytes.size() || !copy.flush()) {
        why = copy.errorString();
    } else if (::fsync(copy.handle()) != 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
    }
    copy.close();
    if (!why.isEmpty()) {
        copy.remove();
    }
    return why;
}

// Keeps the file open on `database` as the new file `copyPath`, byte for byte as it is, the damaged
// pages included: first every saved change of its log is folded into it, so that the file alone holds
// the project, then its bytes are copied as they are. They are read through the descriptor this process
// holds on the file: opening and closing another would drop the locks its connection holds. Returns ""
// once the copy is whole on the disk, otherwise why not.
QString keepCopy(ProjectDatabase& database, const QString& copyPath) {
    if (QFileInfo::exists(copyPath) || QFileInfo(copyPath).isSymLink()) {
        return QStringLiteral("file exists");
    }
    const QDeadlineTimer deadline(foldPatience);
    while (!database.foldLogIntoFile()) {
        if (deadline.hasExpired()) {
            return QString::fromUtf8(sqlite3_errstr(SQLITE_BUSY));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const QString path = database.path();
    const qint64 size = QFileInfo(path).size();
    const QByteArray bytes = readFileStart(path, size);
    if (bytes.size() != size || QFileInfo(path).size() != size) {
        return QString::fromUtf8(sqlite3_errstr(SQLITE_IOERR_SHORT_READ));
    }
    return writeNewFile(copyPath, bytes);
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
    const QString copyFailure = keepCopy(database, copyPath);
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
