/*
 * Tests SerialReceiver, which takes bytes one at a time, assembles bracketed frames into BusState
 * and calls the listeners that are switched on after each dispatch. The Fixture registers a line
 * monitor that copies the cleaned and raw frame text at each dispatch, so a test feeds a byte
 * stream and compares the collected lists. The other tests cover answer detection on the joined
 * decimal codes of received characters, the 256-slot byte sample, suspended reception, identify
 * and read answers, the order and lifetime of listeners, re-entry from a listener, and length
 * limits under random input.
 */
#include "bus/frame.h"
#include "bus/serial_receiver.h"
#include "common/state/bus_state.h"
#include "common/state/session_flags.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace quendel;

namespace {

// A receiver with its state, and a line monitor that records every frame it is handed.
struct Fixture {
    BusState bus;
    SessionFlags session;
    SerialReceiver receiver{bus, session};
    QObject owner;
    // Cleaned frame text at each dispatch.
    QList<QByteArray> frames;
    // Raw text at each dispatch, which keeps characters the cleaned text leaves out.
    QList<QByteArray> rawFrames;

    Fixture() {
        // The texts are copied at once, since the next dispatch overwrites the shared fields.
        receiver.setListener(FrameListener::LineMonitor, &owner, [this] {
            frames.append(bus.TRAMA_RICEVUTA);
            rawFrames.append(bus.TRAMA_RICEVUTA_GREZZA);
        });
    }

    // Hands the bytes over one by one, as the port does.
    void feed(QByteArrayView bytes) {
        for (const char c : bytes) {
            receiver.receive(static_cast<quint8>(c));
        }
    }
};

// Built with an explicit size, so zero bytes and bytes above 127 are kept.
QByteArray bytes(const char* text, qsizetype size) {
    return QByteArray(text, size);
}

} // namespace

class TestSerialReceiver : public QObject {
    Q_OBJECT
private slots:
    void assemblesFrames_data();
    void assemblesFrames();
    void echoOfAWrappedFrameKeepsControlCharactersOnlyInTheRawText();
    void answerIsDetectedOnTheJoinedCodes();
    void answerStraddlingTheTrimOfTheCodesIsNotLost();
    void armingForgetsAnEarlierAnswer();
    void byteSampleFillsSlotsAndResetsOn254();
    void suspendedReceptionOnlySamples();
    void identifyAnswersAreCollectedOnceAndOnlyWhenSound();
    void readAnswerIsTakenOnlyFromAThirteenCharacterFrame();
    void listenersAreCalledInTheirFixedOrderWhileSwitchedOn();
    void listenerGoesAwayWithItsOwner();
    void listenerThatLetsEventsRunMayBeEnteredAgain();
    void hostileInputStaysBounded();
};

void TestSerialReceiver::assemblesFrames_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QList<QByteArray>>("rawFrames");
    // The cleaned text keeps only the frame alphabet, so letters such as a and b and bytes above
    // 127 appear only in the raw text.
    QTest::newRow("letters outside the alphabet are left out")
        << QByteArray("(ab12]") << QList<QByteArray>{"(12]"} << QList<QByteArray>{"(ab12]"};
    // Nothing is dispatched until an opening bracket has started a frame.
    QTest::newRow("closing bracket before any opening one")
        << QByteArray("12]34]") << QList<QByteArray>{} << QList<QByteArray>{};
    // An opening bracket of either kind drops the text gathered so far and starts again.
    QTest::newRow("a bracket in the middle restarts the frame")
        << QByteArray("(1E6000[20A00010000]") << QList<QByteArray>{"[20A00010000]"}
        << QList<QByteArray>{"[20A00010000]"};
    // A closing bracket does not end the frame: a second one dispatches the same text again, now
    // longer.
    QTest::newRow("a further closing bracket dispatches the lengthened text")
        << QByteArray("(12]34]") << QList<QByteArray>{"(12]", "(12]34]"} << QList<QByteArray>{"(12]", "(12]34]"};
    QTest::newRow("two frames back to back")
        << QByteArray("(1E600000055](366000000AA]")
        << QList<QByteArray>{"(1E600000055]", "(366000000AA]"} << QList<QByteArray>{"(1E600000055]", "(366000000AA]"};
    QTest::newRow("bytes above 127 only in the raw text")
        << bytes("(1\xB0\xFF" "2]", 6) << QList<QByteArray>{"(12]"} << QList<QByteArray>{bytes("(1\xB0\xFF" "2]", 6)};
}

