#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace quendel {

// The one clock of the program: monotonic milliseconds, unaffected by midnight or by changes of the
// wall clock. Timed work and waits go through it so that tests can run them in virtual time.
class Clock {
public:
    virtual ~Clock() = default;

    virtual qint64 nowMs() const = 0;

    // Lets pending events run at least once, then keeps letting them run until the clock reaches
    // the deadline.
    virtual void waitLettingEventsRun(qint64 deadlineMs) = 0;

    // Returns when the clock reaches the deadline without letting any event run.
    virtual void waitBusy(qint64 deadlineMs) = 0;

    // Calls `action` once the clock reaches `deadlineMs`, from the event loop, unless `context` has
    // been destroyed or the call was cancelled. Returns an id for cancel().
    virtual int callAt(qint64 deadlineMs, QObject* context, std::function<void()> action) = 0;
    virtual void cancel(int callId) = 0;

    int callAfter(qint64 delayMs, QObject* context, std::function<void()> action) {
        return callAt(nowMs() + delayMs, context, std::move(action));
    }
};

} // namespace quendel
