#pragma once

#include "bus/serial_receiver.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

namespace quendel {

class PortCatalogue;
class Transport;
struct BusState;
struct SessionFlags;

// The serial port of the programming interface, the only one of the program: a port number of the
// port catalogue, opened and closed on request, written to, with every received character going to
// the receiver. It also finishes frames and arms the answer detection.
class BusLink final : public QObject {
    Q_OBJECT
public:
    BusLink(BusState& bus, SessionFlags& session, Transport& transport, PortCatalogue& catalogue);
    ~BusLink() override;

    SerialReceiver& receiver() { return receiver_; }
    PortCatalogue& catalogue() { return catalogue_; }

    // The catalogue number of the port that open() opens; its device is taken from the catalogue now,
    // so that a later refresh of the catalogue does not move the port elsewhere. Changing it does not
    // close an open port.
    void setPortNumber(int number);
    int portNumber() const { return portNumber_; }

    // Opens the device of the port number; false when there is none or it cannot be opened. An open
    // port is left as it is.
    bool open();
    void close();
    bool isOpen() const;
    // The device of the open port, "" while closed.
    QString openDevicePath() const;

    // Writes the bytes as they are; false when the port is closed or the write fails.
    bool write(QByteArrayView bytes);

    // Hands the characters that have arrived and not yet been handled to the receiver now.
    void deliverPending();

    // Arms the answer detection for `expectedCodes`. Characters that arrived before, answers to
    // earlier frames among them, are handled first, so that they cannot answer for what follows.
    void armAnswer(const QString& expectedCodes);

    // Finishes TRAMA_DA_INVIARE, which holds a frame from its opening character to "]" without
    // checksum: inserts the checksum, adds the full wire wrapping and arms the answer "OK". The
    // caller writes the result.
    void CALCOLA_CHECKSUM_FRAME();

signals:
    // The device of the open port went away by itself (the adapter was pulled out); the port is
    // closed by then.
    void portLost();

private:
    BusState& bus_;
    Transport& transport_;
    PortCatalogue& catalogue_;
    SerialReceiver receiver_;
    int portNumber_ = 0;
    QString devicePath_;
    QString openDevicePath_;
};

} // namespace quendel
