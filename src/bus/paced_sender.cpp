/*
 * Writes queued frames to the link one per clock callback, each at least the gap after the
 * previous. send merges each frame into the queue by register key and calls schedule, which arms a
 * single clock call only when none is pending. That call writes the head frame, records the time
 * and schedules again, so the chain stops once the queue is empty.
 */
#include "bus/paced_sender.h"

#include "bus/bus_link.h"
#include "common/clock.h"

#include <algorithm>

namespace quendel {
namespace {

// Command character, four address characters and two register characters.
QByteArray registerKey(const QByteArray& frame) {
    // Positions 3 to 9, after the opening bracket and the two checksum characters; a frame shorter
    // than ten bytes gives a shorter key.
    return frame.mid(3, 7);
}

} // namespace

PacedSender::PacedSender(BusLink& link, Clock& clock, qint64 gapMs, QObject* parent)
    : QObject(parent), link_(link), clock_(clock), gapMs_(gapMs) {}

PacedSender::~PacedSender() {
    if (callId_ != 0) {
        clock_.cancel(callId_);
    }
}

void PacedSender::send(const QList<QByteArray>& frames) {
    if (!link_.isOpen()) {
        queue_.clear();
        return;
    }
    for (const QByteArray& frame : frames) {
        const QByteArray key = registerKey(frame);
        const auto waiting = std::find_if(queue_.begin(), queue_.end(),
                                          [&key](const QByteArray& queued) { return registerKey(queued) == key; });
        // The newer frame takes the old one's place in the queue, so it keeps the old frame's turn
        // instead of going to the back.
        if (waiting != queue_.end()) {
            *waiting = frame;
        } else {
            queue_.append(frame);
        }
    }
    schedule();
}

void PacedSender::schedule() {
    if (callId_ != 0 || queue_.isEmpty()) {
        return;
    }
    // Each frame waits its gap: after the previous frame, or from now when the line has been quiet.
    const qint64 now = clock_.nowMs();
    // With gap 10: first frame at now 1000 is due at 1010; a frame queued at 1030 after one sent
    // at 1025 is due at 1035.
    const qint64 due = lastSentMs_ < 0 ? now + gapMs_ : std::max(now, lastSentMs_ + gapMs_);
    callId_ = clock_.callAt(due, this, [this] {
        callId_ = 0;
        sendNext();
    });
}

void PacedSender::sendNext() {
    if (queue_.isEmpty()) {
        return;
    }
    if (!link_.isOpen()) {
        queue_.clear();
        return;
    }
    link_.write(queue_.takeFirst());
    lastSentMs_ = clock_.nowMs();
    schedule();
}

} // namespace quendel
