#include "common/instance_lock.h"

namespace quendel {

InstanceLock::InstanceLock(const ProgramFolder& folder)
    : folder_(folder), lock_(std::make_unique<QLockFile>(folder.filePath(QStringLiteral(".quendel.lock")))) {
    // Only a dead owner makes the lock stale, never its age: a program may run for days.
    lock_->setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    return lock_->isLocked() || lock_->tryLock(0);
}

InstanceLock::Refusal InstanceLock::refusal() const {
    if (lock_->error() == QLockFile::LockFailedError) {
        return Refusal::HeldByAnotherCopy;
    }
    // The lock file tells no more than that it could not be written; the folder is asked why.
    return folder_.checkWriting() == ProgramFolder::WriteCheck::DiskFull ? Refusal::DiskFull
                                                                        : Refusal::FolderNotWritable;
}

} // namespace quendel
