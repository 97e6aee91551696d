/*
 * Builds the service-test frames and writes them through BusLink. The register request and the
 * test records go through TRAMA_DA_INVIARE and CALCOLA_CHECKSUM_FRAME, which also arms the
 * programmer's answer, while the opto-code frames carry only a NUL. The follow-up of opto-code-on
 * is a pending clock call, cancelled when the toggle is used again or on destruction. Values read
 * by the receiver are forwarded as valueRead.
 */
#include "bus/bus_test_requests.h"

#include "bus/bus_link.h"
#include "bus/frame.h"
#include "common/clock.h"
#include "common/state/bus_state.h"

namespace quendel {

namespace {

// The request reads register 69; "3D" is its second parameter.
constexpr char testedRegister[] = "69";
constexpr char requestParameter[] = "3D";

// The delay before the second opto-code-on frame.
constexpr qint64 optoFollowDelayMs = 100;

constexpr char textRecordStart = '\x16';
constexpr char textRecordEnd = '\x17';

} // namespace

const QString BusTestRequests::awaitingValueText = QStringLiteral("  - - - -");

BusTestRequests::BusTestRequests(BusState& bus, BusLink& link, Clock& clock, QObject* parent)
    : QObject(parent), bus_(bus), link_(link), clock_(clock) {
    connect(&link_.receiver(), &SerialReceiver::valueRead, this, &BusTestRequests::valueRead);
}

BusTestRequests::~BusTestRequests() {
    if (optoFollowCall_ != 0) {
        clock_.cancel(optoFollowCall_);
    }
}

QByteArray BusTestRequests::busAddress(const QString& address) {
    // Blanks are trimmed and letters upper-cased first, so " 0a1f " becomes "0A1F"; a result of
    // any length other than four gives "".
    const QByteArray upper = address.trimmed().toUpper().toLatin1();
    return upper.size() == 4 && isUpperHex(upper) ? upper : QByteArray();
}

bool BusTestRequests::sendFinished(const QByteArray& frameWithoutChecksum) {
    // The frame is finished in place in BusState, and what is written is the checksummed and
    // wrapped form left there.
    bus_.TRAMA_DA_INVIARE = frameWithoutChecksum;
    link_.CALCOLA_CHECKSUM_FRAME();
    return link_.write(bus_.TRAMA_DA_INVIARE);
}

bool BusTestRequests::requestRegisterValue(const QString& address) {
    const QByteArray busAddressText = busAddress(address);
    if (!link_.isOpen() || busAddressText.isEmpty()) {
        return false;
    }
    // These are set before writing, so a failed write still leaves the value awaited.
    bus_.ATTESA_VALORE = QStringLiteral("SI");
    bus_.VALORE_LETTO = QStringLiteral("00");
    // Example: address "0a1f" gives "(40A1F693D]" before checksum and wrapping.
    return sendFinished("(4" + busAddressText + testedRegister + requestParameter + "]");
}

QByteArray BusTestRequests::testRecord(int number, const QString& address) {
    const QByteArray busAddressText = busAddress(address);
    if ((number != 1 && number != 2) || busAddressText.isEmpty()) {
        return {};
    }
    // The first half of a text goes to the odd point address; the text character before the words
    // is the plain style "0".
    const QByteArray point = number == 1 ? "01" : "02";
    const QByteArray text = number == 1 ? "0TEST 1" : "0TEST 2";
    // Example: record 2 for "0a1f" is Chr(22), "1", "0A1F", "02", "0TEST 2", Chr(23).
    return textRecordStart + QByteArray("1") + busAddressText + point + text + textRecordEnd;
}

bool BusTestRequests::sendTestRecord(int number, const QString& address) {
    const QByteArray record = testRecord(number, address);
    if (!link_.isOpen() || record.isEmpty()) {
        return false;
    }
    return sendFinished(record);
}

bool BusTestRequests::setOptoCode(bool on) {
    if (!link_.isOpen()) {
        return false;
    }
    // A follow-up still pending from an earlier "on" is cancelled, so switching off within 100 ms
    // sends no second frame after the off frame.
    if (optoFollowCall_ != 0) {
        clock_.cancel(optoFollowCall_);
        optoFollowCall_ = 0;
    }
    optoCodeOn_ = on;
    if (!on) {
        return link_.write(wrapFrame(SystemFrame::optoCodeOff, WireWrapping::NulOnly));
    }
    const bool written = link_.write(wrapFrame(SystemFrame::optoCodeOn, WireWrapping::NulOnly));
    // The follow-up is scheduled whatever the first write returned; the return value reflects only
    // the first frame.
    optoFollowCall_ = clock_.callAfter(optoFollowDelayMs, this, [this] {
        optoFollowCall_ = 0;
        link_.write(wrapFrame(SystemFrame::optoCodeOnFollow, WireWrapping::NulOnly));
    });
    return written;
}

} // namespace quendel
