#include "store/file_content_mark.h"

#include "store/descriptor_reading.h"

#include <QFile>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quendel {
namespace {

constexpr qint64 headerSize = 100;
constexpr qint64 logHeaderSize = 32;
constexpr qint64 frameHeaderSize = 24;
// Where the header keeps the two bytes of the journal mode (2 and 2 for a write-ahead log), the
// change counter and the SQLite version that last wrote it, which the switch to the log changes.
constexpr int writeVersionAt = 18;
constexpr int readVersionAt = 19;
constexpr int changeCounterAt = 24;
constexpr int pageCountAt = 28;
constexpr int versionValidForAt = 92;
constexpr int writtenByVersionAt = 96;

bool isDatabaseHeader(const QByteArray& header) {
    return header.size() == headerSize && header.startsWith(QByteArrayLiteral("SQLite format 3\0"));
}

bool usesWriteAheadLog(const QByteArray& header) {
    return header.at(writeVersionAt) == 2 && header.at(readVersionAt) == 2;
}

quint32 pageSizeOf(const QByteArray& header) {
    const quint32 size = qFromBigEndian<quint16>(header.constData() + 16);
    return size == 1 ? 65536 : size;
}

// The length of the database the header describes, its pages whole; -1 where the header does not
// vouch for its page count (written by a program that kept it stale).
qint64 describedLength(const QByteArray& header, quint32 pageSize) {
    const quint32 pages = qFromBigEndian<quint32>(header.constData() + pageCountAt);
    const bool valid = pages != 0 && header.mid(changeCounterAt, 4) == header.mid(versionValidForAt, 4);
    return valid ? qint64(pages) * pageSize : -1;
}

// A switch of journal, to the log at the first save or back to the classic journal when the copy that
// writes lets go of the file, the log folded into it: made by a transaction in the classic journal,
// it changes the journal mode, the change counter and the version fields, nothing else in the header.
bool isJournalSwitch(const QByteArray& left, const QByteArray& now) {
    if (usesWriteAheadLog(left) == usesWriteAheadLog(now)) {
        return false;
    }
    QByteArray before = left;
    QByteArray after = now;
    for (QByteArray* header : {&before, &after}) {
        for (const int at : {changeCounterAt, versionValidForAt, writtenByVersionAt}) {
            header->replace(at, 4, QByteArray(4, '\0'));
        }
        (*header)[writeVersionAt] = (*header)[readVersionAt] = 0;
    }
    return before == after;
}

// True when a frame of the first page in the log at `logPath` starts with `header`: a checkpoint
// copies the file's pages from there, and from nowhere else.
bool logHoldsFirstPage(const QString& logPath, const QByteArray& header, quint32 pageSize) {
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const int descriptor = log.handle();
    const qint64 frameSize = frameHeaderSize + pageSize;
    for (qint64 frame = logHeaderSize; frame + frameSize <= log.size(); frame += frameSize) {
        const QByteArray page = readAt(descriptor, frame, 4);
        if (page.size() == 4 && qFromBigEndian<quint32>(page.constData()) == 1 &&
            readAt(descriptor, frame + frameHeaderSize, headerSize) == header) {
            return true;
        }
    }
    return false;
}

} // namespace

FileContentMark FileContentMark::of(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return {};
    }
    return {qint64(status.st_size), readAt(descriptor, 0, headerSize)};
}

bool isWritersWork(const FileContentMark& left, const FileContentMark& now, const QString& logPath) {
    if (!isDatabaseHeader(left.header) || !isDatabaseHeader(now.header) ||
        pageSizeOf(now.header) != pageSizeOf(left.header)) {
        return false;
    }
    const quint32 pageSize = pageSizeOf(now.header);
    // A checkpoint only ever writes whole pages; while it adds pages at the end the file may still be
    // shorter than its header says, but never shorter than the page the header is on.
    if (now.size < pageSize || now.size % pageSize != 0) {
        return false;
    }
    // Nor does it cut the file shorter than the database its header describes: it truncates the file
    // only to that length, once the header saying so is written. A file cut to whole pages, its
    // header kept, is another program's doing.
    if (now.size < left.size) {
        const qint64 described = describedLength(now.header, pageSize);
        if (described < 0 || now.size < described) {
            return false;
        }
    }
    if (isJournalSwitch(left.header, now.header)) {
        // Back to the classic journal, the log is gone first: the switch folds it into the file and
        // removes it before it writes the header. A log still there is in use, and the file's header
        // is another file's.
        return usesWriteAheadLog(now.header) || !QFile::exists(logPath);
    }
    // Between switches the copy that writes changes the file only by checkpoints of its log.
    return usesWriteAheadLog(now.header) &&
           (now.header == left.header || logHoldsFirstPage(logPath, now.header, pageSize));
}

} // namespace quendel
