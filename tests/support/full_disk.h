#pragma once

#include "store/database_error.h"
#include "store/project_database.h"

#include <QString>

namespace quendel::test {

// The disk of an open project filled up, as SQLite sees it through the project's own connection: the
// file may grow by one page more (PRAGMA max_page_count), and filler rows take that page and the room
// left in the last page of the link table. The next link row appended then needs a page the file
// cannot have, and its write fails with SQLITE_FULL, as on a full disk. freeRoom() is the space freed.
//
// The filler rows link a point no module has (`fillerPoint`) to itself: no list of points shows them.
class FullDisk {
public:
    static inline const QString fillerPoint = QStringLiteral("FFFFF0/1");

    explicit FullDisk(const ProjectDatabase& database) : database_(database) {
        const qint64 pages = pageCount();
        database_.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 1));
        const QString filler = QStringLiteral("INSERT INTO associazioni (ID, identificativoRX, identificativoTX) "
                                              "SELECT coalesce(max(ID), 0) + 1, '%1', '%1' FROM associazioni")
                                   .arg(fillerPoint);
        // Each filler row is a write of its own: the one that finds no room is undone, the others stay.
        for (int row = 0; row < 100000; ++row) {
            try {
                database_.execute(filler);
            } catch (const DatabaseError& error) {
                full_ = error.cause() == DatabaseFailure::DiskFull;
                return;
            }
        }
    }
    ~FullDisk() { freeRoom(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // True once a filler row found no room: the disk is full.
    bool isFull() const { return full_; }
    // Lifts the limit: every write finds room again.
    void freeRoom() { database_.execute(QStringLiteral("PRAGMA max_page_count = 2147483646")); }

private:
    qint64 pageCount() const {
        return database_.query(QStringLiteral("PRAGMA page_count")).first().integer(QStringLiteral("page_count"));
    }

    const ProjectDatabase& database_;
    bool full_ = false;
};

} // namespace quendel::test
