/*
 * Tests RegulatorTuning and its free helpers against a fake serial port, a fake clock and a
 * project database built from a fixture. TuningFixture builds and opens the project, puts the link
 * on line, sets the regulator address and stamps every written frame with the clock's time before
 * it creates the tuning. Each tuning test drives the slider, accept or reject, feeds received
 * frames through the transport and advances the clock. It then checks the signals, the stored
 * parameter string, the REGOLATORE_APERTO flag and the exact timed sequence of writes.
 */
#include "bus/frame.h"
#include "bus/regulator_tuning.h"
#include "bus/regulator_values.h"
#include "bus_fixture.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/recording_navigator.h"

#include <QSignalSpy>
#include <QTest>

#include <array>

using namespace quendel;

namespace {

// One write seen by the fake port, with the clock's time at that moment and the exact bytes;
// defaulted equality lets a whole timed sequence be compared with QCOMPARE.
struct TimedWrite {
    qint64 atMs;
    QByteArray bytes;
    bool operator==(const TimedWrite&) const = default;
};

// The tuning of regulator 0A1B19 of the fixture project, on line on the fake port.
struct TuningFixture : test::BusFixture {
    // The project, link, port number and regulator address must all be in place before
    // RegulatorTuning is created, since the tuning already reports the stored brightness and
    // minimum right after construction.
    explicit TuningFixture(const QString& regulator = QStringLiteral("0A1B19")) : test::BusFixture(1) {
        const QString project = folder.folder().filePath(QStringLiteral("Regolatori.MRB"));
        test::buildProjectFromFixture(project, QStringLiteral("regulator.sql"));
        database.open(project);
        link.setPortNumber(1);
        link.open();
        state.bus.PORTA_COM = 1;
        state.programmingRun.INDIRIZZO_REGOLATORE = regulator;
        // Stamping each write with the clock's time at that moment is what lets the tests check
        // the spacing between frames, not just their order.
        transport.onWrite = [this](const QString&, const QByteArray& bytes) { writes.append({clock.nowMs(), bytes}); };
        tuning = std::make_unique<RegulatorTuning>(state, database, link, clock, navigator);
    }

    // Reads the riserva3 text of the first nick row with this code in ID order; the tuning stores
    // its parameter string there.
    QString storedParameters(const QString& code) {
        return database.query(QStringLiteral("SELECT riserva3 FROM nick WHERE codice = ? ORDER BY ID"), {code})
            .row(0)
            .text("riserva3");
    }

    ProjectDatabase database;
    test::RecordingNavigator navigator;
    QList<TimedWrite> writes;
    std::unique_ptr<RegulatorTuning> tuning;
};

// The frame as it goes on the wire: checksum appended, then fully wrapped.
QByteArray full(const char* frame) {
    return wrapFrame(withChecksum(frame), WireWrapping::Full);
}
// Same as full, but wrapped without the prefix.
QByteArray noPrefix(const char* frame) {
    return wrapFrame(withChecksum(frame), WireWrapping::NoPrefix);
}

} // namespace

class TestRegulatorTuning : public QObject {
    Q_OBJECT
private slots:
    void sliderAndBrightness_data();
    void sliderAndBrightness();
    void parameterFields();
    void setPointThenPollsByteForByte();
    void reportsMoveTheMarkersAndWarnings_data();
    void reportsMoveTheMarkersAndWarnings();
    void okStoresTheBrightnessAndEndsTheTuning();
    void cancelStoresNothingAndGivesTheStoredBrightnessBack();
    void offLineChangesTheBrightnessButSendsNothing();
};

