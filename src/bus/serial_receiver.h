#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

namespace quendel {

struct BusState;
struct SessionFlags;

// The features that take complete frames from the receiver, in the order they are called.
// Showing a read value and collecting scan answers come first and belong to the receiver itself.
enum class FrameListener {
    LineMonitor,      // decodes line traffic; switches itself off while suspended
    LearnMode,        // called while AUTOSELEZIONE is "SI"
    NewModuleOffer,   // called while ATTESA_NUOVO_MODULO is "SI", tested after the learn mode
    RegulatorDisplay, // called while REGOLATORE_APERTO is true
};

// Turns the characters received from the programming interface, fed one at a time in order, into a
// byte sample for the graph, the detection of an awaited answer, and bus frames assembled between
// "(" or "[" and "]", each handed to the listeners in a fixed order. Every listener reads the frame
// from TRAMA_RICEVUTA (and TRAMA_RICEVUTA_GREZZA) of the bus state.
//
// A listener may let events run, so the receiver can be entered again for later characters while
// an earlier frame is still being handled; the frame texts then hold the newer frame.
class SerialReceiver final : public QObject {
    Q_OBJECT
public:
    // Longest frame text kept: every frame of the protocol fits many times over. A frame in
    // progress that would grow beyond it is dropped.
    static constexpr qsizetype maxFrameLength = 256;
    // The received codes are trimmed once they grow beyond this many digits.
    static constexpr qsizetype maxCodesLength = 50;

    SerialReceiver(BusState& bus, const SessionFlags& session, QObject* parent = nullptr);

    // Handles one received character.
    void receive(quint8 byte);

    // Arms the answer detection: from now on `expectedCodes` (decimal codes, see answerCodes())
    // is looked for among the characters received; RISPOSTA_OK is "NO" until it is found.
    void armAnswer(const QString& expectedCodes);
    // The answer armed last (its decimal codes), "" before any.
    const QString& armedAnswer() const;

    // Sets the call made for every complete frame at the listener's place, for as long as `owner`
    // lives or until it is cleared. One call per place: a new one replaces the old.
    void setListener(FrameListener listener, QObject* owner, std::function<void()> call);
    void clearListener(FrameListener listener);

signals:
    // The start window's test request was answered; VALORE_LETTO holds the value.
    void valueRead(const QString& value);
    // A module answered the scan for the first time; its code was appended to foundModuleCodes.
    void moduleFound(const QString& code);
    // The awaited answer has just been found among the characters received since it was armed
    // (RISPOSTA_OK turned "OK").
    void answerRecognised();

private:
    struct Listener {
        QPointer<QObject> owner;
        std::function<void()> call;
    };

    void sampleByte(quint8 byte);
    void detectAnswer(quint8 byte);
    void assembleFrame(quint8 byte);
    void dispatchFrame();
    void callListener(FrameListener listener);
    void MOSTRA_VALORE_LETTO();
    void AGGIUNGI_MODULO_TROVATO();

    BusState& bus_;
    const SessionFlags& session_;
    std::array<Listener, 4> listeners_;
};

} // namespace quendel
