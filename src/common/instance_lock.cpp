#include "common/instance_lock.h"

#include "common/program_folder.h"

namespace quendel {

InstanceLock::InstanceLock(const ProgramFolder& folder)
    : folderPath_(folder.path()), lock_(std::make_unique<QLockFile>(folder.filePath(QStringLiteral(".quendel.lock")))) {
    // Only a dead owner makes the lock stale, never its age: a program may run for days.
    lock_->setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    return lock_->isLocked() || lock_->tryLock(0);
}

} // namespace quendel

namespace quendel {

bool InstanceLock::heldByAnotherCopy() const {
    return lock_->error() == QLockFile::LockFailedError;
}

} // namespace quendel
