/*
 * Tests the threshold helpers for temperature and power links: the step per probe letter or
 * voltage, turning stored raw bytes into values and back, how arrow presses move the switch-on and
 * switch-off values, and the captions and rows of the on/off panel. The raw values in these tests
 * agree with raw = value/step + 49 for temperature and raw = watts/step + 9 for power, each
 * rounded to a whole byte and clamped.
 */
#include "links/thresholds.h"

#include <QTest>

using namespace quendel;

class TestThresholds : public QObject {
    Q_OBJECT
private slots:
    void steps();
    void temperaturePresses();
    void temperatureTopAlternates();
    void invertedPullsTheSwitchOnValueUp();
    void storedPowerThresholdOpensAsWatts();
    void rawBytesAreWholeAndClamped_data();
    void rawBytesAreWholeAndClamped();
    void captionsAndValueRows();
};

// The power step follows the voltage, so "230" gives 26 W and "8" gives 1 W. clampVoltage caps
// "800" at 750 and turns an empty voltage into "1".
void TestThresholds::steps() {
    QCOMPARE(temperatureStep("J"), 0.25);
    QCOMPARE(temperatureStep("W"), 0.5);
    QCOMPARE(temperatureStep("X"), 1.0);
    QCOMPARE(powerStep("220"), 25.0);
    QCOMPARE(powerStep("230"), 26.0);
    QCOMPARE(powerStep("110"), 12.0);
    QCOMPARE(powerStep("8"), 1.0);
    QCOMPARE(clampVoltage("800"), QString("750"));
    QCOMPARE(clampVoltage(""), QString("1"));
}

// Stored bytes "0","0" open at 20 degrees. Four presses of button 0 at a 0.25 step raise the
// switch-on value by 1 to 21. That gives raw 21/0.25 + 49 = 133, while the switch-off value, still
// 20, gives 80 + 49 = 129.
void TestThresholds::temperaturePresses() {
    const double step = 0.25;
    Thresholds t = openThresholds(ThresholdKind::Temperature, step, false, "0", "0", false);
    QCOMPARE(t.on, 20.0);
    for (int i = 0; i < 4; ++i) {
        t = pressThreshold(ThresholdKind::Temperature, t, 0, step, false);
    }
    QCOMPARE(t.on, 21.0);
    QCOMPARE(rawThreshold(ThresholdKind::Temperature, t.on, step), QString("133"));
    QCOMPARE(rawThreshold(ThresholdKind::Temperature, t.off, step), QString("129"));
    t = {20, 20};
    t = pressThreshold(ThresholdKind::Temperature, t, 2, step, false);
    QCOMPARE(t.off, 20.0); // the switch-off value never passes the switch-on one
}

// At the top, further presses of button 0 alternate between 50.25 (raw 201 + 49 = 250) and 50 (raw
// 249) instead of climbing.
void TestThresholds::temperatureTopAlternates() {
    const double step = 0.25;
    Thresholds t{50, 20};
    t = pressThreshold(ThresholdKind::Temperature, t, 0, step, false);
    QCOMPARE(t.on, 50.25);
    QCOMPARE(rawThreshold(ThresholdKind::Temperature, t.on, step), QString("250"));
    t = pressThreshold(ThresholdKind::Temperature, t, 0, step, false);
    QCOMPARE(t.on, 50.0);
    QCOMPARE(rawThreshold(ThresholdKind::Temperature, t.on, step), QString("249"));
    t = pressThreshold(ThresholdKind::Temperature, t, 0, step, false);
    QCOMPARE(t.on, 50.25);
}

// With inverted set, raising the switch-off value with button 2 drags the switch-on value up to
// it. A second press at 50.25 changes nothing. Opening stored "60" and "70" at step 1 leaves both
// values at 21.
void TestThresholds::invertedPullsTheSwitchOnValueUp() {
    const double step = 0.25;
    Thresholds t{50, 50};
    t = pressThreshold(ThresholdKind::Temperature, t, 2, step, true);
    QCOMPARE(t.off, 50.25);
    QCOMPARE(t.on, 50.25);
    t = pressThreshold(ThresholdKind::Temperature, t, 2, step, true);
    QCOMPARE(t.off, 50.25);
    t = openThresholds(ThresholdKind::Temperature, 1, true, "60", "70", true);
    QCOMPARE(t.on, 21.0);
    QCOMPARE(t.off, 21.0);
}