void TestRegulatorTuning::sliderAndBrightness_data() {
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("brightness");
    // Slider × 2.55 in double precision, halves to the even neighbour: 10 gives 25.5 and 26, 30 gives
    // 76.5 and 76, 50 gives 127.49999... and 127, 70 gives 178.5 and 178, 90 gives 229.49999... and 229.
    constexpr std::array<int, 101> brightnessOfPosition{
        0,   3,   5,   8,   10,  13,  15,  18,  20,  23,  26,  28,  31,  33,  36,  38,  41,  43,  46,  48,  51,
        54,  56,  59,  61,  64,  66,  69,  71,  74,  76,  79,  82,  84,  87,  89,  92,  94,  97,  99,  102, 105,
        107, 110, 112, 115, 117, 120, 122, 125, 127, 130, 133, 135, 138, 140, 143, 145, 148, 150, 153, 156, 158,
        161, 163, 166, 168, 171, 173, 176, 178, 181, 184, 186, 189, 191, 194, 196, 199, 201, 204, 207, 209, 212,
        214, 217, 219, 222, 224, 227, 229, 232, 235, 237, 240, 242, 245, 247, 250, 252, 255};
    // One row per slider position; the table has 101 entries, so the indexing stays in bounds only
    // while regulatorSliderMaximum is at most 100.
    for (int slider = 0; slider <= regulatorSliderMaximum; ++slider) {
        QTest::addRow("%d", slider) << slider << brightnessOfPosition[static_cast<std::size_t>(slider)];
    }
}

void TestRegulatorTuning::sliderAndBrightness() {
    QFETCH(int, slider);
    QFETCH(int, brightness);
    QCOMPARE(brightnessOfSlider(slider), brightness);
    // Every brightness a slider gives brings the slider back to the same place.
    QCOMPARE(sliderOfBrightness(brightness), slider);
}

// 125 is the stored brightness of 0A1B19 in the fixture, which is why the tuning opens with the
// slider at 49.
void TestRegulatorTuning::parameterFields() {
    QCOMPARE(sliderOfBrightness(125), 49);
    // A field is valid only as exactly three digits worth 0 to 255: two digits, a blank, a sign or
    // 256 give no value.
    QCOMPARE(parameterFieldValue("125"), std::optional<int>(125));
    QCOMPARE(parameterFieldValue("000"), std::optional<int>(0));
    QCOMPARE(parameterFieldValue("256"), std::nullopt);
    QCOMPARE(parameterFieldValue("12"), std::nullopt);
    QCOMPARE(parameterFieldValue("1 2"), std::nullopt);
    QCOMPARE(parameterFieldValue("-12"), std::nullopt);
    // Formatting pads to three digits, so it is the inverse of the parsing above.
    QCOMPARE(parameterField(26), QString("026"));
    // The layout helpers return twips; these values pin the scale and offsets the display uses.
    QCOMPARE(minimumZoneWidthTwips(40), 900);
    QCOMPARE(sensorMarkerOffsetTwips(10), 30 + 223);
    QCOMPARE(commandMarkerOffsetTwips(250), 5750);
}

// Releasing the slider at its stored position still emits desiredChanged and sends the set point,
// and polling runs until the slider is pressed again.
void TestRegulatorTuning::setPointThenPollsByteForByte() {
    TuningFixture f;
    QCOMPARE(f.tuning->desiredField(), QString("125"));
    QCOMPARE(f.tuning->minimum(), 40);
    QCOMPARE(f.tuning->initialSlider(), 49);
    QVERIFY(f.state.bus.REGOLATORE_APERTO);

    QSignalSpy desired(f.tuning.get(), &RegulatorTuning::desiredChanged);
    f.tuning->sliderPressed();
    f.tuning->sliderReleased(49);
    QCOMPARE(desired.size(), 1);
    QCOMPARE(desired.at(0).at(0).toInt(), 125);
    // 3100 ms on top of the 400 already passed brings the clock to 3500, room for polls at 1900
    // and 3400 but not for a third at 4900.
    f.clock.advance(3100);
    const QByteArray poll = withChecksum("(B0A1B00]");
    // The poll carries a checksum but no wrapping, unlike the two frames before it.
    QCOMPARE(poll.size(), 11);
    // The clock stands at 3500: the mode frame, 0.4 s later the set point, then a poll every 1.5 s.
    const QList<TimedWrite> expected{
        {0, full("(30A1B6501]")}, {400, noPrefix("(30A1B137D]")}, {1900, poll}, {3400, poll}};
    QCOMPARE(f.writes, expected);
    // Every frame arms the answer "OK", as every sender's frame does.
    QCOMPARE(f.state.bus.RISPOSTA_OK, QString("NO"));

    // Pressing the slider again stops the polling.
    f.tuning->sliderPressed();
    f.clock.advance(5000);
    // Five more seconds would hold three more polls; the count staying at 4 shows none were sent
    // after the press.
    QCOMPARE(f.writes.size(), 4);
}

