/*
 * Keeps a virtual time and a multimap of pending calls keyed by due time. Waits only move that
 * time forward and record how long each one asked for. advanceTo runs the due calls in time order,
 * and calls due at the same time run in the order they were added.
 */
#include "support/virtual_clock.h"

#include <QCoreApplication>

namespace quendel::test {

void VirtualClock::waitLettingEventsRun(qint64 deadlineMs) {
    QCoreApplication::processEvents();
    ++eventRounds_;
    waits_.append(deadlineMs - now_);
    advanceTo(deadlineMs);
}

void VirtualClock::waitBusy(qint64 deadlineMs) {
    waits_.append(deadlineMs - now_);
    now_ = std::max(now_, deadlineMs);
}

int VirtualClock::callAt(qint64 deadlineMs, QObject* context, std::function<void()> action) {
    const int id = nextId_++;
    // A deadline already past is moved to now, so the call runs at the next advance without time
    // going back.
    calls_.emplace(std::max(deadlineMs, now_), Call{id, context, std::move(action)});
    return id;
}

void VirtualClock::cancel(int callId) {
    // A linear search by id; an unknown id, or one whose call has already run, changes nothing.
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
        if (it->second.id == callId) {
            calls_.erase(it);
            return;
        }
    }
}

void VirtualClock::advance(qint64 ms) {
    advanceTo(now_ + ms);
}

void VirtualClock::advanceTo(qint64 deadlineMs) {
    while (!calls_.empty() && calls_.begin()->first <= deadlineMs) {
        auto first = calls_.begin();
        // Time steps to each call's own due time before it runs. Calls it adds that fall due by
        // the deadline run in this same loop.
        now_ = std::max(now_, first->first);
        Call call = std::move(first->second);
        calls_.erase(first);
        if (call.context) {
            call.action();
        }
    }
    now_ = std::max(now_, deadlineMs);
}

void VirtualClock::runUntilIdle(qint64 limitMs) {
    const qint64 end = now_ + limitMs;
    // Also runs calls that earlier calls add within the limit, and leaves the time at the last
    // call run rather than at end.
    while (!calls_.empty() && calls_.begin()->first <= end) {
        advanceTo(calls_.begin()->first);
    }
}

} // namespace quendel::test
