/*
 * Exercises ProgrammingSender alone: it writes frames to the interface, waits for their answers,
 * resends once, writes OK and NO lines into the report and counts errors in ProgrammingRunState.
 * Each test starts a RunTask coroutine and runs the virtual clock until nothing is pending. It
 * then checks the timed writes the FakeInterface recorded, along with the report and the state.
 * The interface's policy receives the written bytes and the try index and returns the delay of the
 * answer or none; this is how silent, late and missing modules are staged. The cases cover answer
 * windows, late answers, the stop question, keep-alive timing, answers credited to the wrong
 * frame, port loss and end-frame pacing.
 */
#include "bus/programming_fakes.h"
#include "bus/programming_report.h"
#include "bus/programming_sender.h"
#include "bus/frame.h"
#include "common/state/programming_run_state.h"
#include "support/scripted_dialog_service.h"
#include "support/virtual_clock.h"

#include <QTest>

#include <functional>

using namespace quendel;
using namespace quendel::test;

namespace {

// One reset-register frame for module 0102 serves the tests. sampleWire is that frame as
// finishFrame turns it into line bytes, which is what the recorded writes hold.
const QByteArray sampleFrame = registerWriteFrame("0102", "6F", 0x68);
const QByteArray sampleWire = ProgrammingSender::finishFrame(sampleFrame);

// Policy under which no write is answered.
std::optional<qint64> never(const QByteArray&, int) {
    return std::nullopt;
}

bool isKeepAlive(const QByteArray& wire) {
    return wire == ProgrammingSender::keepAliveWire;
}

// A send layer on a virtual clock and a fake interface.
struct Rig {
    VirtualClock clock;
    FakeInterface line{clock};
    ScriptedDialogService dialogs;
    ProgrammingRunState state;
    ProgrammingReport report;
    ProgrammingSender sender{line, clock, dialogs, state, report};

    // beginRun comes before any sending; the reported module and the phase text form the "Modulo
    // n° 01020C reset" prefix of the expected report lines.
    Rig() {
        sender.beginRun();
        sender.setReportedModule(QStringLiteral("01020C"));
        // The keep-alive interval counts from time zero, which the keep-alive test relies on when
        // it measures its first gap from 0.
        sender.setLastKeepAlive(0);
        state.FASE_PROGRAMMAZIONE = QStringLiteral(" reset ");
    }

    // Runs a routine of the send layer to its end in virtual time.
    void run(RunTask task) {
        task.start();
        clock.runUntilIdle();
        // await_resume rethrows whatever the routine threw, so an exception such as PortLost
        // reaches the test instead of being lost.
        QVERIFY(task.done());
        task.await_resume();
    }

    // Sends count copies of the frame, each awaited before the next. extraMs lengthens the answer
    // window: the table shows 0 giving a resend after 100 ms, 100 after 200 ms and 1500 after 1600
    // ms.
    RunTask sendFrames(int count, int extraMs = 0) {
        for (int i = 0; i < count; ++i) {
            co_await sender.INVIA_STRINGA(sampleFrame, extraMs);
        }
    }
};

} // namespace

class TestProgrammingSender : public QObject {
    Q_OBJECT

private slots:
    void answerWindows_data();
    void answerWindows();
    void lateAnswerOfFirstTryCounts();
    void stopQuestionAfterTenErrors_data();
    void stopQuestionAfterTenErrors();
    void keepAliveEveryFiveSecondsAfterAFrame();
    void keepAliveAnswerIsNeverCreditedToTheNextFrame_data();
    void keepAliveAnswerIsNeverCreditedToTheNextFrame();
    void secondAnswerOfALateFrameIsNotCreditedToTheNext();
    void portPulledOutStopsAtOnce();
    void endFramesAndPacing();
};

void TestProgrammingSender::answerWindows_data() {
    QTest::addColumn<int>("extraMs");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("fail");
    QTest::addColumn<qint64>("resendAfterMs");

    const QString ok = QStringLiteral("\r\nModulo n° 01020C reset OK");
    const QString no = QStringLiteral("\r\nModulo n° 01020C reset NO");
    // A resendAfterMs of -1 marks the row where no resend may happen.
    QTest::newRow("answered at once") << 0 << true << ok << QString() << qint64(-1);
    // A silent frame writes two NO lines to the program report, the second for the resend and
    // ending in " / /", and one NO line to the fail report.
    QTest::newRow("silent, 100 ms windows") << 0 << false << no + no + " / /" << no << qint64(100);
    QTest::newRow("silent, 200 ms windows") << 100 << false << no + no + " / /" << no << qint64(200);
    QTest::newRow("silent, 1.6 s windows") << 1500 << false << no + no + " / /" << no << qint64(1600);
}

