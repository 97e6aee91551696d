#pragma once

#include "store/file_identity.h"

#include <QString>

#include <chrono>

namespace quendel {

// What became of the log of a file that another program overwrote while it was open, once the
// connections of this program let go of it.
struct LogSetAside {
    enum class Fate {
        // There was no log, or an empty one: nothing was held in it.
        NothingHeld,
        // Renamed to `path`, beside the file.
        SetAside,
        // Still in use by another connection (another copy of the program, which sets it aside when
        // it lets go last), and still under its name a moment after this process let go: left where
        // it is.
        InUse,
    };
    Fate fate = Fate::NothingHeld;
    QString path;
};

// The write-ahead log ("<path>-wal") and its shared index ("<path>-shm") that SQLite finds by the
// name of a database file, looked at once that name no longer leads to the file a connection holds
// (renamed, deleted or replaced while open). What lies at these names may then be another file's log:
// another program that opens a new file under the old name takes the log found there as its own and
// writes into it. Only a log that this process alone has open, the last to use it, holds nothing but
// pages of the held file (this connection's, and those of other copies of the program that had the
// same file open and have let go of it), and only such a log may be folded into the held file.
// The two are looked at as well when a connection lets go of a file that it found without them, to
// take away what its opening made beside it.
class LogAtName {
public:
    // Looks at the log and the index beside `databasePath` as they are now.
    explicit LogAtName(const QString& databasePath);

    // True when the log and the index at the name are files this process has open, and no other
    // process is attached to the index: nobody else can have read or written them.
    bool isOwnAlone() const { return ownAlone_; }

    // To be called once the connection has closed without touching the names: removes the log and
    // the index, when they are still the ones looked at, the log is empty (all of it folded into the
    // held file) and no connection is attached to them, nor can attach while they are removed. A file
    // that stands under the database's name by now is not touched.
    void removeIfLeftOver() const;

    // To be called once a connection has closed that could not or would not remove what its opening
    // made beside the file (one that only reads the file, or that let go of it unused, the file
    // refused), without touching the names: removes what that opening made beside the file, the log
    // when `logWasThere` is false and the index when `indexWasThere` is false, so that the file is
    // left as it was found. A log made so is removed only while empty, and nothing is removed unless
    // it is still the one looked at and nobody is attached to it, nor can attach meanwhile.
    void removeWhatTheOpeningMade(bool logWasThere, bool indexWasThere) const;

    // For a file that another program overwrote in place: to be called once the connection has closed
    // without folding the log. Moves a log holding changes to `asidePath`, out of reach of whatever
    // opens the file now under the name, removes an empty one, and removes the index; all of this only
    // when they are still the ones looked at and nobody is attached to them, nor can attach meanwhile.
    LogSetAside setAside(const QString& asidePath) const;

    // For a log that another copy of the program still used when setAside() was asked (InUse): to be
    // called once this process has let go of the file. That copy saw the file overwritten too and sets
    // the log aside as it lets go, moments later; this waits `patience` at most for the log to leave its
    // name, and says where it went: SetAside with the name it has now beside the file, NothingHeld once
    // it was removed (it held nothing), InUse while it is still under its name.
    LogSetAside whereSetAside(std::chrono::milliseconds patience) const;

private:
    QString databasePath_;
    FileIdentity log_;
    FileIdentity index_;
    bool ownAlone_ = false;
};

} // namespace quendel
