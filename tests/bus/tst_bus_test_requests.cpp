/*
 * Checks the bus test requests against a fake transport and a fake clock on one port: a register
 * read that waits for the module's answer, text test records, and the opto code switched on and
 * off. Register reads and test records are refused, with nothing written, while the link is closed
 * or the address is not four hexadecimal digits. The opto code is refused off line. Each element
 * the fixture reports as written is one transport write, so the tests compare whole frames in the
 * order they went out.
 */
#include "bus/bus_test_requests.h"
#include "bus/frame.h"
#include "bus_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace quendel;

namespace {

struct Fixture : test::BusFixture {
    Fixture() : BusFixture(1) { link.setPortNumber(1); }

    // Gives one element per transport write, so a frame split over two writes would show as two
    // elements.
    QList<QByteArray> written() const {
        QList<QByteArray> bytes;
        for (const test::FakeTransport::Write& write : transport.writes()) {
            bytes.append(write.bytes);
        }
        return bytes;
    }

    BusTestRequests requests{state.bus, link, clock};
};

// Opto code frames go out with only a trailing NUL, without the "00" before them and the "_" after
// them that other frames carry.
QByteArray nulOnly(const char* frame) {
    return QByteArray(frame) + '\0';
}

} // namespace

class TestBusTestRequests : public QObject {
    Q_OBJECT
private slots:
    void registerRequestAndItsAnswer();
    void requestsRefusedSendNothing_data();
    void requestsRefusedSendNothing();
    void textRecords();
    void optoCodeOnThenOff();
};

void TestBusTestRequests::registerRequestAndItsAnswer() {
    Fixture f;
    QVERIFY(f.link.open());
    QSignalSpy values(&f.requests, &BusTestRequests::valueRead);
    // The leading space and the lower-case digits are accepted: the frame carries the address as
    // 0A1F.
    QVERIFY(f.requests.requestRegisterValue(" 0a1f"));
    QCOMPARE(f.state.bus.ATTESA_VALORE, QString("SI"));
    QCOMPARE(f.state.bus.VALORE_LETTO, QString("00"));
    // "(4", address, "693D]" with its checksum, wrapped "00" ... NUL "_", and "OK" armed.
    QCOMPARE(f.written(), QList<QByteArray>{QByteArray("00(") + frameChecksum("(40A1F693D]") +
                                            QByteArray("40A1F693D]\0_", 12)});
    QCOMPARE(f.state.bus.RISPOSTA_ATTESA, QString("7975"));

    // Only a 13-character read answer counts, from whichever module.
    f.transport.receive(withChecksum("(80A1F0309]"));
    f.transport.receive(withChecksum("(80A1FFE1]"));
    QCOMPARE(values.size(), 0);
    // 7C, the two characters before the closing bracket, is emitted, stored in VALORE_LETTO, and
    // ends the wait.
    f.transport.receive(withChecksum("(80B0BFE7C]"));
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.first().first().toString(), QString("7C"));
    QCOMPARE(f.state.bus.VALORE_LETTO, QString("7C"));
    QCOMPARE(f.state.bus.ATTESA_VALORE, QString("NO"));
}

void TestBusTestRequests::requestsRefusedSendNothing_data() {
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("address");
    QTest::newRow("port closed") << false << "0A1F";
    QTest::newRow("empty address") << true << "";
    QTest::newRow("three digits") << true << "A1F";
    QTest::newRow("five digits") << true << "0A1F0";
    QTest::newRow("not hexadecimal") << true << "0G1F";
}

void TestBusTestRequests::requestsRefusedSendNothing() {
    QFETCH(bool, open);
    QFETCH(QString, address);
    Fixture f;
    if (open) {
        QVERIFY(f.link.open());
    }
    QVERIFY(!f.requests.requestRegisterValue(address));
    // Test records check the port and the address as register reads do, so each row refuses both
    // requests.
    QVERIFY(!f.requests.sendTestRecord(1, address));
    QCOMPARE(f.state.bus.ATTESA_VALORE, QString("NO"));
    QVERIFY(f.written().isEmpty());
}

void TestBusTestRequests::textRecords() {
    Fixture f;
    QVERIFY(f.link.open());
    QVERIFY(f.requests.sendTestRecord(1, "0102"));
    QVERIFY(f.requests.sendTestRecord(2, "0102"));
    QVERIFY(!f.requests.sendTestRecord(3, "0102"));
    // Chr(22), the checksum of every character after it, "1", the address, the point, the text and
    // Chr(23); finished like a frame.
    const QByteArray first("\x16" "10102010TEST 1\x17");
    const QByteArray second("\x16" "10102020TEST 2\x17");
    // Each record is one write: "00", the record with its checksum, then NUL and "_".
    QCOMPARE(f.written(),
             (QList<QByteArray>{"00" + withChecksum(first) + QByteArray("\0_", 2),
                                "00" + withChecksum(second) + QByteArray("\0_", 2)}));
    // withChecksum puts the checksum at positions 1 and 2, right after Chr(22), and computes it as
    // frameChecksum does.
    QCOMPARE(withChecksum(first).mid(1, 2), frameChecksum(first));
}

void TestBusTestRequests::optoCodeOnThenOff() {
    Fixture f;
    // Off line: nothing is sent and the code stays off.
    QVERIFY(!f.requests.setOptoCode(true));
    QVERIFY(!f.requests.optoCodeOn());
    QVERIFY(f.written().isEmpty());

    QVERIFY(f.link.open());
    QVERIFY(f.requests.setOptoCode(true));
    QVERIFY(f.requests.optoCodeOn());
    QCOMPARE(f.written(), QList<QByteArray>{nulOnly("(3D6000000FC]")});
    // The second switch-on frame follows the first by 100 ms: nothing more has gone out at 99 ms,
    // and it has at 100 ms.
    f.clock.advance(99);
    QCOMPARE(f.written().size(), 1);
    f.clock.advance(1);
    QCOMPARE(f.written(), (QList<QByteArray>{nulOnly("(3D6000000FC]"), nulOnly("(406000000FF]")}));
    QVERIFY(f.requests.setOptoCode(false));
    QCOMPARE(f.written().last(), nulOnly("(3F6000000FE]"));

    // Switched off within the 0.1 s, the second frame of the switch-on never follows.
    QVERIFY(f.requests.setOptoCode(true));
    QVERIFY(f.requests.setOptoCode(false));
    f.clock.advance(500);
    // The first three writes belong to the earlier cycle, so this cycle adds only its first frame
    // and the switch-off frame.
    QCOMPARE(f.written().mid(3), (QList<QByteArray>{nulOnly("(3D6000000FC]"), nulOnly("(3F6000000FE]")}));
}

QTEST_MAIN(TestBusTestRequests)
#include "tst_bus_test_requests.moc"
