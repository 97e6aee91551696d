/*
 * Implements the clock on one elapsed timer started at construction, so every deadline is a count
 * of milliseconds on that scale. Scheduled calls are single-shot timers kept by id until they fire
 * or are cancelled; the destructor deletes those still pending.
 */
#include "common/system_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace quendel {

SystemClock::SystemClock() {
    elapsed_.start();
}

SystemClock::~SystemClock() {
    for (const QPointer<QTimer>& timer : std::as_const(timers_)) {
        delete timer.data();
    }
}

qint64 SystemClock::nowMs() const {
    return elapsed_.elapsed();
}

void SystemClock::waitLettingEventsRun(qint64 deadlineMs) {
    // Events already queued are handled even when the deadline has already passed.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Checked again after each wake, so the wait never ends before the deadline.
    while (nowMs() < deadlineMs) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(deadlineMs - nowMs()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void SystemClock::waitBusy(qint64 deadlineMs) {
    const qint64 remaining = deadlineMs - nowMs();
    if (remaining > 0) {
        QThread::msleep(static_cast<unsigned long>(remaining));
    }
}

int SystemClock::callAt(qint64 deadlineMs, QObject* context, std::function<void()> action) {
    const int id = nextId_++;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QPointer<QObject> guard(context);
    // The entry is dropped first either way; the action runs only while `context` still exists.
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, guard, action = std::move(action)] {
        timers_.remove(id);
        timer->deleteLater();
        if (guard) {
            action();
        }
    });
    timers_.insert(id, timer);
    timer->start(static_cast<int>(std::max<qint64>(0, deadlineMs - nowMs())));
    return id;
}

void SystemClock::cancel(int callId) {
    // An unknown, cancelled or already fired id does nothing.
    if (QPointer<QTimer> timer = timers_.take(callId)) {
        timer->stop();
        timer->deleteLater();
    }
}

} // namespace quendel
