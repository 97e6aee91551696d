#include "bus/serial_receiver.h"

#include "bus/frame.h"
#include "common/state/bus_state.h"
#include "common/state/session_flags.h"

#include <algorithm>

namespace quendel {

namespace {

constexpr quint8 sampleResetCode = 254;

bool isFrameCharacter(quint8 byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'F') || byte == '(' || byte == ')' ||
           byte == '[' || byte == ']' || byte == ' ';
}

bool isModuleAnswer(const QByteArray& frame, const char* marker) {
    return frame.size() == shortFrameLength && frame[3] == BusFrameKind::moduleEvent &&
           frame.mid(8, 2) == marker;
}

} // namespace

SerialReceiver::SerialReceiver(BusState& bus, const SessionFlags& session, QObject* parent)
    : QObject(parent), bus_(bus), session_(session) {}

void SerialReceiver::receive(quint8 byte) {
    sampleByte(byte);
    if (session_.RICEZIONE_SOSPESA == u"SI") {
        return;
    }
    detectAnswer(byte);
    assembleFrame(byte);
}

void SerialReceiver::sampleByte(quint8 byte) {
    if (byte == sampleResetCode) {
        bus_.INDICE_RICEZIONE = 0;
        return;
    }
    // The last slot takes every byte beyond it.
    bus_.INDICE_RICEZIONE = static_cast<qint16>(std::min<int>(bus_.INDICE_RICEZIONE + 1, 255));
    bus_.BUFFER_RICEZIONE[static_cast<std::size_t>(bus_.INDICE_RICEZIONE)] = byte;
}

void SerialReceiver::armAnswer(const QString& expectedCodes) {
    bus_.RISPOSTA_ATTESA = expectedCodes;
    bus_.CODICI_RICEVUTI.clear();
    bus_.RISPOSTA_OK = QStringLiteral("NO");
}

const QString& SerialReceiver::armedAnswer() const {
    return bus_.RISPOSTA_ATTESA;
}

void SerialReceiver::detectAnswer(quint8 byte) {
    QString& codes = bus_.CODICI_RICEVUTI;
    codes += QString::number(byte);
    const QString& expected = bus_.RISPOSTA_ATTESA;
    if (!expected.isEmpty() && codes.contains(expected) && bus_.RISPOSTA_OK != u"OK") {
        bus_.RISPOSTA_OK = QStringLiteral("OK");
        emit answerRecognised();
    }
    if (codes.size() > maxCodesLength) {
        // Keep the digits that may still begin the awaited answer, so that an answer whose first
        // character came just before the trim is still recognised with its next one.
        codes = codes.right(std::max<qsizetype>(expected.size() - 1, 0));
    }
}

void SerialReceiver::assembleFrame(quint8 byte) {
    QByteArray& frame = bus_.TRAMA_RICEVUTA;
    QByteArray& raw = bus_.TRAMA_RICEVUTA_GREZZA;
    if (byte == '(' || byte == '[') {
        frame = QByteArray(1, static_cast<char>(byte));
        raw = frame;
        return;
    }
    if (raw.size() >= maxFrameLength) {
        // Garbage without end: drop the frame in progress; the next bracket starts a new one.
        frame.clear();
        raw.clear();
    }
    raw.append(static_cast<char>(byte));
    if (isFrameCharacter(byte)) {
        frame.append(static_cast<char>(byte));
    }
    if (byte == ']' && (frame.startsWith('(') || frame.startsWith('['))) {
        dispatchFrame();
    }
}

void SerialReceiver::dispatchFrame() {
    if (bus_.ATTESA_VALORE == u"SI") {
        MOSTRA_VALORE_LETTO();
    }
    AGGIUNGI_MODULO_TROVATO();
    callListener(FrameListener::LineMonitor);
    if (bus_.AUTOSELEZIONE == u"SI") {
        callListener(FrameListener::LearnMode);
    }
    // Tested after the learn mode, which may have just switched it on.
    if (bus_.ATTESA_NUOVO_MODULO == u"SI") {
        callListener(FrameListener::NewModuleOffer);
    }
    if (bus_.REGOLATORE_APERTO) {
        callListener(FrameListener::RegulatorDisplay);
    }
}

void SerialReceiver::setListener(FrameListener listener, QObject* owner, std::function<void()> call) {
    listeners_[static_cast<std::size_t>(listener)] = Listener{owner, std::move(call)};
}

void SerialReceiver::clearListener(FrameListener listener) {
    listeners_[static_cast<std::size_t>(listener)] = Listener{};
}

void SerialReceiver::callListener(FrameListener listener) {
    // A copy: the call may let events run and replace or clear its own place meanwhile.
    const Listener entry = listeners_[static_cast<std::size_t>(listener)];
    if (entry.owner && entry.call) {
        entry.call();
    }
}

void SerialReceiver::MOSTRA_VALORE_LETTO() {
    const QByteArray& frame = bus_.TRAMA_RICEVUTA;
    if (!isModuleAnswer(frame, readAnswerMarker)) {
        return;
    }
    bus_.VALORE_LETTO = QString::fromLatin1(frame.mid(10, 2));
    bus_.ATTESA_VALORE = QStringLiteral("NO");
    emit valueRead(bus_.VALORE_LETTO);
}

void SerialReceiver::AGGIUNGI_MODULO_TROVATO() {
    const QByteArray& frame = bus_.TRAMA_RICEVUTA;
    if (bus_.SCANSIONE_IN_CORSO != u"SI" || !isModuleAnswer(frame, identifyAnswerMarker)) {
        return;
    }
    // A found module may be offered for the project: only a sound answer from the address asked
    // last counts.
    const QByteArray address = frame.mid(4, 4);
    const QByteArray type = frame.mid(10, 2);
    if (address != scanAddress(bus_.INDIRIZZO_SCANSIONE) || !isUpperHex(type) || !hasRightChecksum(frame)) {
        return;
    }
    bus_.INDIRIZZO_RILEVATO = QString::fromLatin1(address);
    bus_.TIPO_RILEVATO = QString::fromLatin1(type);
    bus_.CODICE_RILEVATO = bus_.INDIRIZZO_RILEVATO + bus_.TIPO_RILEVATO;
    if (!bus_.foundModuleCodes.contains(bus_.CODICE_RILEVATO)) {
        bus_.foundModuleCodes.append(bus_.CODICE_RILEVATO);
        emit moduleFound(bus_.CODICE_RILEVATO);
    }
}

} // namespace quendel
