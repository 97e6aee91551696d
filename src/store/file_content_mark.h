#pragma once

#include <QByteArray>
#include <QString>

namespace quendel {

// What an open database file looked like when this program last left it: its size and its header
// (the first 100 bytes, where SQLite keeps the page size, the journal mode, the change counter and
// the page count). Another program that copies a file over it in place or cuts it short changes one
// or the other; this program's own writes are noted as they are made.
struct FileContentMark {
    qint64 size = -1;
    QByteArray header;

    // The file open as `descriptor` now.
    static FileContentMark of(int descriptor);

    bool operator==(const FileContentMark&) const = default;
};

// True when the file went from `left` to `now` by the work of another copy of the program that writes
// it, seen from a copy that does not: the writer's switch to its write-ahead log and back, or a
// checkpoint that copied pages from that log, the first page among them, into the file. `logPath` is the file's log.
// Another program's file copied over it, or the file cut short, never passes.
bool isWritersWork(const FileContentMark& left, const FileContentMark& now, const QString& logPath);

} // namespace quendel
