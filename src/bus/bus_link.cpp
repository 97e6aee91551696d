/*
 * Wraps the transport for the rest of the program. The constructor routes every received byte to
 * the receiver and turns a vanished device into portLost, while open, close and write pass
 * through. The device path is fixed when the port number is set. CALCOLA_CHECKSUM_FRAME rewrites
 * TRAMA_DA_INVIARE in BusState in place, and the caller then writes it.
 */
#include "bus/bus_link.h"

#include "bus/frame.h"
#include "bus/port_catalogue.h"
#include "bus/transport.h"
#include "common/state/bus_state.h"

namespace quendel {

BusLink::BusLink(BusState& bus, SessionFlags& session, Transport& transport, PortCatalogue& catalogue)
    : bus_(bus), transport_(transport), catalogue_(catalogue), receiver_(bus, session) {
    transport_.setReceiveHandler([this](quint8 byte) { receiver_.receive(byte); });
    // The path is cleared before portLost is emitted, so a handler that reads openDevicePath gets
    // no device.
    transport_.setLostHandler([this] {
        openDevicePath_.clear();
        emit portLost();
    });
}

// Emptying the handlers keeps the transport from calling into this object once it is gone.
BusLink::~BusLink() {
    transport_.setReceiveHandler({});
    transport_.setLostHandler({});
}

void BusLink::setPortNumber(int number) {
    portNumber_ = number;
    devicePath_ = catalogue_.devicePath(number);
}

bool BusLink::open() {
    if (transport_.isOpen()) {
        return true;
    }
    // An empty path means the catalogue had no device for the number set.
    if (devicePath_.isEmpty() || !transport_.open(devicePath_)) {
        return false;
    }
    openDevicePath_ = devicePath_;
    return true;
}

void BusLink::close() {
    transport_.close();
    openDevicePath_.clear();
}

bool BusLink::isOpen() const {
    return transport_.isOpen();
}

QString BusLink::openDevicePath() const {
    // The transport is asked first, so a closed port reads as "" whatever path is still stored.
    return transport_.isOpen() ? openDevicePath_ : QString();
}

bool BusLink::write(QByteArrayView bytes) {
    return transport_.write(bytes);
}

void BusLink::deliverPending() {
    transport_.deliverPending();
}

void BusLink::armAnswer(const QString& expectedCodes) {
    deliverPending();
    receiver_.armAnswer(expectedCodes);
}

void BusLink::CALCOLA_CHECKSUM_FRAME() {
    // The checksum is added before the wrapping, so it covers only the frame from its opening
    // character to "]".
    bus_.TRAMA_DA_INVIARE = wrapFrame(withChecksum(bus_.TRAMA_DA_INVIARE), WireWrapping::Full);
    armAnswer(answerCodes(RISPOSTA_PROGRAMMATORE));
}

} // namespace quendel
