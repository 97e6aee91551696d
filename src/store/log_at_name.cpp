#include "store/log_at_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendel {
namespace {

// Every connection to a write-ahead log holds a shared record lock on this byte of the log's index
// for as long as it is attached (SQLite's "dead man switch", after its eight locks from byte 120).
constexpr off_t attachedConnectionsByte = 128;

QString logPath(const QString& databasePath) {
    return databasePath + QStringLiteral("-wal");
}

QString indexPath(const QString& databasePath) {
    return databasePath + QStringLiteral("-shm");
}

// A descriptor of this process open on the file `device`/`inode`, or -1. Found without opening the
// file: a descriptor opened and closed here would drop the record locks SQLite holds on it.
int descriptorOf(dev_t device, ino_t inode) {
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    const QStringList entries = descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        struct stat status {};
        if (::stat(QFile::encodeName(descriptors.filePath(entry)).constData(), &status) == 0 &&
            status.st_dev == device && status.st_ino == inode) {
            return entry.toInt();
        }
    }
    return -1;
}

// True when a process other than this one holds a lock on `byte` of the file open as `descriptor`.
bool lockedByAnotherProcess(int descriptor, off_t byte) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    // The locks of this process never conflict with a lock it asks about; a query that fails cannot
    // tell, and is taken as another process being there.
    return ::fcntl(descriptor, F_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
}

} // namespace

LogAtName::Identity LogAtName::identityAt(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {status.st_dev, status.st_ino, true};
}

LogAtName::LogAtName(const QString& databasePath)
    : databasePath_(databasePath), log_(identityAt(logPath(databasePath))),
      index_(identityAt(indexPath(databasePath))) {
    if (!log_.exists || !index_.exists || descriptorOf(log_.device, log_.inode) < 0) {
        return;
    }
    const int index = descriptorOf(index_.device, index_.inode);
    ownAlone_ = index >= 0 && !lockedByAnotherProcess(index, attachedConnectionsByte);
}

void LogAtName::removeIfLeftOver() const {
    if (!ownAlone_ || QFileInfo::exists(databasePath_)) {
        return;
    }
    const auto unchanged = [](const QString& path, const Identity& examined) {
        const Identity now = identityAt(path);
        return now.exists && now.device == examined.device && now.inode == examined.inode;
    };
    if (!unchanged(logPath(databasePath_), log_) || QFileInfo(logPath(databasePath_)).size() != 0) {
        return;
    }
    QFile::remove(logPath(databasePath_));
    if (unchanged(indexPath(databasePath_), index_)) {
        QFile::remove(indexPath(databasePath_));
    }
}

} // namespace quendel
