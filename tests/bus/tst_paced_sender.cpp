/*
 * Tests PacedSender, which queues frames and writes them on the link from clock callbacks, ten
 * milliseconds apart. Rig opens port 1 and stamps each write with the fake clock's time. This lets
 * the tests check order, spacing, and that the sender never blocks with a wait.
 */
#include "bus/paced_sender.h"

#include "bus_fixture.h"
#include "links/channel_forcing.h"

#include <QTest>

using namespace quendel;

namespace {

struct Rig : test::BusFixture {
    Rig() : test::BusFixture(1) {
        link.setPortNumber(1);
        link.open();
        transport.onWrite = [this](const QString&, const QByteArray&) { times.append(clock.nowMs()); };
    }
    QList<qint64> times;
    PacedSender sender{link, clock};

    QList<QByteArray> written() const {
        QList<QByteArray> frames;
        for (const test::FakeTransport::Write& w : transport.writes()) {
            frames.append(w.bytes);
        }
        return frames;
    }
};

} // namespace

class TestPacedSender : public QObject {
    Q_OBJECT
private slots:
    void framesLeaveTenMillisecondsApart();
    void aNewerValueTakesTheWaitingFramesPlace();
    void closedPortSendsNothing();
};

void TestPacedSender::framesLeaveTenMillisecondsApart() {
    Rig rig;
    const QList<QByteArray> frames = forcingFrames(6, "0A1B25/1", "1", {255, 0, 128});
    rig.sender.send(frames);
    QVERIFY(rig.transport.writes().isEmpty()); // nothing leaves while the caller runs
    rig.clock.runUntilIdle();
    QCOMPARE(rig.written(), frames);
    QCOMPARE(rig.times, (QList<qint64>{10, 20, 30}));
    QVERIFY(rig.clock.waits().isEmpty()); // never a wait that holds the thread

    // The clock goes from 30 to 130 ms. After such a gap the single frame is written at 130, with
    // no added 10 ms.
    rig.clock.advance(100);
    rig.sender.send(frames.mid(0, 1));
    rig.clock.runUntilIdle();
    QCOMPARE(rig.times.last(), 130); // a quiet line: the next frame goes at once
}

void TestPacedSender::aNewerValueTakesTheWaitingFramesPlace() {
    Rig rig;
    for (int level = 0; level < 50; ++level) {
        rig.sender.send(forcingFrames(6, "0A1B25/1", "1", {level, level, level}));
    }
    // Fifty sends of three frames leave only three waiting, and the frames that go out are those
    // of the last level, 49.
    QCOMPARE(rig.sender.waiting(), 3);
    rig.clock.runUntilIdle();
    QCOMPARE(rig.written(), forcingFrames(6, "0A1B25/1", "1", {49, 49, 49}));
}

void TestPacedSender::closedPortSendsNothing() {
    Rig rig;
    rig.sender.send(forcingFrames(7, "00C412/4", "4", {64, 64, 64}));
    // Closing before the clock runs drops the queued frames, and sending while closed queues
    // nothing.
    rig.link.close();
    rig.clock.runUntilIdle();
    QVERIFY(rig.transport.writes().isEmpty());
    rig.sender.send(forcingFrames(7, "00C412/4", "4", {64, 64, 64}));
    QCOMPARE(rig.sender.waiting(), 0);
}

QTEST_GUILESS_MAIN(TestPacedSender)
#include "tst_paced_sender.moc"