// Each row feeds its reports in order and gives the display after the last one: 251 sets full
// power, 40 or below sets the minimum state, 41 and 120 clear both, and 250 leaves the earlier
// state as it is.
void TestRegulatorTuning::reportsMoveTheMarkersAndWarnings_data() {
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("minimumShown");
    QTest::addColumn<QString>("warning");
    QTest::newRow("in range") << QList<int>{120} << false << false << RegulatorTuning::normalText;
    QTest::newRow("full power") << QList<int>{251} << true << false << RegulatorTuning::fullPowerText;
    QTest::newRow("exactly 250 changes nothing")
        << QList<int>{251, 250} << true << false << RegulatorTuning::fullPowerText;
    QTest::newRow("minimum reached") << QList<int>{30} << false << true << RegulatorTuning::minimumText;
    QTest::newRow("exactly the minimum") << QList<int>{40} << false << true << RegulatorTuning::minimumText;
    QTest::newRow("back in range clears both")
        << QList<int>{251, 30, 41} << false << false << RegulatorTuning::normalText;
}

void TestRegulatorTuning::reportsMoveTheMarkersAndWarnings() {
    QFETCH(QList<int>, commands);
    QFETCH(bool, red);
    QFETCH(bool, minimumShown);
    QFETCH(QString, warning);
    TuningFixture f;
    QSignalSpy reported(f.tuning.get(), &RegulatorTuning::commandReported);
    for (const int command : commands) {
        // Each report is a received frame carrying the command value as a hex pair, checksummed
        // like a real one.
        f.transport.receive(withChecksum("(80A1B09" + hexPair(static_cast<quint8>(command)) + "]"));
    }
    QCOMPARE(reported.size(), commands.size());
    QCOMPARE(f.tuning->commandDisplay(), (RegulatorCommandDisplay{red, minimumShown, warning}));

    // Each report asks for the status 15 ms later, once.
    f.clock.advance(RegulatorTuning::pollAfterReportMs);
    // Rows with two or three reports at the same moment still produce a single poll.
    QCOMPARE(f.writes.size(), 1);
    QCOMPARE(f.writes.at(0).bytes, withChecksum("(B0A1B00]"));
}

