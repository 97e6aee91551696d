/*
 * Checks the wait macros against a virtual clock and the system clock. Tenths waits process
 * pending events and advance time by ten milliseconds per tenth, while millisecond waits advance
 * time without running any event. The virtual clock's scheduled calls run in deadline order,
 * skipping cancelled calls and those whose context object is gone.
 */
#include "common/system_clock.h"
#include "common/waits.h"
#include "support/virtual_clock.h"

#include <QTest>
#include <QTimer>

using namespace quendel;

class TestWaits : public QObject {
    Q_OBJECT
private slots:
    void tenthsWaitLetsEventsRunEvenForZero();
    void tenthsWaitReachesItsDeadlineInVirtualTime();
    void nestedWaitsKeepTheirOwnDeadlines();
    void millisecondWaitRunsNoEvent();
    void negativeMillisecondWaitReturnsAtOnce();
    void scheduledCallsRunInDeadlineOrderAndCanBeCancelled();
    void systemClockWaitsAboutTheRequestedTime();
};

void TestWaits::tenthsWaitLetsEventsRunEvenForZero() {
    test::VirtualClock clock;
    bool ran = false;
    QTimer::singleShot(0, this, [&] { ran = true; });
    // Even a zero-tenths wait processes pending events, so the zero-delay timer fires while
    // virtual time stays at 0.
    ATTENDI_DECIMI(clock, 0);
    QVERIFY(ran);
    QCOMPARE(clock.nowMs(), 0);
}

void TestWaits::tenthsWaitReachesItsDeadlineInVirtualTime() {
    test::VirtualClock clock;
    // 0.3 tenths advances virtual time by 30 ms, and 25 tenths by a further 2500 ms, for 2530 in
    // all.
    ATTENDI_DECIMI(clock, 0.3);
    QCOMPARE(clock.nowMs(), 30);
    ATTENDI_DECIMI(clock, 25);
    QCOMPARE(clock.nowMs(), 2530);
}

void TestWaits::nestedWaitsKeepTheirOwnDeadlines() {
    // A handler that runs during a wait and starts a busy wait of its own must not move the outer
    // wait's deadline.
    test::VirtualClock clock;
    // This fires at 100 ms, inside the outer 1000 ms wait, and its own 5000 ms wait takes time to
    // 5100. That is past the outer deadline, so the outer wait ends there as well.
    clock.callAt(100, this, [&] { ATTENDI_MILLISECONDI(clock, 5000); });
    ATTENDI_DECIMI(clock, 10);
    QCOMPARE(clock.waits().first(), 1000);
    QCOMPARE(clock.waits().last(), 5000);
    QCOMPARE(clock.nowMs(), 5100);
}

void TestWaits::millisecondWaitRunsNoEvent() {
    test::VirtualClock clock;
    bool ran = false;
    QTimer::singleShot(0, this, [&] { ran = true; });
    // The zero-delay timer stays pending through a millisecond wait and only runs at the explicit
    // processEvents below.
    ATTENDI_MILLISECONDI(clock, 20);
    QVERIFY(!ran);
    QCOMPARE(clock.nowMs(), 20);
    QCoreApplication::processEvents();
    QVERIFY(ran);
}

void TestWaits::negativeMillisecondWaitReturnsAtOnce() {
    SystemClock clock;
    QElapsedTimer timer;
    timer.start();
    ATTENDI_MILLISECONDI(clock, -500);
    QVERIFY(timer.elapsed() < 100);
}

void TestWaits::scheduledCallsRunInDeadlineOrderAndCanBeCancelled() {
    test::VirtualClock clock;
    QStringList order;
    // These are scheduled out of order on purpose. runUntilIdle runs the 100 ms call, skips the
    // 150 ms call whose context is destroyed and the cancelled 200 ms call, then ends at 300.
    clock.callAt(300, this, [&] { order << "late"; });
    const int cancelled = clock.callAt(200, this, [&] { order << "cancelled"; });
    clock.callAt(100, this, [&] { order << "early"; });
    {
        QObject gone;
        clock.callAt(150, &gone, [&] { order << "destroyed context"; });
    }
    clock.cancel(cancelled);
    clock.runUntilIdle();
    QCOMPARE(order, QStringList({"early", "late"}));
    QCOMPARE(clock.nowMs(), 300);
}

void TestWaits::systemClockWaitsAboutTheRequestedTime() {
    SystemClock clock;
    const qint64 start = clock.nowMs();
    ATTENDI_DECIMI(clock, 0.3);
    const qint64 tenthsWaited = clock.nowMs() - start;
    QVERIFY2(tenthsWaited >= 30, qPrintable(QString::number(tenthsWaited)));
    bool called = false;
    // The 10 ms call can only run because the 50 ms tenths wait that follows processes events.
    clock.callAfter(10, this, [&] { called = true; });
    ATTENDI_DECIMI(clock, 0.5);
    QVERIFY(called);
}

QTEST_GUILESS_MAIN(TestWaits)
#include "tst_waits.moc"
