/*
 * Tests BusLink on the fixture's fake transport. They cover opening the device picked by port
 * number, wrapping a frame with its checksum while arming the expected answer, draining waiting
 * input before an answer is armed, and keeping received bytes in order when a receive handler
 * re-enters. Each test builds its own BusFixture, so no state crosses tests.
 */
#include "bus/frame.h"
#include "bus_fixture.h"

#include <QTest>

using namespace quendel;

class TestBusLink : public QObject {
    Q_OBJECT
private slots:
    void opensTheDeviceOfItsPortNumber();
    void finishingAFrameWrapsItAndArmsTheAnswer();
    void inputLeftOverIsHandledBeforeAnAnswerIsArmed();
    void charactersKeepTheirOrderWhenTheHandlerLetsEventsRun();
};

void TestBusLink::opensTheDeviceOfItsPortNumber() {
    test::BusFixture f(2);
    f.link.setPortNumber(2);
    QVERIFY(f.link.open());
    QCOMPARE(f.link.openDevicePath(), test::BusFixture::port(2));
    QVERIFY(f.link.write("abc"));
    QCOMPARE(f.transport.writtenTo(test::BusFixture::port(2)), QByteArray("abc"));
    f.link.close();
    QVERIFY(!f.link.isOpen());
    QVERIFY(f.link.openDevicePath().isEmpty());
    QVERIFY(!f.link.write("abc"));

    // With two machine ports, 0, -1 and 3 name no device, so open fails.
    for (const int number : {0, 3, -1}) {
        f.link.setPortNumber(number);
        QVERIFY(!f.link.open());
    }
    // The catalogue has port 1, but the transport refuses it, so open fails and the link stays
    // closed.
    f.transport.mayOpen = [](const QString&) { return false; };
    f.link.setPortNumber(1);
    QVERIFY(!f.link.open());
    QVERIFY(!f.link.isOpen());

    // The port keeps its device when the catalogue changes under it.
    f.transport.mayOpen = [](const QString&) { return true; };
    // The added path becomes port 3, after the two machine ports. The test shows the link keeps
    // the device chosen at setPortNumber, so it still opens /dev/pts/9 after the path leaves the
    // catalogue.
    QVERIFY(f.catalogue.addDevicePath("/dev/pts/9"));
    f.link.setPortNumber(3);
    QVERIFY(f.catalogue.removeDevicePath("/dev/pts/9"));
    QVERIFY(f.link.open());
    QCOMPARE(f.link.openDevicePath(), QString("/dev/pts/9"));
}

void TestBusLink::finishingAFrameWrapsItAndArmsTheAnswer() {
    test::BusFixture f;
    f.link.armAnswer("7975");
    f.transport.receive("OK");
    QCOMPARE(f.state.bus.RISPOSTA_OK, QString("OK"));

    f.state.bus.TRAMA_DA_INVIARE = "(600000055]";
    f.link.CALCOLA_CHECKSUM_FRAME();
    // 17 bytes: the "00" prefix, then the checksum "1E" placed right after "(", then the body, NUL
    // and '_'. Finishing a frame also resets RISPOSTA_OK to "NO", clears CODICI_RICEVUTI and sets
    // RISPOSTA_ATTESA to the armed answer.
    QCOMPARE(f.state.bus.TRAMA_DA_INVIARE, QByteArray("00(1E600000055]\0_", 17));
    QCOMPARE(f.state.bus.RISPOSTA_ATTESA, QString("7975"));
    QCOMPARE(f.state.bus.RISPOSTA_OK, QString("NO"));
    QVERIFY(f.state.bus.CODICI_RICEVUTI.isEmpty());

    // The test records of the start window open with Chr(22): the checksum goes after it.
    f.state.bus.TRAMA_DA_INVIARE = "\x16" "AB";
    f.link.CALCOLA_CHECKSUM_FRAME();
    QCOMPARE(f.state.bus.TRAMA_DA_INVIARE,
             QByteArray("00\x16") + hexPair((1 + 'A' + 'B') % 256) + QByteArray("AB\0_", 4));
}

void TestBusLink::inputLeftOverIsHandledBeforeAnAnswerIsArmed() {
    test::BusFixture f(1);
    QList<QByteArray> frames;
    QObject owner;
    f.link.receiver().setListener(FrameListener::LineMonitor, &owner,
                                  [&] { frames.append(f.state.bus.TRAMA_RICEVUTA); });
    f.link.setPortNumber(1);
    QVERIFY(f.link.open());
    // An answer to an earlier frame and a frame of the line wait in the port.
    f.transport.arrive("OK(12]");
    f.link.armAnswer("7975");
    // The waiting "OK" is consumed before arming, so it is not taken as the answer to 7975, while
    // "(12]" still reaches the line-monitor listener.
    QCOMPARE(f.state.bus.RISPOSTA_OK, QString("NO"));
    QCOMPARE(frames, QList<QByteArray>{"(12]"});
    // One answer for the frame now awaited.
    f.transport.receive("OK");
    QCOMPARE(f.state.bus.RISPOSTA_OK, QString("OK"));
}

void TestBusLink::charactersKeepTheirOrderWhenTheHandlerLetsEventsRun() {
    test::BusFixture f;
    QByteArray handled;
    bool nested = false;
    // The expected "abcdXY" shows that a chunk arriving during the handler is queued behind the
    // rest of the current chunk, not spliced in after 'b'.
    f.transport.setReceiveHandler([&](quint8 byte) {
        handled.append(static_cast<char>(byte));
        // The flag lets the handler re-enter only once, which keeps the nested receive from
        // recursing on its own bytes.
        if (byte == 'b' && !nested) {
            nested = true;
            // While the handler lets events run, the next chunk arrives.
            f.transport.receive("XY");
        }
    });
    f.transport.receive("abcd");
    QCOMPARE(handled, QByteArray("abcdXY"));
}

QTEST_MAIN(TestBusLink)
#include "tst_bus_link.moc"
