#pragma once

#include <QObject>
#include <QString>

namespace quendel {

class BusLink;
class Clock;
struct BusState;

// The service tests of the start and project windows, sent straight to the programming interface:
// the register test request, whose answer the receiver hands back (MOSTRA_VALORE_LETTO), two fixed
// display-text records, and the "OPTO CODE" toggle. None of them waits for an answer.
class BusTestRequests final : public QObject {
    Q_OBJECT
public:
    // What the value label shows while the answer to a request is awaited.
    static const QString awaitingValueText;

    BusTestRequests(BusState& bus, BusLink& link, Clock& clock, QObject* parent = nullptr);
    ~BusTestRequests() override;

    // Asks the module at `address` (four hexadecimal digits, either case) for its register 69:
    // ATTESA_VALORE "SI", VALORE_LETTO "00", then "(4", the address, "693D]" finished with its
    // checksum and the full wrapping. False, with nothing changed or sent, when the port is closed
    // or the address is not four hexadecimal digits.
    bool requestRegisterValue(const QString& address);

    // The test record 1 or 2: a fixed text for point 1 or 2 of the display module at `address`,
    // finished the same way. False, sending nothing, as for the request.
    bool sendTestRecord(int number, const QString& address);
    // The record without checksum or wrapping: Chr(22), "1", the address, the point, the text,
    // Chr(23).
    static QByteArray testRecord(int number, const QString& address);

    // "OPTO CODE" on: its frame and NUL, and 0.1 s later the second frame and NUL; off: the off frame
    // and NUL. False, sending nothing and keeping the state, when the port is closed.
    bool setOptoCode(bool on);
    bool optoCodeOn() const { return optoCodeOn_; }

    // The address typed beside the tests and not sent yet: the start window's box keeps it here as it
    // changes, and the start window loaded next (on a return from a project, say) holds it again.
    void keepTypedAddress(const QString& typed) { typedAddress_ = typed; }
    const QString& typedAddress() const { return typedAddress_; }

    // Whether `address` names a module as the tests need it: four hexadecimal digits, either case,
    // blanks around them aside.
    static bool isBusAddress(const QString& address) { return !busAddress(address).isEmpty(); }

signals:
    // The value answered to the request (VALORE_LETTO).
    void valueRead(const QString& value);

private:
    // The address in upper case when it is four hexadecimal digits; "" otherwise.
    static QByteArray busAddress(const QString& address);
    bool sendFinished(const QByteArray& frameWithoutChecksum);

    BusState& bus_;
    BusLink& link_;
    Clock& clock_;
    QString typedAddress_;
    bool optoCodeOn_ = false;
    int optoFollowCall_ = 0;
};

} // namespace quendel
