/*
 * Tests BusScan's address sweep in virtual time. ScanFixture opens port 1, records each write with
 * its moment, and answers identify requests for the addresses in its map by feeding a reply frame
 * back through the transport. The tests check the exact timing of keep-alive and identify frames,
 * the progress, moduleFound and ended signals, stopping and restarting, refusal during a
 * programming run, and how modulesMissingFromProject compares found codes with project entries.
 */
#include "bus/bus_scan.h"
#include "bus/frame.h"
#include "bus_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace quendel;

namespace {

struct TimedWrite {
    qint64 atMs;
    QByteArray bytes;
    // The defaulted equality lets QCOMPARE match whole lists of writes on both moment and bytes.
    bool operator==(const TimedWrite&) const = default;
};

// A scan on the fake line, on line on port 1. Modules answer an identify request at once from the
// addresses given, as the programming interface passes the answer on.
struct ScanFixture : test::BusFixture {
    explicit ScanFixture(QMap<QByteArray, QByteArray> modules = {}) : test::BusFixture(1), modules(std::move(modules)) {
        link.setPortNumber(1);
        state.bus.PORTA_COM = 1;
        // The answer is fed back from inside the write callback, before control returns to the
        // scan.
        transport.onWrite = [this](const QString&, const QByteArray& bytes) {
            writes.append({clock.nowMs(), bytes});
            // Bytes 4 to 7 hold the address. In "[20A00010000]" they come after '[', the two
            // checksum characters and 'A', giving "0001".
            const QByteArray address = bytes.mid(4, 4);
            if (bytes.startsWith('[') && this->modules.contains(address)) {
                // For address "0003" with type "3C", this yields the found code "00033C", the
                // address followed by the type.
                transport.receive(withChecksum("(8" + address + "FF" + this->modules.value(address) + "]"));
            }
        };
    }

    QMap<QByteArray, QByteArray> modules;
    QList<TimedWrite> writes;
    BusScan scan{state.bus, state.programmingRun, link, clock};
};

QByteArray withNul(const QByteArray& frame) {
    // The scan's writes get only a trailing NUL, with no "00" prefix and no '_', as the check on
    // "[20A00010000]" + '\0' shows.
    return wrapFrame(frame, WireWrapping::NulOnly);
}

} // namespace

class TestBusScan : public QObject {
    Q_OBJECT
private slots:
    void sweepAsksEveryAddressOnItsOwnTicksAndPauses();
    void userStopEndsWithoutTheEndFrameAndARestartBeginsAgain();
    void refusedWhileProgramming();
    void missingModules_data();
    void missingModules();
};

