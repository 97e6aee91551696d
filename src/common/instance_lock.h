#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace quendel {

class ProgramFolder;

// Held for the whole run: a second copy of the program on the same program folder cannot take it.
// A lock left behind by a copy that crashed is recognised as stale and taken over.
class InstanceLock {
public:
    explicit InstanceLock(const ProgramFolder& folder);

    // True when this copy holds the lock; false when another running copy holds it or the lock file
    // cannot be written (heldByAnotherCopy() tells which).
    bool acquire();
    // After a failed acquire(): true when another copy holds the lock, false when the program folder
    // refused the lock file.
    bool heldByAnotherCopy() const;
    // The program folder the lock file lives in.
    const QString& folderPath() const { return folderPath_; }

private:
    QString folderPath_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace quendel
