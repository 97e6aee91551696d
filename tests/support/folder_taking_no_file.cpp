/*
 * Makes a folder read-and-list only for the object's life and watches it with inotify for names
 * created or moved in. namesMade drains the pending events into a running list. The destructor
 * gives the owner read, write and execute again and closes the watch.
 */
#include "support/folder_taking_no_file.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace quendel::test {

FolderTakingNoFile::FolderTakingNoFile(const QString& folder) : folder_(folder) {
    // Non-blocking, so that namesMade's read returns at once when no event waits.
    watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ >= 0 &&
        inotify_add_watch(watch_, QFile::encodeName(folder_).constData(), IN_CREATE | IN_MOVED_TO) < 0) {
        ::close(watch_);
        watch_ = -1;
    }
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

FolderTakingNoFile::~FolderTakingNoFile() {
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (watch_ >= 0) {
        ::close(watch_);
    }
}

QStringList FolderTakingNoFile::namesMade() {
    if (watch_ < 0) {
        return {QStringLiteral("?")};
    }
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(watch_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // With IN_NONBLOCK an empty queue returns -1 (EAGAIN), which ends the draining.
        if (got <= 0) {
            break;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // An overflow, or an event without a name, records "?".
            made_.append((event->mask & IN_Q_OVERFLOW) != 0 || event->len == 0 ? QStringLiteral("?")
                                                                                 : QFile::decodeName(event->name));
            // Each event is its header followed by len bytes of padded name.
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    return made_;
}

} // namespace quendel::test