void TestBusScan::sweepAsksEveryAddressOnItsOwnTicksAndPauses() {
    ScanFixture f({{"0003", "3C"}, {"0010", "4A"}});
    QSignalSpy progress(&f.scan, &BusScan::progress);
    QSignalSpy found(&f.scan, &BusScan::moduleFound);
    QSignalSpy ended(&f.scan, &BusScan::ended);
    QCOMPARE(f.scan.start(), BusScan::Start::Started);
    QVERIFY(f.scan.active());
    QCOMPARE(f.state.bus.SCANSIONE_IN_CORSO, QString("SI"));
    f.clock.runUntilIdle();

    // The keep-alive frame on each tick, the identify request 150 ms later, the next tick 200 ms
    // after that; the tick after the last address closes with the end frame.
    QList<TimedWrite> expected;
    // Each address takes 350 ms (150 to the identify request, then 200 to the next tick). The end
    // frame follows the closing tick by 150 ms, so 100 + 255 × 350 + 150 = 89,500 implies
    // firstTickMs is 100.
    qint64 tick = BusScan::firstTickMs;
    for (int address = 1; address <= 255; ++address) {
        expected.append({tick, withNul(SystemFrame::keepAlive)});
        expected.append({tick + 150, withNul(withChecksum("[A" + scanAddress(address) + "0000]"))});
        tick += 350;
    }
    expected.append({tick, withNul(SystemFrame::keepAlive)});
    expected.append({tick + 150, withNul(SystemFrame::end)});
    QCOMPARE(f.writes.size(), expected.size());
    QCOMPARE(f.writes, expected);
    QCOMPARE(f.writes.at(1).bytes, QByteArray("[20A00010000]", 13) + '\0');
    QCOMPARE(f.writes.last().atMs, f.scan.ownDurationMs());
    QCOMPARE(f.scan.ownDurationMs(), 89'500);

    QCOMPARE(progress.size(), 255);
    QCOMPARE(progress.last().at(0).toInt(), 255);
    // Codes come in address order, each one the address followed by the type the module replied
    // with.
    QCOMPARE(f.state.bus.foundModuleCodes, (QStringList{"00033C", "00104A"}));
    QCOMPARE(found.size(), 2);
    QCOMPARE(ended.size(), 1);
    // true marks a sweep that ran to its end. The user stop below reports false.
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QVERIFY(!f.scan.active());
    QCOMPARE(f.state.bus.SCANSIONE_IN_CORSO, QString());
    // The address ends one past the last, 256, and SCANSIONE_IN_CORSO is cleared to empty, unlike
    // the "NO" left by a refused start.
    QCOMPARE(f.state.bus.INDIRIZZO_SCANSIONE, 256);
}

void TestBusScan::userStopEndsWithoutTheEndFrameAndARestartBeginsAgain() {
    ScanFixture f({{"0003", "3C"}});
    QSignalSpy ended(&f.scan, &BusScan::ended);
    f.scan.start();
    // This lands on the identify request of address 40 (firstTickMs + 39 ticks of 350 + 150),
    // after address 3 has already answered.
    f.clock.advance(BusScan::firstTickMs + 39 * 350 + 150);
    QCOMPARE(f.state.bus.INDIRIZZO_SCANSIONE, 40);
    f.scan.stop();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QVERIFY(!f.writes.last().bytes.contains("AA]"));
    const qsizetype written = f.writes.size();
    f.clock.runUntilIdle();
    QCOMPARE(f.writes.size(), written);

    // An answer coming after the stop is not taken.
    f.transport.receive(withChecksum("(80028FF3C]"));
    QCOMPARE(f.state.bus.foundModuleCodes, QStringList{"00033C"});

    f.scan.setLastAddress(2);
    f.scan.start();
    // Starting again clears the codes found by the earlier run.
    QVERIFY(f.state.bus.foundModuleCodes.isEmpty());
    f.clock.runUntilIdle();
    // At index written the restart's keep-alive is recorded, so index written + 1 is the identify
    // request for address 1: the sweep begins again from the first address.
    QCOMPARE(f.writes.at(written + 1).bytes, withNul(withChecksum("[A00010000]")));
    // Six writes: a keep-alive and an identify request for each of addresses 1 and 2, then the
    // closing keep-alive and the end frame.
    QCOMPARE(f.writes.size(), written + 6);
    QCOMPARE(f.writes.last().bytes, withNul(SystemFrame::end));
    QCOMPARE(ended.size(), 2);
}

void TestBusScan::refusedWhileProgramming() {
    ScanFixture f;
    f.state.programmingRun.PROGRAMMAZIONE_IN_CORSO = ProgrammingRunState::inProgress;
    QCOMPARE(f.scan.start(), BusScan::Start::RefusedDuringProgramming);
    QVERIFY(!f.scan.active());
    f.clock.runUntilIdle();
    QVERIFY(f.writes.isEmpty());
    // A refused start writes nothing and leaves the flag at "NO".
    QCOMPARE(f.state.bus.SCANSIONE_IN_CORSO, QString("NO"));
}

void TestBusScan::missingModules_data() {
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("project");
    QTest::addColumn<QStringList>("missing");
    // Project entries are a six-character code, two spaces and a name. A found code is missing
    // when no entry carries that exact code, and the result keeps the order in which codes were
    // found.
    QTest::newRow("one of two in the project")
        << QStringList{"00033C", "00104A"} << QStringList{"000105  Dimmer sala", "00033C  Rele cucina"}
        << QStringList{"00104A"};
    QTest::newRow("nothing found") << QStringList{} << QStringList{"00033C  Rele"} << QStringList{};
    QTest::newRow("empty project keeps the order found")
        << QStringList{"00104A", "00033C"} << QStringList{} << QStringList{"00104A", "00033C"};
    QTest::newRow("same address, other type counts as missing")
        << QStringList{"00033C"} << QStringList{"00034A  Radio"} << QStringList{"00033C"};
}

void TestBusScan::missingModules() {
    QFETCH(QStringList, found);
    QFETCH(QStringList, project);
    QFETCH(QStringList, missing);
    QCOMPARE(modulesMissingFromProject(found, project), missing);
}

QTEST_GUILESS_MAIN(TestBusScan)
#include "tst_bus_scan.moc"