void TestProgrammingSender::answerWindows() {
    QFETCH(int, extraMs);
    QFETCH(bool, answered);
    QFETCH(QString, program);
    QFETCH(QString, fail);
    QFETCH(qint64, resendAfterMs);

    Rig rig;
    if (!answered) {
        rig.line.policy = never;
    }
    rig.run(rig.sendFrames(1, extraMs));

    QCOMPARE(rig.report.programReport(), program);
    QCOMPARE(rig.report.failReport(), fail);
    QCOMPARE(rig.state.NUMERO_ERRORI, answered ? 0 : 1);
    QCOMPARE(rig.line.writes.first().bytes, sampleWire);
    if (resendAfterMs < 0) {
        QCOMPARE(rig.line.writes.size(), 1);
    } else {
        QCOMPARE(rig.line.writes.size(), 2);
        QCOMPARE(rig.line.writes[1].bytes, sampleWire); // the same text, byte for byte
        // The resend follows the first write by exactly the window length.
        QCOMPARE(rig.line.writes[1].atMs - rig.line.writes[0].atMs, resendAfterMs);
    }
}

void TestProgrammingSender::lateAnswerOfFirstTryCounts() {
    Rig rig;
    // The first try is answered 150 ms later, inside the window of the resend; the resend is not.
    rig.line.policy = [](const QByteArray&, int index) {
        return index == 0 ? std::optional<qint64>(150) : std::nullopt;
    };
    rig.run(rig.sendFrames(1));

    QCOMPARE(rig.report.programReport(),
             QStringLiteral("\r\nModulo n° 01020C reset NO\r\nModulo n° 01020C reset OK"));
    QCOMPARE(rig.report.failReport(), QString());
    QCOMPARE(rig.state.NUMERO_ERRORI, 0);
    QCOMPARE(rig.line.writes.size(), 2);
}

void TestProgrammingSender::stopQuestionAfterTenErrors_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestProgrammingSender::stopQuestionAfterTenErrors() {
    QFETCH(bool, yes);
    Rig rig;
    rig.line.policy = never;
    // Ten silent frames bring the count to 10.
    rig.run(rig.sendFrames(10));
    QCOMPARE(rig.state.NUMERO_ERRORI, 10);
    QVERIFY(rig.dialogs.shown().isEmpty()); // the tenth failure alone asks nothing

    // The first try of the next frame asks, answered or not.
    rig.line.policy = [](const QByteArray&, int) { return std::optional<qint64>(5); };
    rig.dialogs.queueAnswer(yes ? DialogService::Answer::Yes : DialogService::Answer::No);
    rig.run(rig.sendFrames(1));
    QCOMPARE(rig.dialogs.shown().size(), 1);
    QCOMPARE(rig.dialogs.shown().first().text, QStringLiteral("   VUOI   SOSPENDERE   LA   PROGRAMMAZIONE  ? "));
    QCOMPARE(rig.dialogs.shown().first().title, QStringLiteral("    RILEVATI  ERRORI   NELLA   PROGRAMMAZIONE"));
    QCOMPARE(rig.dialogs.shown().first().buttons, DialogService::Buttons::YesNo);
    QCOMPARE(rig.dialogs.shown().first().safeAnswer, DialogService::Answer::Yes);
    QCOMPARE(rig.state.SOSPENDI_PROGRAMMAZIONE, yes ? QStringLiteral("SI") : QString());
    // Yes leaves the count at 10 and sets SOSPENDI_PROGRAMMAZIONE to SI; No leaves the flag empty
    // and the count at 11.
    QCOMPARE(rig.state.NUMERO_ERRORI, yes ? 10 : 11);

    // Never asked again in this run; failures go on counting.
    rig.line.policy = never;
    // Three more silent frames add three errors in both rows and show no second dialog.
    rig.run(rig.sendFrames(3));
    QCOMPARE(rig.dialogs.shown().size(), 1);
    QCOMPARE(rig.state.NUMERO_ERRORI, yes ? 13 : 14);
}

void TestProgrammingSender::keepAliveEveryFiveSecondsAfterAFrame() {
    Rig rig;
    rig.run(rig.sendFrames(4000)); // about 20 s of frames answered in 5 ms

    QList<qint64> keepAlives;
    for (qsizetype i = 0; i < rig.line.writes.size(); ++i) {
        if (isKeepAlive(rig.line.writes[i].bytes)) {
            keepAlives.append(rig.line.writes[i].atMs);
            QVERIFY(i > 0 && rig.line.writes[i - 1].bytes == sampleWire); // right after a frame, never inside one
        }
    }
    // About 20 s of frames must produce at least three keep-alives.
    QVERIFY(keepAlives.size() >= 3);
    qint64 last = 0;
    // last starts at 0, matching setLastKeepAlive(0): each gap, the first included, must exceed
    // keepAliveEveryMs by less than 50 ms.
    for (const qint64 at : keepAlives) {
        QVERIFY2(at - last > ProgrammingSender::keepAliveEveryMs, qPrintable(QString::number(at - last)));
        QVERIFY2(at - last < ProgrammingSender::keepAliveEveryMs + 50, qPrintable(QString::number(at - last)));
        last = at;
    }
}

