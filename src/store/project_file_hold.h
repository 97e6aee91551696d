#pragma once

#include "store/file_identity.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace quendel {

// A database file that a connection of this program has open.
//
// SQLite shares a file between processes with POSIX record locks, and those belong to the whole
// process: the moment the process closes any descriptor of the file, every lock it holds on it is
// gone, and another process may then fold and delete a write-ahead log still in use here. So while a
// connection has a file open, the program keeps one descriptor of it for the whole process, reads the
// file only through that descriptor (readFileStart), and closes it only once the last connection to
// the file has closed.
//
// The hold also carries the program's claim to write the file: a lock of its own, on a byte that
// SQLite never locks, taken on the open file description, so that no other descriptor's close drops
// it. A second copy of the program, started from any folder, finds the claim taken. Every copy that
// holds the file, whether it writes it or only views it, says so by a shared lock on another such byte.
class ProjectFileHold {
public:
    ProjectFileHold() = default;
    // Holds the file at `path`; the hold is empty when the file cannot be opened.
    explicit ProjectFileHold(const QString& path);
    ~ProjectFileHold();
    ProjectFileHold(ProjectFileHold&& other) noexcept;
    ProjectFileHold& operator=(ProjectFileHold&& other) noexcept;
    ProjectFileHold(const ProjectFileHold&) = delete;
    ProjectFileHold& operator=(const ProjectFileHold&) = delete;

    bool isHeld() const { return file_ != nullptr; }
    // True while `path` still names the held file: false once the file was deleted, moved away or
    // replaced by another.
    bool isNamedBy(const QString& path) const;
    // The path that leads to the held file now, as the system tracks the open file through renames
    // and moves between folders; empty once no path leads to it (deleted, or moved where this
    // process cannot follow it).
    QString currentPath() const;
    // True while the held file still has a name in some folder, whether or not this process can find
    // it (a second link to it); false once no folder holds it any more: deleted, or moved to another
    // disk, which copies the file and deletes it.
    bool isLinked() const;
    // Claims the file for writing. False when another process holds the claim; true when this process
    // holds it already or the file system keeps no such locks.
    bool claimForWriting();
    // True when the held file, this very file and not only its name, is held besides by another hold
    // of this process or by another copy of the program, writing it or only viewing it.
    bool isHeldBesides() const;

    // True once the file's content was found changed by another program since this process last
    // left it: a file copied over it in place, or the file cut short. This process's own writes into
    // the file are told as they are made (see noteOwnWriteComing), so they are never taken for
    // another program's. Only a copy of the program that writes the file changes it legitimately: in
    // the process that holds the claim any other change is another program's; in one that does not,
    // the changes of the copy that writes are told apart by what they can be (see isWritersWork) and
    // taken as left. Once found, the change stays found for as long as the file is held. `logPath` is
    // the file's write-ahead log.
    bool isChangedElsewhere(const QString& logPath) const;

    // Copies of the program that let go of the file at the same moment take turns: the copy whose
    // turn it is looks at who else is still attached to the file's log and detaches from it, while
    // the others wait. Without turns two copies letting go together each see the other still
    // attached, and neither folds the log. Waits for the turn `patience` at most, and returns false
    // when it did not come (another copy stuck in its turn, or a file opened for reading only, whose
    // descriptor cannot take the lock): the caller then goes on without it. The turn ends with
    // endTurn() or release().
    bool takeTurn(std::chrono::milliseconds patience);
    void endTurn() noexcept;

    // Gives up the claim, the turn and the hold; the descriptor closes with the last hold of the file.
    void release() noexcept;

    struct HeldFile;

private:
    HeldFile* file_ = nullptr;
    bool claims_ = false;
    bool hasTurn_ = false;
};

// This process's own writes into a held database file, told by the file layer under its connections
// (see project_file_layer.h) around each write. Before it, a change of the file by another program
// made since this process last left it is looked for, so that the write does not hide it; after it,
// the file as the write left it is the one this process left, unless another program's change was
// found. A file this process does not hold is not looked at.
void noteOwnWriteComing(const FileIdentity& file, const QString& logPath);
void noteOwnWriteMade(const FileIdentity& file);

// The first `size` bytes of the file at `path` (fewer when it is shorter; empty when it cannot be
// read). A file held by this process is read through the hold's descriptor, so that looking at a
// project never opens and closes a descriptor of a file in use.
QByteArray readFileStart(const QString& path, qint64 size);

} // namespace quendel