// The stored bytes open as watts: (89 − 9) × 25 = 2000 and (49 − 9) × 25 = 1000. Pressing button 3
// at 25 W does not take the switch-off value below 25.
void TestThresholds::storedPowerThresholdOpensAsWatts() {
    const Thresholds t = openThresholds(ThresholdKind::Power, 25, true, "89", "49", false);
    QCOMPARE(t.on, 2000.0);
    QCOMPARE(t.off, 1000.0);
    Thresholds low{25, 25};
    low = pressThreshold(ThresholdKind::Power, low, 3, 25, false);
    QCOMPARE(low.off, 25.0);
}

void TestThresholds::rawBytesAreWholeAndClamped_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("raw");
    const int power = int(ThresholdKind::Power);
    const int temperature = int(ThresholdKind::Temperature);
    QTest::newRow("2000 W at 25 W") << power << 2000.0 << 25.0 << "89";
    // 2000/26 ≈ 76.9 is rounded to 77, so the byte is 77 + 9 = 86.
    QTest::newRow("2000 W after the voltage became 230 V") << power << 2000.0 << 26.0 << "86";
    // 9000/25 + 9 = 369 is clamped to 251. At the low end, −60 + 49 = −11 is clamped to 9.
    QTest::newRow("power above the top") << power << 9000.0 << 25.0 << "251";
    QTest::newRow("temperature far below") << temperature << -60.0 << 1.0 << "9";
    QTest::newRow("20 degrees at 0.5") << temperature << 20.0 << 0.5 << "89";
    QTest::newRow("20 degrees at 1") << temperature << 20.0 << 1.0 << "69";
}

void TestThresholds::rawBytesAreWholeAndClamped() {
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, raw);
    QCOMPARE(rawThreshold(ThresholdKind(kind), value, step), raw);
}

// thresholdCaptions returns text numbers, not strings. thresholdText follows the locale's decimal
// comma and drops the fraction of a whole value.
void TestThresholds::captionsAndValueRows() {
    QCOMPARE(thresholdCaptions(ThresholdKind::Temperature, true).frameTop, 1000);
    QCOMPARE(thresholdCaptions(ThresholdKind::Temperature, false).upperEntry, 320);
    QCOMPARE(thresholdCaptions(ThresholdKind::Power, true).lowerEntry, 322);
    QCOMPARE(thresholdText(20.25, QLocale(QLocale::Italian, QLocale::Italy)), QString("20,25"));
    QCOMPARE(thresholdText(2000, QLocale(QLocale::Italian, QLocale::Italy)), QString("2000"));

    // onOffRows chooses which rows show and what their captions say from four flags. With inverted
    // and "only on" set, the upper row is hidden and the lower one reads "Solo accende".
    const OnOffRows invertedOnlyOn = onOffRows("1", "SI", "", "");
    QVERIFY(!invertedOnlyOn.upperShown && invertedOnlyOn.lowerShown);
    QCOMPARE(invertedOnlyOn.lowerCaption, QString("Solo accende a questo valore"));
    const OnOffRows onlyOff = onOffRows("", "", "SI", "");
    QVERIFY(!onlyOff.upperShown);
    QCOMPARE(onlyOff.lowerCaption, QString("Solo spegne a questo valore"));
    const OnOffRows inverted = onOffRows("1", "", "", "");
    QCOMPARE(inverted.upperCaption, QString("Spegne a questo valore"));
    QCOMPARE(onOffRows("", "", "", "1").lowerCaption, QString("Cambia a questo valore"));
    // clampOnOffValue caps "300" at the byte maximum of 255.
    QCOMPARE(clampOnOffValue("300"), QString("255"));
}

QTEST_GUILESS_MAIN(TestThresholds)
#include "tst_thresholds.moc"
