#include "store/log_at_name.h"

#include "store/project_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace quendel {
namespace {

// Every connection to a write-ahead log holds a shared record lock on this byte of the log's index
// for as long as it is attached (SQLite's "dead man switch", after its eight locks from byte 120).
constexpr off_t attachedConnectionsByte = 128;

QString logPath(const QString& databasePath) {
    return databasePath + logSuffix;
}

QString indexPath(const QString& databasePath) {
    return databasePath + logIndexSuffix;
}

// A descriptor of this process open on `file`, or -1. Found without opening the file: a descriptor
// opened and closed here would drop the record locks SQLite holds on it.
int descriptorOf(const FileIdentity& file) {
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    const QStringList entries = descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (FileIdentity::at(descriptors.filePath(entry)).isSameFileAs(file)) {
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

LogAtName::LogAtName(const QString& databasePath)
    : databasePath_(databasePath), log_(FileIdentity::at(logPath(databasePath))),
      index_(FileIdentity::at(indexPath(databasePath))) {
    if (!log_.exists || !index_.exists || descriptorOf(log_) < 0) {
        return;
    }
    const int index = descriptorOf(index_);
    ownAlone_ = index >= 0 && !lockedByAnotherProcess(index, attachedConnectionsByte);
}

void LogAtName::removeIfLeftOver() const {
    if (!ownAlone_ || QFileInfo::exists(databasePath_)) {
        return;
    }
    if (!FileIdentity::at(logPath(databasePath_)).isSameFileAs(log_) || QFileInfo(logPath(databasePath_)).size() != 0) {
        return;
    }
    QFile::remove(logPath(databasePath_));
    if (FileIdentity::at(indexPath(databasePath_)).isSameFileAs(index_)) {
        QFile::remove(indexPath(databasePath_));
    }
}

} // namespace quendel
