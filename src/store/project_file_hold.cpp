#include "store/project_file_hold.h"

#include "store/descriptor_reading.h"
#include "store/file_content_mark.h"

#include <QDeadlineTimer>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace quendel {

// One open file of the process, shared by every hold of it.
struct ProjectFileHold::HeldFile {
    dev_t device = 0;
    ino_t inode = 0;
    int descriptor = -1;
    int holds = 0;
    int claims = 0;
    // The file as this process last left it, and whether another program changed it since.
    FileContentMark left;
    bool changedElsewhere = false;
};

namespace {

// SQLite locks the bytes from 0x40000000 to 0x400001FF of a database file; the claim and the turn lie
// well past them, so that they never meet a lock of SQLite, of this process or of another.
constexpr off_t claimByte = 0x40000000 + 0x10000;
constexpr off_t turnByte = claimByte + 1;
// Shared by every copy of the program that holds the file.
constexpr off_t heldByte = claimByte + 2;

// The files held by this process. Record locks are a property of the process, so this is too.
struct HeldFiles {
    std::mutex mutex;
    std::vector<std::unique_ptr<ProjectFileHold::HeldFile>> files;

    ProjectFileHold::HeldFile* find(dev_t device, ino_t inode) {
        const auto held = std::find_if(files.cbegin(), files.cend(), [&](const auto& file) {
            return file->device == device && file->inode == inode;
        });
        return held == files.cend() ? nullptr : held->get();
    }
};

HeldFiles& heldFiles() {
    static HeldFiles files;
    return files;
}

// Locks of the open file description: no other descriptor's close drops them, and another
// description (another process) conflicts with them.
int setLock(int descriptor, off_t byte, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

bool heldElsewhere(int error) {
    return error == EAGAIN || error == EACCES;
}

bool setClaim(int descriptor, short type) {
    // Only a claim held elsewhere refuses; a file system without these locks cannot tell.
    return !heldElsewhere(setLock(descriptor, claimByte, type));
}

} // namespace

ProjectFileHold::ProjectFileHold(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    HeldFiles& held = heldFiles();
    const std::lock_guard guard(held.mutex);
    struct stat status {};
    if (::stat(name.constData(), &status) == 0) {
        file_ = held.find(status.st_dev, status.st_ino);
    }
    if (!file_) {
        // Opened only when no hold of the file exists yet: opening it once more and closing it again
        // would drop the locks of the connections that have it open.
        // Open for writing where the file allows it: only such a descriptor takes the write claim.
        int descriptor = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        if (descriptor < 0) {
            descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        }
        if (descriptor < 0) {
            return;
        }
        if (::fstat(descriptor, &status) != 0) {
            ::close(descriptor);
            return;
        }
        // A shared lock, which a descriptor open for reading only takes too.
        setLock(descriptor, heldByte, F_RDLCK);
        auto file = std::make_unique<HeldFile>();
        file->device = status.st_dev;
        file->inode = status.st_ino;
        file->descriptor = descriptor;
        file->left = FileContentMark::of(descriptor);
        file_ = file.get();
        held.files.push_back(std::move(file));
    }
    ++file_->holds;
}

ProjectFileHold::~ProjectFileHold() {
    release();
}

ProjectFileHold::ProjectFileHold(ProjectFileHold&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), claims_(std::exchange(other.claims_, false)),
      hasTurn_(std::exchange(other.hasTurn_, false)) {}

ProjectFileHold& ProjectFileHold::operator=(ProjectFileHold&& other) noexcept {
    if (this != &other) {
        release();
        file_ = std::exchange(other.file_, nullptr);
        claims_ = std::exchange(other.claims_, false);
        hasTurn_ = std::exchange(other.hasTurn_, false);
    }
    return *this;
}

bool ProjectFileHold::claimForWriting() {
    if (!file_) {
        return false;
    }
    if (claims_) {
        return true;
    }
    const std::lock_guard guard(heldFiles().mutex);
    if (file_->claims == 0 && !setClaim(file_->descriptor, F_WRLCK)) {
        return false;
    }
    ++file_->claims;
    claims_ = true;
    return true;
}

bool ProjectFileHold::isHeldBesides() const {
    if (!file_) {
        return false;
    }
    const std::lock_guard guard(heldFiles().mutex);
    if (file_->holds > 1) {
        return true;
    }
    // Locks of the open file description: this process's own shared lock never stands in the way of
    // the question, another process's does.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = heldByte;
    lock.l_len = 1;
    return ::fcntl(file_->descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

namespace {

// True once another program changed `file` since this process last left it; the mutex of the held
// files is locked.
bool isChangedSinceLeft(ProjectFileHold::HeldFile& file, const QString& logPath) {
    if (file.changedElsewhere) {
        return true;
    }
    const FileContentMark now = FileContentMark::of(file.descriptor);
    if (now == file.left) {
        return false;
    }
    if (file.claims == 0 && isWritersWork(file.left, now, logPath)) {
        file.left = now;
        return false;
    }
    file.changedElsewhere = true;
    return true;
}

} // namespace

bool ProjectFileHold::isChangedElsewhere(const QString& logPath) const {
    if (!file_) {
        return false;
    }
    const std::lock_guard guard(heldFiles().mutex);
    return isChangedSinceLeft(*file_, logPath);
}

void noteOwnWriteComing(const FileIdentity& file, const QString& logPath) {
    HeldFiles& held = heldFiles();
    const std::lock_guard guard(held.mutex);
    if (ProjectFileHold::HeldFile* heldFile = held.find(file.device, file.inode)) {
        isChangedSinceLeft(*heldFile, logPath);
    }
}

void noteOwnWriteMade(const FileIdentity& file) {
    HeldFiles& held = heldFiles();
    const std::lock_guard guard(held.mutex);
    ProjectFileHold::HeldFile* heldFile = held.find(file.device, file.inode);
    if (heldFile && !heldFile->changedElsewhere) {
        heldFile->left = FileContentMark::of(heldFile->descriptor);
    }
}

bool ProjectFileHold::takeTurn(std::chrono::milliseconds patience) {
    if (!file_) {
        return false;
    }
    if (hasTurn_) {
        return true;
    }
    // Another copy's turn lasts as long as its close: a fold of its log at most.
    constexpr auto pause = std::chrono::milliseconds(10);
    const QDeadlineTimer deadline(patience);
    int error = 0;
    while (heldElsewhere(error = setLock(file_->descriptor, turnByte, F_WRLCK)) && !deadline.hasExpired()) {
        std::this_thread::sleep_for(pause);
    }
    hasTurn_ = error == 0;
    return hasTurn_;
}

void ProjectFileHold::endTurn() noexcept {
    if (hasTurn_) {
        setLock(file_->descriptor, turnByte, F_UNLCK);
        hasTurn_ = false;
    }
}

void ProjectFileHold::release() noexcept {
    if (!file_) {
        return;
    }
    endTurn();
    HeldFiles& held = heldFiles();
    const std::lock_guard guard(held.mutex);
    if (claims_ && --file_->claims == 0) {
        setClaim(file_->descriptor, F_UNLCK);
    }
    if (--file_->holds == 0) {
        ::close(file_->descriptor);
        std::erase_if(held.files, [this](const auto& file) { return file.get() == file_; });
    }
    file_ = nullptr;
    claims_ = false;
}

bool ProjectFileHold::isNamedBy(const QString& path) const {
    struct stat status {};
    return file_ && ::stat(QFile::encodeName(path).constData(), &status) == 0 && status.st_dev == file_->device &&
           status.st_ino == file_->inode;
}

bool ProjectFileHold::isLinked() const {
    struct stat status {};
    return file_ && ::fstat(file_->descriptor, &status) == 0 && status.st_nlink > 0;
}

QString ProjectFileHold::currentPath() const {
    if (!file_) {
        return {};
    }
    // The link of the descriptor names the file as it is called now; a name no longer in any folder
    // is given with " (deleted)" after it, which the check of the name below refuses, as it does a
    // path that leads elsewhere by the time it is looked at.
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(file_->descriptor);
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size()) {
        return {};
    }
    target.truncate(length);
    const QString path = QFile::decodeName(target);
    return isNamedBy(path) ? path : QString();
}

QByteArray readFileStart(const QString& path, qint64 size) {
    {
        HeldFiles& held = heldFiles();
        const std::lock_guard guard(held.mutex);
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
            return {};
        }
        if (const ProjectFileHold::HeldFile* file = held.find(status.st_dev, status.st_ino)) {
            return readAt(file->descriptor, 0, size);
        }
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

} // namespace quendel
