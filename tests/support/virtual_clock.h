#pragma once

#include "common/clock.h"

#include <QList>

#include <map>

namespace quendel::test {

// A clock that stands still until a test moves it. Scheduled calls run, in deadline order, when
// time is advanced past them; a wait moves time to its deadline at once and records its length.
class VirtualClock final : public Clock {
public:
    qint64 nowMs() const override { return now_; }
    void waitLettingEventsRun(qint64 deadlineMs) override;
    void waitBusy(qint64 deadlineMs) override;
    int callAt(qint64 deadlineMs, QObject* context, std::function<void()> action) override;
    void cancel(int callId) override;

    // Moves time forward, running each scheduled call as its deadline is reached.
    void advance(qint64 ms);
    void advanceTo(qint64 deadlineMs);
    // Runs scheduled calls until none is left or `limitMs` of virtual time has passed.
    void runUntilIdle(qint64 limitMs = 24 * 3600 * 1000);

    int eventRounds() const { return eventRounds_; }
    const QList<qint64>& waits() const { return waits_; }
    qsizetype pendingCalls() const { return static_cast<qsizetype>(calls_.size()); }

private:
    struct Call {
        int id;
        QPointer<QObject> context;
        std::function<void()> action;
    };

    qint64 now_ = 0;
    int nextId_ = 1;
    int eventRounds_ = 0;
    QList<qint64> waits_;
    std::multimap<qint64, Call> calls_;
};

} // namespace quendel::test
