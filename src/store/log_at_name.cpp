#include "store/log_at_name.h"

#include "store/project_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <thread>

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

// The path in `folder` that leads to `file` now, or "" when none does.
QString pathIn(const QString& folder, const FileIdentity& file) {
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (FileIdentity::at(dir.filePath(entry)).isSameFileAs(file)) {
            return dir.filePath(entry);
        }
    }
    return {};
}

// Keeps every connection from attaching to the log while its names are changed: a connection attaches
// with a shared lock on the index's byte of attached connections, which SQLite refuses to take while
// another holds it exclusively. Taken on a descriptor of its own, and only while no descriptor of this
// process is open on the index: closing it afterwards would drop the locks SQLite holds through another.
class AttachBarrier {
public:
    AttachBarrier(const QString& indexPath, const FileIdentity& index) {
        if (descriptorOf(index) >= 0) {
            return;
        }
        descriptor_ = ::open(QFile::encodeName(indexPath).constData(), O_RDWR | O_CLOEXEC);
        if (descriptor_ < 0) {
            return;
        }
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = attachedConnectionsByte;
        lock.l_len = 1;
        holds_ = FileIdentity::at(indexPath).isSameFileAs(index) && ::fcntl(descriptor_, F_OFD_SETLK, &lock) == 0;
    }
    ~AttachBarrier() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    AttachBarrier(const AttachBarrier&) = delete;
    AttachBarrier& operator=(const AttachBarrier&) = delete;

    bool holds() const { return holds_; }

private:
    int descriptor_ = -1;
    bool holds_ = false;
};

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
    if (!ownAlone_ || !FileIdentity::at(logPath(databasePath_)).isSameFileAs(log_) ||
        QFileInfo(logPath(databasePath_)).size() != 0) {
        return;
    }
    const AttachBarrier barrier(indexPath(databasePath_), index_);
    if (!barrier.holds() || !FileIdentity::at(logPath(databasePath_)).isSameFileAs(log_)) {
        return;
    }
    QFile::remove(logPath(databasePath_));
    QFile::remove(indexPath(databasePath_));
}

void LogAtName::removeWhatTheOpeningMade(bool logWasThere, bool indexWasThere) const {
    if (indexWasThere) {
        // The index was there: so was whoever made it, whose log this is.
        return;
    }
    if (!logWasThere) {
        removeIfLeftOver();
        return;
    }
    if (!ownAlone_) {
        return;
    }
    // Without its index the log is whole: the next connection makes the index again from it.
    const AttachBarrier barrier(indexPath(databasePath_), index_);
    if (barrier.holds()) {
        QFile::remove(indexPath(databasePath_));
    }
}

LogSetAside LogAtName::setAside(const QString& asidePath) const {
    if (!log_.exists) {
        return {};
    }
    if (!ownAlone_) {
        return {LogSetAside::Fate::InUse, {}};
    }
    const AttachBarrier barrier(indexPath(databasePath_), index_);
    if (!barrier.holds() || !FileIdentity::at(logPath(databasePath_)).isSameFileAs(log_)) {
        return {LogSetAside::Fate::InUse, {}};
    }
    LogSetAside result;
    if (QFileInfo(logPath(databasePath_)).size() == 0) {
        QFile::remove(logPath(databasePath_));
    } else if (QFile::rename(logPath(databasePath_), asidePath)) {
        result = {LogSetAside::Fate::SetAside, asidePath};
    } else {
        // Nowhere to put it: the log stays, and so does the index that goes with it.
        return {LogSetAside::Fate::InUse, {}};
    }
    QFile::remove(indexPath(databasePath_));
    return result;
}

LogSetAside LogAtName::whereSetAside(std::chrono::milliseconds patience) const {
    if (!log_.exists) {
        return {};
    }
    constexpr auto pause = std::chrono::milliseconds(20);
    const QDeadlineTimer deadline(patience);
    while (FileIdentity::at(logPath(databasePath_)).isSameFileAs(log_)) {
        if (deadline.hasExpired()) {
            return {LogSetAside::Fate::InUse, {}};
        }
        std::this_thread::sleep_for(pause);
    }
    // Set aside by a rename beside the file, which keeps the file what it was: found again by what it
    // is, whatever the name the other copy gave it (in its own language, at its own time).
    const QString aside = pathIn(QFileInfo(databasePath_).absolutePath(), log_);
    if (aside.isEmpty()) {
        return {};
    }
    return {LogSetAside::Fate::SetAside, aside};
}

} // namespace quendel
