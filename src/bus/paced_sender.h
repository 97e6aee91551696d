#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

namespace quendel {

class BusLink;
class Clock;

// Frames that go to the line one at a time, each at least `gapMs` after the previous one, without
// waiting for an answer and without holding the thread: the sender returns at once and the clock
// calls it back for each frame. A frame for a register that still waits in the queue takes the
// waiting frame's place, so that a fast stream of new values never builds a backlog and the line
// always ends on the latest value. While the port is closed nothing is sent and the queue is dropped.
class PacedSender final : public QObject {
    Q_OBJECT
public:
    PacedSender(BusLink& link, Clock& clock, qint64 gapMs = 10, QObject* parent = nullptr);
    ~PacedSender() override;

    // Queues the frames in order. Register frames ("(", checksum, command, address, register...) are
    // matched on command, address and register.
    void send(const QList<QByteArray>& frames);

    qsizetype waiting() const { return queue_.size(); }

private:
    void sendNext();
    void schedule();

    BusLink& link_;
    Clock& clock_;
    qint64 gapMs_;
    QList<QByteArray> queue_;
    qint64 lastSentMs_ = -1;
    int callId_ = 0;
};

} // namespace quendel
