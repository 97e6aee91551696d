/*
 * Checks ServiceMode, which counts double clicks on the VirtualClock. If five come in a row, each
 * less than 2000 ms after the one before, it sets MODO_ASSISTENZA to "SI" and CONTROLLO_CODICE to
 * "NO" and shows a caption of asterisks. After 2000 ms with no double click, the caption clears,
 * captionChanged fires again and the count returns to 0. The two state fields keep their values
 * when the caption clears and are left alone by further double clicks.
 */
#include "common/state/service_mode_state.h"
#include "shell/service_mode.h"
#include "support/virtual_clock.h"

#include <QSignalSpy>
#include <QTest>

using namespace quendel;

class TestServiceMode : public QObject {
    Q_OBJECT
private slots:
    void fiveQuickDoubleClicksSwitchItOn();
    void aPauseOfTwoSecondsStartsTheCountAgain();
    void furtherDoubleClicksOnlyCountOnAndKeepTheAsterisks();
};

void TestServiceMode::fiveQuickDoubleClicksSwitchItOn() {
    ServiceModeState state;
    test::VirtualClock clock;
    ServiceMode mode(state, clock);
    QSignalSpy captions(&mode, &ServiceMode::captionChanged);

    for (int i = 0; i < 4; ++i) {
        mode.doubleClicked();
        // 1999 ms stays just inside the 2000 ms window, so all five clicks count as one series.
        clock.advance(1999);
    }
    QCOMPARE(state.MODO_ASSISTENZA, QString());
    QCOMPARE(state.CONTROLLO_CODICE, QString());
    // No captionChanged before the fifth double click.
    QCOMPARE(captions.count(), 0);

    mode.doubleClicked();
    QCOMPARE(state.MODO_ASSISTENZA, QStringLiteral("SI"));
    QCOMPARE(state.CONTROLLO_CODICE, QStringLiteral("NO"));
    QCOMPARE(mode.caption(), QStringLiteral("******************"));

    clock.advance(1999);
    QCOMPARE(mode.caption(), QStringLiteral("******************"));
    // Exactly 2000 ms after the fifth double click is enough to end the series: 1999 + 1.
    clock.advance(1);
    QCOMPARE(mode.caption(), QString());
    QCOMPARE(mode.count(), 0);
    // Two signals in all: one when the asterisks appear and one when they go.
    QCOMPARE(captions.count(), 2);
    // The mode stays on after the asterisks have gone.
    QCOMPARE(state.MODO_ASSISTENZA, QStringLiteral("SI"));
    QCOMPARE(state.CONTROLLO_CODICE, QStringLiteral("NO"));
}

void TestServiceMode::aPauseOfTwoSecondsStartsTheCountAgain() {
    ServiceModeState state;
    test::VirtualClock clock;
    ServiceMode mode(state, clock);

    for (int i = 0; i < 4; ++i) {
        mode.doubleClicked();
    }
    // A pause of exactly 2000 ms resets the count, so the next four double clicks only reach four.
    clock.advance(2000);
    QCOMPARE(mode.count(), 0);
    for (int i = 0; i < 4; ++i) {
        mode.doubleClicked();
    }
    QCOMPARE(state.MODO_ASSISTENZA, QString());
    QCOMPARE(mode.caption(), QString());
    mode.doubleClicked();
    QCOMPARE(state.MODO_ASSISTENZA, QStringLiteral("SI"));
}

void TestServiceMode::furtherDoubleClicksOnlyCountOnAndKeepTheAsterisks() {
    ServiceModeState state;
    test::VirtualClock clock;
    ServiceMode mode(state, clock);
    // Seven double clicks 1500 ms apart form one series; the ones after the fifth only raise the
    // count.
    for (int i = 0; i < 7; ++i) {
        mode.doubleClicked();
        clock.advance(1500);
    }
    QCOMPARE(mode.count(), 7);
    QCOMPARE(mode.caption(), QStringLiteral("******************"));
    // The start window's menu ends the mode; a later series switches it on again only at its fifth.
    state.MODO_ASSISTENZA.clear();
    state.CONTROLLO_CODICE.clear();
    // The last double click was followed by 1500 ms, so 500 more makes 2000 and ends the series.
    clock.advance(500);
    QCOMPARE(mode.caption(), QString());
    mode.doubleClicked();
    // This double click starts a new series at count 1, so the cleared fields stay empty.
    QCOMPARE(state.CONTROLLO_CODICE, QString());
}

QTEST_GUILESS_MAIN(TestServiceMode)
#include "tst_service_mode.moc"