void TestProgrammingSender::keepAliveAnswerIsNeverCreditedToTheNextFrame_data() {
    QTest::addColumn<qint64>("keepAliveAnswerMs");
    QTest::newRow("within the pause") << qint64(10);
    QTest::newRow("after the pause") << qint64(40);
    QTest::newRow("late in its window") << qint64(100);
    QTest::newRow("never") << qint64(-1);
}

void TestProgrammingSender::keepAliveAnswerIsNeverCreditedToTheNextFrame() {
    QFETCH(qint64, keepAliveAnswerMs);
    Rig rig;
    // The interface answers keep-alives; the module addressed next is missing from the bus.
    rig.line.policy = [keepAliveAnswerMs](const QByteArray& wire, int) -> std::optional<qint64> {
        // Only keep-alives get an answer, and only when the row gives a delay.
        if (isKeepAlive(wire) && keepAliveAnswerMs >= 0) {
            return keepAliveAnswerMs;
        }
        return std::nullopt;
    };
    auto keepAliveThenFrame = [&rig]() -> RunTask {
        co_await rig.sender.INVIA_MANTIENI();
        co_await rig.sender.INVIA_STRINGA(sampleFrame, 0);
    };
    rig.run(keepAliveThenFrame());

    // In every row the frame after the keep-alive is reported NO on both tries with one error, so
    // a keep-alive answer, early or late, is not taken as the frame's.
    QCOMPARE(rig.report.programReport(),
             QStringLiteral("\r\nModulo n° 01020C reset NO\r\nModulo n° 01020C reset NO / /"));
    QCOMPARE(rig.state.NUMERO_ERRORI, 1);
}

void TestProgrammingSender::secondAnswerOfALateFrameIsNotCreditedToTheNext() {
    Rig rig;
    // The first module answers every try 150 ms late; the second module is missing.
    const QByteArray second = registerWriteFrame("0304", "6F", 0x68);
    const QByteArray secondWire = ProgrammingSender::finishFrame(second);
    // Every write except the second module's frame is answered 150 ms late, so each try's answer
    // reaches into the following window.
    rig.line.policy = [secondWire](const QByteArray& wire, int) -> std::optional<qint64> {
        if (wire == secondWire) {
            return std::nullopt;
        }
        return 150;
    };
    // setReportedModule between the sends makes the second frame's lines name 03040C.
    auto twoFrames = [&]() -> RunTask {
        co_await rig.sender.INVIA_STRINGA(sampleFrame, 0);
        rig.sender.setReportedModule(QStringLiteral("03040C"));
        co_await rig.sender.INVIA_STRINGA(second, 0);
    };
    rig.run(twoFrames());

    // The first frame's first try is credited in its resend's window. The resend's own answer then
    // arrives while the second frame waits and must not count, leaving the second frame with two
    // NO lines and a fail line.
    QCOMPARE(rig.report.programReport(), QStringLiteral("\r\nModulo n° 01020C reset NO"
                                                        "\r\nModulo n° 01020C reset OK"
                                                        "\r\nModulo n° 03040C reset NO"
                                                        "\r\nModulo n° 03040C reset NO / /"));
    QCOMPARE(rig.report.failReport(), QStringLiteral("\r\nModulo n° 03040C reset NO"));
}

void TestProgrammingSender::portPulledOutStopsAtOnce() {
    Rig rig;
    rig.line.policy = never;
    // The pull-out at 50 ms falls inside the first 100 ms window, before any resend.
    rig.clock.callAfter(50, &rig.line, [&rig] { rig.line.pullOut(); });
    RunTask task = rig.sendFrames(5);
    task.start();
    rig.clock.runUntilIdle();
    QVERIFY(task.done());
    // The routine ends by throwing PortLost at the moment of the pull-out, with the clock still at
    // 50 and a single write.
    QVERIFY_THROWS_EXCEPTION(PortLost, task.await_resume());
    QCOMPARE(rig.clock.nowMs(), 50);
    QCOMPARE(rig.line.writes.size(), 1);
}

void TestProgrammingSender::endFramesAndPacing() {
    Rig rig;
    auto sequence = [&rig]() -> RunTask {
        co_await rig.sender.INVIA_FINE_PROGRAMMAZIONE();
        co_await rig.sender.paceSelection();
        co_await rig.sender.paceSelection();
    };
    rig.run(sequence());
    // Only the three end frames are written, 20 ms apart at 0, 20 and 40; the pacing calls write
    // nothing and only hold the clock, which ends at 50.
    QCOMPARE(rig.line.writes.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        QCOMPARE(rig.line.writes[i].bytes, QByteArray("(366000000AA]\0_", 15));
        QCOMPARE(rig.line.writes[i].atMs, 20 * i);
    }
    QCOMPARE(rig.clock.nowMs(), 50); // the second selection waits 10 ms after the first
}

QTEST_GUILESS_MAIN(TestProgrammingSender)
#include "tst_programming_sender.moc"
