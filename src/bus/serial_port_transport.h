#pragma once

#include "bus/transport.h"

#include <QSerialPort>

namespace quendel {

// The transport on a real serial device (or a pseudo-terminal) through QSerialPort.
class SerialPortTransport final : public Transport {
public:
    SerialPortTransport();
    ~SerialPortTransport() override;

    bool open(const QString& devicePath) override;
    void close() override;
    bool isOpen() const override;
    bool write(QByteArrayView bytes) override;
    void deliverPending() override;

private:
    void scheduleDelivery();
    void readAvailable();
    void handleError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    // A loss has been seen and its report is on its way.
    bool lossPending_ = false;
    // Characters have been signalled and their delivery is on its way.
    bool deliveryPending_ = false;
};

} // namespace quendel
