#include "common/instance_lock.h"

#include "common/program_folder.h"

namespace quendel {

InstanceLock::InstanceLock(const ProgramFolder& folder)
    : lock_(std::make_unique<QLockFile>(folder.filePath(QStringLiteral(".quendel.lock")))) {
    // Only a dead owner makes the lock stale, never its age: a program may run for days.
    lock_->setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    return lock_->isLocked() || lock_->tryLock(0);
}

} // namespace quendel
