/*
 * Opening notes each attempt and asks mayOpen, writes are kept per device and passed to onWrite,
 * and characters held back by arrive go to the handler in one batch.
 */
#include "support/fake_transport.h"

namespace quendel::test {

bool FakeTransport::open(const QString& devicePath) {
    // The previous path and any waiting characters are dropped first, even when this open then
    // fails.
    close();
    openAttempts_.append(devicePath);
    if (!mayOpen(devicePath)) {
        return false;
    }
    openPath_ = devicePath;
    ++openCount_;
    return true;
}

void FakeTransport::close() {
    openPath_.clear();
    waiting_.clear();
}

bool FakeTransport::write(QByteArrayView bytes) {
    if (!isOpen()) {
        return false;
    }
    writes_.append({openPath_, bytes.toByteArray()});
    if (onWrite) {
        onWrite(openPath_, bytes.toByteArray());
    }
    return true;
}

void FakeTransport::deliverPending() {
    // The buffer is emptied before delivery, so characters that arrive while the handler runs wait
    // for the next call.
    const QByteArray bytes = std::exchange(waiting_, {});
    deliver(bytes);
}

QByteArray FakeTransport::writtenTo(const QString& devicePath) const {
    QByteArray bytes;
    for (const Write& write : writes_) {
        if (write.devicePath == devicePath) {
            bytes += write.bytes;
        }
    }
    return bytes;
}

void FakeTransport::clearRecords() {
    writes_.clear();
    openAttempts_.clear();
}

} // namespace quendel::test
