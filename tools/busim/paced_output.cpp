/*
 * Holds chunks in a time-ordered multimap until they are due, then moves their bytes into one line
 * queue, which pump drains one byte per characterTime. nextByteAt_ carries the pacing from one
 * call to the next, so pump must be called again and again with a rising clock.
 */
#include "paced_output.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace busim {

void PacedOutput::schedule(Micros at, const std::string& bytes) {
    scheduled_.emplace(at, bytes);
}

std::optional<Micros> PacedOutput::pump(Micros now, int fd, ByteLog& log) {
    while (!scheduled_.empty() && scheduled_.begin()->first <= now) {
        if (line_.empty()) {
            // On an idle line a chunk starts at its own time, but never sooner than the pacing
            // left by the last byte sent.
            nextByteAt_ = std::max(nextByteAt_, scheduled_.begin()->first);
        }
        line_.insert(line_.end(), scheduled_.begin()->second.begin(), scheduled_.begin()->second.end());
        scheduled_.erase(scheduled_.begin());
    }
    while (!line_.empty() && now >= nextByteAt_) {
        const unsigned char byte = line_.front();
        const ssize_t written = ::write(fd, &byte, 1);
        if (written != 1) {
            if (errno == EAGAIN || errno == EINTR) {
                // When the port is full, the byte stays at the front and is tried again one
                // character time later.
                nextByteAt_ = now + characterTime;
                break;
            }
            // Nobody reads the line: the byte is lost, as on a wire without a listener.
            log.event(now, "byte lost");
        } else {
            log.sent(now, byte);
        }
        line_.pop_front();
        nextByteAt_ = std::max(nextByteAt_, now) + characterTime;
    }
    if (!line_.empty()) {
        return nextByteAt_;
    }
    if (!scheduled_.empty()) {
        return scheduled_.begin()->first;
    }
    return std::nullopt;
}

} // namespace busim
