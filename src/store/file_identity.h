#pragma once

#include <QString>

#include <sys/types.h>

namespace quendel {

// A file as the system knows it, by device and inode, whatever path leads to it. Found with stat()
// alone: looking never opens the file (a descriptor of a project opened and closed here would drop
// the record locks its connection holds).
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;

    // The file at `path` now; a path that leads to nothing gives an identity that does not exist.
    static FileIdentity at(const QString& path);

    // True when both stand for one existing file.
    bool isSameFileAs(const FileIdentity& other) const {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
};

} // namespace quendel
