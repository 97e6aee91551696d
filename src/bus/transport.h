#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace quendel {

// A serial device as the bus link uses it: open it, write bytes that leave at once, and have every
// received character handed to the receive handler, one call per character, in the order received.
//
// The receive handler may let events run, and so be entered again for later characters while it
// is still handling an earlier one; characters still start being handled in the order they came.
class Transport {
public:
    using ReceiveHandler = std::function<void(quint8)>;

    virtual ~Transport() = default;

    // Opens the device at `devicePath` with the line settings of the programming interface
    // (19200 baud, 8 data bits, no parity, 1 stop bit); false when it does not exist or is in use.
    virtual bool open(const QString& devicePath) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Writes the bytes and pushes them out before returning; false when the port is closed or the
    // write fails.
    virtual bool write(QByteArrayView bytes) = 0;

    // Hands the characters that have already arrived, and not yet been handled, to the handler now.
    virtual void deliverPending() = 0;

    void setReceiveHandler(ReceiveHandler handler) { handler_ = std::move(handler); }
    // Called when the device went away by itself (the adapter was pulled out); the port is closed.
    void setLostHandler(std::function<void()> handler) { lostHandler_ = std::move(handler); }

protected:
    // The implementations pass every received chunk here.
    void deliver(QByteArrayView bytes);
    // The implementations call this once they have closed a device that went away.
    void reportLost() {
        if (lostHandler_) {
            lostHandler_();
        }
    }

private:
    ReceiveHandler handler_;
    std::function<void()> lostHandler_;
    // Characters received and not yet handed over; a nested call takes them from the same queue.
    QByteArray queue_;
    qsizetype next_ = 0;
};

} // namespace quendel