void TestRegulatorTuning::okStoresTheBrightnessAndEndsTheTuning() {
    TuningFixture f;
    QSignalSpy sensor(f.tuning.get(), &RegulatorTuning::sensorReported);
    QSignalSpy command(f.tuning.get(), &RegulatorTuning::commandReported);
    // Slider 10 gives brightness 26, which is what accept stores below.
    f.tuning->sliderReleased(10);
    f.transport.receive(withChecksum("(C0A1B7F80000000000000]"));
    f.transport.receive(withChecksum("(C0C0D7F80000000000000]")); // another module
    f.transport.receive(withChecksum("(C0A1B 780000000000000]")); // not a reading
    f.transport.receive(withChecksum("(80A1BFF19]"));              // an identify answer
    f.transport.receive(withChecksum("(80C0D0950]"));              // another module
    // Of the five frames only the first counts as a sensor report; the others come from another
    // module, have a blank where the reading goes, or are an identify answer, so no command report
    // is seen either.
    QCOMPARE(sensor.size(), 1);
    QCOMPARE(sensor.at(0).at(0).toInt(), 0x7F);
    QCOMPARE(command.size(), 0);
    // Clearing the writes leaves only what accept sends.
    f.writes.clear();

    f.tuning->accept();
    // Brightness 26 is stored as the three-digit field 026 inside the parameter string; the fields
    // around it stay as they were.
    QCOMPARE(f.storedParameters("0A1B19"), QString("00000000010020040026000000"));
    QVERIFY(!f.state.bus.REGOLATORE_APERTO);
    // Accept sends one fully wrapped frame and then neither polls nor takes reports: five seconds
    // add no write and a later reading emits no signal.
    QCOMPARE(f.writes.size(), 1);
    QCOMPARE(f.writes.at(0).bytes, full("(30A1B6581]"));
    f.clock.advance(5000);
    QCOMPARE(f.writes.size(), 1);
    f.transport.receive(withChecksum("(C0A1B7F80000000000000]"));
    QCOMPARE(sensor.size(), 1);

    // Parameters never written are filled with zeros up to the brightness.
    TuningFixture office(QStringLiteral("0C0D19"));
    // 0C0D19 has no stored parameters in the fixture, so the tuning starts from brightness 0.
    QCOMPARE(office.tuning->desired(), 0);
    office.tuning->sliderReleased(100);
    office.tuning->accept();
    // Slider 100 gives 255, put in the same place 026 took above, with zeros in every field before
    // it.
    QCOMPARE(office.storedParameters("0C0D19"), QString("00000000000000000255000000"));
}

void TestRegulatorTuning::cancelStoresNothingAndGivesTheStoredBrightnessBack() {
    TuningFixture f;
    f.tuning->sliderReleased(10);
    // Back at the stored brightness while off line: the module still holds 26.
    f.state.bus.PORTA_COM = 0;
    // Being off line, this release sends nothing.
    f.tuning->sliderReleased(49);
    f.state.bus.PORTA_COM = 1;
    f.writes.clear();
    f.tuning->reject();
    // The stored string keeps the original 125.
    QCOMPARE(f.storedParameters("0A1B19"), QString("00000000010020040125000000"));
    QVERIFY(!f.state.bus.REGOLATORE_APERTO);
    // Reject first sends the stored brightness as a set point, the same frame as slider 49 gave in
    // the first test, then the closing frame, both at the clock's current 400 with no delay
    // between them.
    const QList<TimedWrite> expected{{400, noPrefix("(30A1B137D]")}, {400, full("(30A1B6581]")}};
    QCOMPARE(f.writes, expected);

    // Nothing was sent: nothing to take back.
    TuningFixture untouched;
    untouched.tuning->reject();
    // A tuning left untouched still sends no closing frame on reject.
    QVERIFY(untouched.writes.isEmpty());
}

void TestRegulatorTuning::offLineChangesTheBrightnessButSendsNothing() {
    TuningFixture f;
    // With port number 0 the tuning counts as off line: a release updates the desired value and
    // opens the connection dialog instead of sending.
    f.state.bus.PORTA_COM = 0;
    QSignalSpy desired(f.tuning.get(), &RegulatorTuning::desiredChanged);
    f.tuning->sliderReleased(10);
    QCOMPARE(f.navigator.calls, QStringList{"showConnectionDialog"});
    QCOMPARE(desired.size(), 1);
    QCOMPARE(f.tuning->desiredField(), QString("026"));
    f.clock.advance(5000);
    // No polling starts while off line either.
    QVERIFY(f.writes.isEmpty());

    // The connection window puts the line on: the set point goes at once.
    f.navigator.onConnectionDialog = [&f] { f.state.bus.PORTA_COM = 1; };
    f.tuning->sliderReleased(20);
    QCOMPARE(f.writes.size(), 2);
    // The set point for slider 20 is the second of the two writes.
    QCOMPARE(f.writes.at(1).bytes, noPrefix("(30A1B1333]"));
}

QTEST_GUILESS_MAIN(TestRegulatorTuning)
#include "tst_regulator_tuning.moc"