void TestSerialReceiver::assemblesFrames() {
    QFETCH(QByteArray, stream);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QList<QByteArray>, rawFrames);
    Fixture f;
    f.feed(stream);
    QCOMPARE(f.frames, frames);
    QCOMPARE(f.rawFrames, rawFrames);
}

void TestSerialReceiver::echoOfAWrappedFrameKeepsControlCharactersOnlyInTheRawText() {
    Fixture f;
    f.feed(wrapFrame(SystemFrame::keepAlive, WireWrapping::Full));
    QCOMPARE(f.frames, QList<QByteArray>{SystemFrame::keepAlive});
    QCOMPARE(f.bus.TRAMA_RICEVUTA, QByteArray(SystemFrame::keepAlive));
    // The raw text ends with a zero byte and an underscore that the cleaned text leaves out.
    QCOMPARE(f.bus.TRAMA_RICEVUTA_GREZZA, QByteArray(SystemFrame::keepAlive) + bytes("\0_", 2));
}

void TestSerialReceiver::answerIsDetectedOnTheJoinedCodes() {
    Fixture f;
    // The armed answer is matched against CODICI_RICEVUTI, the decimal codes of all received
    // characters joined, so O (79) then K (75) are detected even in the middle of a frame.
    f.receiver.armAnswer(answerCodes(RISPOSTA_PROGRAMMATORE));
    f.feed("(12");
    QCOMPARE(f.bus.RISPOSTA_OK, QString("NO"));
    f.feed("OK");
    QVERIFY(f.bus.CODICI_RICEVUTI.endsWith("7975"));
    QCOMPARE(f.bus.RISPOSTA_OK, QString("OK"));
    // O and K are not added to the cleaned text, which still holds only (12.
    QCOMPARE(f.bus.TRAMA_RICEVUTA, QByteArray("(12"));

    // The match is on the digits, so it may span the codes of other characters: 7, 97 and 5.
    f.receiver.armAnswer("7975");
    f.feed(bytes("\x07\x61\x05", 3));
    QCOMPARE(f.bus.RISPOSTA_OK, QString("OK"));
}

void TestSerialReceiver::answerStraddlingTheTrimOfTheCodesIsNotLost() {
    Fixture f;
    f.receiver.armAnswer(answerCodes(RISPOSTA_PROGRAMMATORE));
    // Each 1 has code 49, so 25 of them give 50 digits.
    f.feed(QByteArray(25, '1')); // 50 digits
    f.feed("O");                 // 52 digits: trimmed
    QVERIFY(f.bus.CODICI_RICEVUTI.size() <= SerialReceiver::maxCodesLength);
    QCOMPARE(f.bus.RISPOSTA_OK, QString("NO"));
    // The trim keeps the tail of the codes, so the 79 of O survives and K completes the match.
    f.feed("K");
    QCOMPARE(f.bus.RISPOSTA_OK, QString("OK"));
}

void TestSerialReceiver::armingForgetsAnEarlierAnswer() {
    Fixture f;
    f.receiver.armAnswer("7975");
    f.feed("OK");
    // Arming clears both the answer flag and the collected codes.
    f.receiver.armAnswer("7975");
    QCOMPARE(f.bus.RISPOSTA_OK, QString("NO"));
    QVERIFY(f.bus.CODICI_RICEVUTI.isEmpty());
    // Half an answer before the arming and half after is no answer.
    f.feed("O");
    f.receiver.armAnswer("7975");
    f.feed("K");
    QCOMPARE(f.bus.RISPOSTA_OK, QString("NO"));
}

// Byte values cycle through 0 to 199, so 254 never occurs. The index goes up before each store and
// stops at 255: byte 253 lands in slot 254, and bytes 254 to 299 all overwrite slot 255. Slot 0 is
// never written.
void TestSerialReceiver::byteSampleFillsSlotsAndResetsOn254() {
    Fixture f;
    QByteArray stream;
    for (int i = 0; i < 300; ++i) {
        stream.append(static_cast<char>(i % 200));
    }
    f.feed(stream);
    QCOMPARE(f.bus.INDICE_RICEZIONE, qint16(255));
    QCOMPARE(f.bus.BUFFER_RICEZIONE[0], qint16(0));
    QCOMPARE(f.bus.BUFFER_RICEZIONE[1], qint16(0));
    QCOMPARE(f.bus.BUFFER_RICEZIONE[254], qint16(253 % 200));
    QCOMPARE(f.bus.BUFFER_RICEZIONE[255], qint16(299 % 200));
    // A 254 sets the index back to 0 without being stored, so slot 255 keeps its value and the
    // next byte goes to slot 1.
    f.feed(bytes("\xFE", 1));
    QCOMPARE(f.bus.INDICE_RICEZIONE, qint16(0));
    QCOMPARE(f.bus.BUFFER_RICEZIONE[255], qint16(299 % 200));
    f.feed("A");
    QCOMPARE(f.bus.INDICE_RICEZIONE, qint16(1));
    QCOMPARE(f.bus.BUFFER_RICEZIONE[1], qint16('A'));
}

