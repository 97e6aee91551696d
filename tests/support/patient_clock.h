#pragma once

#include "common/system_clock.h"

#include <functional>

namespace quendel::test {

// The real clock for a port search that probes the bus simulator: each wait that lets events run
// lasts its length and then, while `answered` does not hold, on for up to `patienceMs` more. The
// simulator echoes a probe at once, but on a loaded machine either process may wait longer for the
// processor than the search's short window, and the echo would be missed. Everything else is the
// real clock's.
class PatientClock final : public Clock {
public:
    PatientClock(std::function<bool()> answered, int patienceMs);

    qint64 nowMs() const override { return clock_.nowMs(); }
    void waitLettingEventsRun(qint64 deadlineMs) override;
    void waitBusy(qint64 deadlineMs) override { clock_.waitBusy(deadlineMs); }
    int callAt(qint64 deadlineMs, QObject* context, std::function<void()> action) override {
        return clock_.callAt(deadlineMs, context, std::move(action));
    }
    void cancel(int callId) override { clock_.cancel(callId); }

private:
    SystemClock clock_;
    std::function<bool()> answered_;
    int patienceMs_;
};

} // namespace quendel::test
