#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

struct sqlite3;

namespace quendel {

class ProjectDatabase;

// How far the check of a project file goes.
enum class IntegrityDepth {
    // Every page of the file is read and the structure of every tree checked: quick enough to run
    // while the file is opened.
    Pages,
    // The pages, and every row of every table against each of its indexes: also finds an index that
    // misses rows of its table or holds rows it does not have, which makes lookups by that index
    // miss them. Slower: run beside the opening, on a connection of its own (ProjectIntegrityCheck).
    RowsAndIndexes,
};

// What SQLite finds wrong with the file open on `database`, in its own words, one finding a line
// (the first few only); empty when the file is sound. The one place that decides whether a file is
// sound: the opening and the check beside it both ask here.
QStringList integrityFindings(const ProjectDatabase& database, IntegrityDepth depth);

// Stops a check of a file (integrityFindingsOfFile) from another thread: the check then lets go of the
// file as soon as SQLite can stop, with no findings.
class IntegrityCheckStop {
public:
    void stop();
    bool isStopped() const;

private:
    friend QStringList integrityFindingsOfFile(const QString&, IntegrityDepth, IntegrityCheckStop*);
    // Called by the check around the life of its connection; false when the check is to end at once.
    bool attach(sqlite3* connection);
    void detach();

    mutable std::mutex mutex_;
    sqlite3* connection_ = nullptr;
    bool stopped_ = false;
};

// The same for the file at `path`, read through a connection of its own that only reads and is closed
// again at the end: for a check that runs on a thread of its own while the program goes on with the
// file. A file that cannot be read through to the end is a finding too, in SQLite's words. A check
// stopped through `stop` answers nothing.
QStringList integrityFindingsOfFile(const QString& path, IntegrityDepth depth, IntegrityCheckStop* stop = nullptr);

} // namespace quendel
