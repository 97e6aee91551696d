#include "bus/serial_port_transport.h"

#include <QLoggingCategory>

namespace quendel {

namespace {

Q_LOGGING_CATEGORY(serialLog, "quendel.bus.serial")

constexpr qint32 baudRate = 19200;
// Longest time a write may take to leave: far beyond the longest frame at 19200 baud.
constexpr int writeTimeoutMs = 1000;

} // namespace

SerialPortTransport::SerialPortTransport() {
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] { scheduleDelivery(); });
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { handleError(error); });
}

SerialPortTransport::~SerialPortTransport() {
    close();
}

bool SerialPortTransport::open(const QString& devicePath) {
    close();
    if (devicePath.isEmpty()) {
        return false;
    }
    port_.setPortName(devicePath);
    if (!port_.open(QIODevice::ReadWrite)) {
        qCDebug(serialLog) << "cannot open" << devicePath << port_.errorString();
        port_.clearError();
        return false;
    }
    const bool configured = port_.setBaudRate(baudRate) && port_.setDataBits(QSerialPort::Data8) &&
                            port_.setParity(QSerialPort::NoParity) &&
                            port_.setStopBits(QSerialPort::OneStop) &&
                            port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        qCDebug(serialLog) << "cannot set up" << devicePath << port_.errorString();
        close();
        return false;
    }
    return true;
}

void SerialPortTransport::close() {
    if (port_.isOpen()) {
        port_.close();
    }
    port_.clearError();
}

bool SerialPortTransport::isOpen() const {
    return port_.isOpen();
}

bool SerialPortTransport::write(QByteArrayView bytes) {
    if (!port_.isOpen()) {
        return false;
    }
    if (port_.write(bytes.data(), bytes.size()) != bytes.size()) {
        return false;
    }
    port_.flush();
    while (port_.isOpen() && port_.bytesToWrite() > 0) {
        if (!port_.waitForBytesWritten(writeTimeoutMs)) {
            return false;
        }
    }
    return port_.isOpen();
}

void SerialPortTransport::deliverPending() {
    if (!port_.isOpen()) {
        return;
    }
    // Takes in what the device holds without waiting, then hands over what has been read.
    port_.waitForReadyRead(0);
    readAvailable();
}

void SerialPortTransport::scheduleDelivery() {
    // The characters are handed over from the event loop, not from within readyRead: the handler
    // may let events run for as long as a window stays open (the learn mode waits for the module
    // editor), and the port does not signal readyRead again while an earlier emission is still
    // running. Characters arriving meanwhile would then wait unseen until more came in after the
    // handler had returned, and be handled late, in another state of the program.
    if (deliveryPending_) {
        return;
    }
    deliveryPending_ = true;
    QMetaObject::invokeMethod(
        &port_,
        [this] {
            deliveryPending_ = false;
            readAvailable();
        },
        Qt::QueuedConnection);
}

void SerialPortTransport::readAvailable() {
    if (port_.bytesAvailable() > 0) {
        deliver(port_.readAll());
    }
}

void SerialPortTransport::handleError(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) {
        return;
    }
    qCDebug(serialLog) << "serial error" << error << port_.errorString();
    // The device went away: unplugged, or its other end closed (a terminal that has hung up fails
    // every read). The port is closed once it has finished reporting, and the loss told once.
    if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && !lossPending_) {
        lossPending_ = true;
        QMetaObject::invokeMethod(
            &port_,
            [this] {
                lossPending_ = false;
                close();
                reportLost();
            },
            Qt::QueuedConnection);
    }
}

} // namespace quendel
