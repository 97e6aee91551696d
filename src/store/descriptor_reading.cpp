/*
 * Fills the buffer through repeated pread calls, each starting where the last stopped, because one
 * call may return fewer bytes.
 */
#include "store/descriptor_reading.h"

#include <unistd.h>

#include <cerrno>

namespace quendel {

QByteArray readAt(int descriptor, qint64 offset, qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(descriptor, bytes.data() + done, size_t(size - done), off_t(offset + done));
        // A call interrupted by a signal is retried; end of file (0) or any other error ends the
        // loop.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

} // namespace quendel
