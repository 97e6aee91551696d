/*
 * Checks the line and dot coordinates that byteGraph computes from the 256-slot receive buffer. A
 * slot's value v stands at y = 7000 − 50·v, so 30 is drawn at 5500.
 */
#include "bus/byte_graph.h"
#include "common/state/bus_state.h"
#include "common/state/session_flags.h"
#include "bus/serial_receiver.h"

#include <QTest>

using namespace quendel;

class TestByteGraph : public QObject {
    Q_OBJECT
private slots:
    void emptyBufferIsAFlatLineOnTheAxis();
    void valuesAfterAResetKeepTheOldSlotsBeyondTheIndex();
};

void TestByteGraph::emptyBufferIsAFlatLineOnTheAxis() {
    const std::array<qint16, 256> empty{};
    const QList<QLine> lines = byteGraph::lines(empty);
    // Line i joins slot i+1 to slot i+2 from x = 1060 + 60·i, so slots 1 to 255 give 254 lines,
    // the last from 16240 to 16300.
    QCOMPARE(lines.size(), 254);
    QCOMPARE(lines.first(), QLine(1060, 7000, 1120, 7000));
    QCOMPARE(lines.last(), QLine(16240, 7000, 16300, 7000));
    const QList<QPoint> dots = byteGraph::dots(empty);
    // Dot i marks slot i+1 at x = 1050 + 50·i, giving 255 dots, the last at 13750.
    QCOMPARE(dots.size(), 255);
    QCOMPARE(dots.first(), QPoint(1050, 7000));
    QCOMPARE(dots.last(), QPoint(13750, 7000));
}

void TestByteGraph::valuesAfterAResetKeepTheOldSlotsBeyondTheIndex() {
    BusState bus;
    SessionFlags session;
    SerialReceiver receiver(bus, session);
    for (const quint8 byte : {10, 20, 30, 254, 121}) {
        receiver.receive(byte);
    }
    const QList<QLine> lines = byteGraph::lines(bus.BUFFER_RICEZIONE);
    // Slot 1 took 121 after the reset (just above the vertical axis); slots 2 and 3 keep 20 and 30.
    QCOMPARE(lines.at(0), QLine(1060, 950, 1120, 6000));
    QCOMPARE(lines.at(1), QLine(1120, 6000, 1180, 5500));
    QCOMPARE(lines.at(2), QLine(1180, 5500, 1240, 7000));
    // Dot 2 marks slot 3, which keeps 30: x = 1050 + 2·50 = 1150, and y = 7000 − 50·30 = 5500.
    QCOMPARE(byteGraph::dots(bus.BUFFER_RICEZIONE).at(2), QPoint(1150, 5500));
}

QTEST_GUILESS_MAIN(TestByteGraph)
#include "tst_byte_graph.moc"
