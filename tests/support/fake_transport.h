#pragma once

#include "bus/transport.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace quendel::test {

// A transport without a device. Tests say which device paths can be opened, see every write with
// the device it went to, and make characters arrive: at once, or waiting in the port until the
// next deliverPending().
class FakeTransport final : public Transport {
public:
    struct Write {
        QString devicePath;
        QByteArray bytes;
    };

    // Which paths open; every path by default.
    std::function<bool(const QString&)> mayOpen = [](const QString&) { return true; };
    // Called after every successful write, with the device and the bytes.
    std::function<void(const QString&, const QByteArray&)> onWrite;

    bool open(const QString& devicePath) override;
    void close() override;
    bool isOpen() const override { return !openPath_.isEmpty(); }
    bool write(QByteArrayView bytes) override;
    void deliverPending() override;

    // Characters handed to the receive handler now.
    void receive(QByteArrayView bytes) { deliver(bytes); }
    // Characters that have arrived in the port and wait there.
    void arrive(QByteArrayView bytes) { waiting_.append(bytes); }
    // The device goes away, as when the adapter is pulled out.
    void pullOut() {
        close();
        reportLost();
    }

    const QString& openPath() const { return openPath_; }
    // Counts the opens, so that an answer scheduled for one opening is not delivered in another.
    int openCount() const { return openCount_; }
    const QList<Write>& writes() const { return writes_; }
    QByteArray writtenTo(const QString& devicePath) const;
    const QStringList& openAttempts() const { return openAttempts_; }
    void clearRecords();

private:
    QString openPath_;
    int openCount_ = 0;
    QByteArray waiting_;
    QList<Write> writes_;
    QStringList openAttempts_;
};

} // namespace quendel::test