void TestSerialReceiver::suspendedReceptionOnlySamples() {
    Fixture f;
    f.receiver.armAnswer("7975");
    // With RICEZIONE_SOSPESA at SI only the sample advances: 15 bytes move the index to 15, and no
    // frame, code or answer is recorded.
    f.session.RICEZIONE_SOSPESA = "SI";
    f.feed("(1E600000055]OK");
    QCOMPARE(f.bus.INDICE_RICEZIONE, qint16(15));
    QVERIFY(f.frames.isEmpty());
    QVERIFY(f.bus.TRAMA_RICEVUTA.isEmpty());
    QVERIFY(f.bus.CODICI_RICEVUTI.isEmpty());
    QCOMPARE(f.bus.RISPOSTA_OK, QString("NO"));
}

// Identify answers count only while SCANSIONE_IN_CORSO is SI, with a sound checksum, a hex address
// equal to INDIRIZZO_SCANSIONE and a hex type; each module is listed and signalled only once.
void TestSerialReceiver::identifyAnswersAreCollectedOnceAndOnlyWhenSound() {
    Fixture f;
    QSignalSpy found(&f.receiver, &SerialReceiver::moduleFound);
    const QByteArray answer = withChecksum("(80002FF3C]");
    f.bus.INDIRIZZO_SCANSIONE = 2;
    f.feed(answer);
    QVERIFY(f.bus.foundModuleCodes.isEmpty()); // no scan running

    f.bus.SCANSIONE_IN_CORSO = "SI";
    f.feed(answer);
    f.feed(answer);
    QCOMPARE(f.bus.foundModuleCodes, QStringList{"00023C"});
    QCOMPARE(f.bus.CODICE_RILEVATO, QString("00023C"));
    QCOMPARE(f.bus.INDIRIZZO_RILEVATO, QString("0002"));
    QCOMPARE(f.bus.TIPO_RILEVATO, QString("3C"));
    QCOMPARE(found.count(), 1);

    f.bus.INDIRIZZO_SCANSIONE = 4;
    QByteArray damaged = withChecksum("(80004FF3C]");
    // Flipping one character breaks the checksum.
    damaged[2] = damaged[2] == '0' ? '1' : '0';
    f.feed(damaged);
    f.feed(withChecksum("(80 04FF3C]"));  // a blank is in the frame alphabet, not in an address
    f.feed(withChecksum("(80004FF3 ]"));  // nor in a type
    f.feed(withChecksum("(80003FF3C]"));  // an address that was not asked last
    f.feed(withChecksum("(80104FF3C]"));  // nor is any address beyond the sweep
    QCOMPARE(f.bus.foundModuleCodes, QStringList{"00023C"});
    // The three sound answers plus the five rejected frames: being rejected only stops collection.
    QCOMPARE(f.frames.size(), 8); // every frame still reaches the line monitor
    f.feed(withChecksum("(80004FF4A]"));
    QCOMPARE(f.bus.foundModuleCodes, (QStringList{"00023C", "00044A"}));
}

// A value is taken only while ATTESA_VALORE is SI and only from a 13-character frame that is not
// an input event; its last two characters become VALORE_LETTO and the wait ends, so a later frame
// changes nothing.
void TestSerialReceiver::readAnswerIsTakenOnlyFromAThirteenCharacterFrame() {
    Fixture f;
    QSignalSpy read(&f.receiver, &SerialReceiver::valueRead);
    f.bus.ATTESA_VALORE = "SI";
    f.feed("(0080102FE1]");   // 12 characters
    f.feed("(0080102FE123]"); // 14 characters
    f.feed("(00801020312]");  // an input event
    QCOMPARE(read.count(), 0);
    QCOMPARE(f.bus.ATTESA_VALORE, QString("SI"));
    // The checksum of a received frame is not verified, nor the sender's address compared.
    f.feed("(00899ABFE5A]");
    QCOMPARE(f.bus.VALORE_LETTO, QString("5A"));
    QCOMPARE(f.bus.ATTESA_VALORE, QString("NO"));
    QCOMPARE(read.count(), 1);
    f.feed("(00899ABFE77]");
    QCOMPARE(f.bus.VALORE_LETTO, QString("5A"));
}

