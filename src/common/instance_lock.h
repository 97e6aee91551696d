#pragma once

#include <QLockFile>

#include <memory>

namespace quendel {

class ProgramFolder;

// Held for the whole run: a second copy of the program on the same program folder cannot take it.
// A lock left behind by a copy that crashed is recognised as stale and taken over.
class InstanceLock {
public:
    explicit InstanceLock(const ProgramFolder& folder);

    // True when this copy holds the lock, false when another running copy holds it.
    bool acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace quendel
