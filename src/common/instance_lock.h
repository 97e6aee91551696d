#pragma once

#include "common/program_folder.h"

#include <QLockFile>
#include <QString>

#include <memory>

namespace quendel {

// Held for the whole run: a second copy of the program on the same program folder cannot take it.
// A lock left behind by a copy that crashed is recognised as stale and taken over.
class InstanceLock {
public:
    explicit InstanceLock(const ProgramFolder& folder);

    // True when this copy holds the lock; false when another running copy holds it or the lock file
    // cannot be written (refusal() tells why).
    bool acquire();
    enum class Refusal { HeldByAnotherCopy, FolderNotWritable, DiskFull };
    // After a failed acquire(): another copy holds the lock, or the program folder refused the lock
    // file, by its permissions or for want of room on its disk.
    Refusal refusal() const;
    // The program folder the lock file lives in.
    const QString& folderPath() const { return folder_.path(); }

private:
    ProgramFolder folder_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace quendel
