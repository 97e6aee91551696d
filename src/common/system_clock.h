#pragma once

#include "common/clock.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

namespace quendel {

// The real clock: QElapsedTimer for reading, QTimer for scheduled calls, a local event loop with its
// own deadline for waits that let events run.
class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;

    qint64 nowMs() const override;
    void waitLettingEventsRun(qint64 deadlineMs) override;
    void waitBusy(qint64 deadlineMs) override;
    int callAt(qint64 deadlineMs, QObject* context, std::function<void()> action) override;
    void cancel(int callId) override;

private:
    QElapsedTimer elapsed_;
    QHash<int, QPointer<QTimer>> timers_;
    int nextId_ = 1;
};

} // namespace quendel