// Registered as monitor, regulator, offer, learn, the listeners still run as monitor, learn,
// offer, regulator; by default only the monitor runs, and the learn listener sets
// ATTESA_NUOVO_MODULO before the offer runs.
void TestSerialReceiver::listenersAreCalledInTheirFixedOrderWhileSwitchedOn() {
    Fixture f;
    QStringList calls;
    f.receiver.setListener(FrameListener::LineMonitor, &f.owner, [&] { calls << "monitor"; });
    f.receiver.setListener(FrameListener::RegulatorDisplay, &f.owner, [&] { calls << "regulator"; });
    f.receiver.setListener(FrameListener::NewModuleOffer, &f.owner, [&] { calls << "offer"; });
    f.receiver.setListener(FrameListener::LearnMode, &f.owner, [&] {
        calls << "learn";
        f.bus.ATTESA_NUOVO_MODULO = "SI";
    });
    f.feed("(12]");
    QCOMPARE(calls, QStringList{"monitor"});

    calls.clear();
    f.bus.AUTOSELEZIONE = "SI";
    f.bus.REGOLATORE_APERTO = true;
    f.feed("(12]");
    QCOMPARE(calls, (QStringList{"monitor", "learn", "offer", "regulator"}));

    calls.clear();
    // Clearing one listener leaves the others in their order.
    f.receiver.clearListener(FrameListener::LearnMode);
    f.feed("(12]");
    QCOMPARE(calls, (QStringList{"monitor", "offer", "regulator"}));
}

// A listener is dropped when its owner is destroyed, so the second frame reaches no one.
void TestSerialReceiver::listenerGoesAwayWithItsOwner() {
    Fixture f;
    int calls = 0;
    {
        QObject window;
        f.receiver.setListener(FrameListener::LineMonitor, &window, [&] { ++calls; });
        f.feed("(12]");
    }
    f.feed("(12]");
    QCOMPARE(calls, 1);
}

void TestSerialReceiver::listenerThatLetsEventsRunMayBeEnteredAgain() {
    Fixture f;
    QList<QByteArray> seenAfterNestedEvents;
    bool nested = false;
    f.receiver.setListener(FrameListener::LineMonitor, &f.owner, [&] {
        if (!nested) {
            nested = true;
            // Feeding from inside the listener enters receive again while the outer dispatch is
            // still running.
            f.feed("(34]"); // characters handled while the listener lets events run
            f.receiver.clearListener(FrameListener::LineMonitor);
        }
        seenAfterNestedEvents.append(f.bus.TRAMA_RICEVUTA);
    });
    f.feed("(12]56]");
    // The nested frame was dispatched and overwrote the shared text; the outer call sees the newer
    // frame, and the cleared listener is not called for the later "]".
    QCOMPARE(seenAfterNestedEvents, (QList<QByteArray>{"(34]", "(34]"}));
}

void TestSerialReceiver::hostileInputStaysBounded() {
    Fixture f;
    f.receiver.armAnswer("7975");
    // The fixed seed makes the 200000 random bytes the same on every run.
    QRandomGenerator random(7);
    for (int i = 0; i < 200000; ++i) {
        f.receiver.receive(static_cast<quint8>(random.bounded(256)));
        // Both texts stay within their limits after every single byte, not only at the end.
        QVERIFY(f.bus.TRAMA_RICEVUTA_GREZZA.size() <= SerialReceiver::maxFrameLength);
        QVERIFY(f.bus.CODICI_RICEVUTI.size() <= SerialReceiver::maxCodesLength);
    }
    // An opening bracket followed by endless garbage is dropped, then a new frame comes through.
    Fixture g;
    g.feed("(");
    g.feed(QByteArray(1000, 'Z'));
    // The unterminated frame has been dropped, so this closing bracket dispatches nothing.
    g.feed("]");
    QVERIFY(g.frames.isEmpty());
    g.feed("(12]");
    QCOMPARE(g.frames, QList<QByteArray>{"(12]"});
    // A long but whole status report survives.
    const QByteArray report = withChecksum("(C0102" + QByteArray(16, '1') + "]");
    g.feed(report);
    QCOMPARE(g.frames.last(), report);
}

QTEST_MAIN(TestSerialReceiver)
#include "tst_serial_receiver.moc"
