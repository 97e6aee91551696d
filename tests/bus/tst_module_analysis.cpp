/*
 * Tests the module analysis run of the line monitor by letting it query a scripted module over the
 * fixture's transport, then checking the frames it wrote and the panel it painted. AnsweringModule
 * hooks the transport's write callback and answers identify, register-read and status queries sent
 * to its own address. sentQueries strips each written frame back to command, address and
 * parameters, and ledsOn, ledsMarked and kinds flatten the panel into lists that QCOMPARE can
 * print. Each test moves the fixture clock to let the timed query sequence go on, so every result
 * depends on how far the clock has been advanced.
 */
#include "bus/module_analysis.h"
#include "common/state/program_state.h"
#include "line_monitor_fixture.h"

#include <QSignalSpy>
#include <QTest>
#include <map>

using namespace quendel;
using test::LineMonitorFixture;

namespace {

// A module behind the fake transport that answers the analysis queries sent to its address at once:
// identify with its type, register reads from its registers, the status poll with its report.
struct AnsweringModule {
    QByteArray address;
    QByteArray type;
    std::map<QByteArray, QByteArray> registers;
    // What follows the address in the status report, up to "]".
    QByteArray status = "0102030405060708";

    // The callback captures this and the fixture by reference, so both the module and the fixture
    // must outlive every write the analysis makes.
    void answerOn(LineMonitorFixture& f) {
        f.bus.transport.onWrite = [this, &f](const QString&, const QByteArray& wire) {
            // Full wrapping: "00", the frame, NUL, "_".
            const QByteArray frame = wire.mid(2, wire.indexOf(']') - 1);
            // Within the frame, '(' sits at index 0 with two characters after it, so the command
            // is at index 3, the address at 4 to 7 and a register number at 8 and 9. Queries for
            // any other address get no answer at all.
            if (frame.mid(4, 4) != address) {
                return;
            }
            const char command = frame[3];
            if (command == 'A') {
                f.receive("(8" + address + "FF" + type + ']');
            } else if (command == '4') {
                // A register the test did not list answers 00, so only the registers given in the
                // constructor can light anything.
                const auto value = registers.find(frame.mid(8, 2));
                f.receive("(8" + address + "FE" + (value == registers.end() ? "00" : value->second) + ']');
            } else if (command == 'B') {
                f.receive("(C" + address + status + ']');
            }
        };
    }
};

// The frames the analysis wrote, without checksum and wrapping: command, address and parameters.
QList<QByteArray> sentQueries(const LineMonitorFixture& f) {
    QList<QByteArray> queries;
    for (const auto& write : f.bus.transport.writes()) {
        // This is the same slice as in answerOn. A write without the 00( prefix, the
        // NUL-underscore tail or a right checksum is kept as "malformed" plus its hex instead of
        // being dropped, so it shows up in the compared list.
        const QByteArray frame = write.bytes.mid(2, write.bytes.indexOf(']') - 1);
        if (write.bytes.startsWith("00(") && write.bytes.endsWith(QByteArray("\0_", 2)) &&
            hasRightChecksum(frame)) {
            // mid(3, size - 4) drops '(', the two characters after it and the closing ']'. For
            // example, an identify of 0A12 is left as A0A120000.
            queries.append(frame.mid(3, frame.size() - 4));
        } else {
            queries.append("malformed " + write.bytes.toHex());
        }
    }
    return queries;
}

QList<int> ledsOn(const AnalysisPanel& panel) {
    QList<int> leds;
    // Panel arrays are read from index 1 up to ledCount inclusive and index 0 is never looked at,
    // so the returned numbers are the LED numbers themselves.
    for (int i = 1; i <= AnalysisPanel::ledCount; ++i) {
        if (panel.leds[i].on) {
            leds.append(i);
        }
    }
    return leds;
}

QList<int> ledsMarked(const AnalysisPanel& panel) {
    QList<int> leds;
    for (int i = 1; i <= AnalysisPanel::ledCount; ++i) {
        if (panel.leds[i].marked) {
            leds.append(i);
        }
    }
    return leds;
}

QStringList kinds(const AnalysisPanel& panel) {
    QStringList words;
    // Inputs run from 1 to inputCount, so the list holds one word per input, blanks included.
    for (int i = 1; i <= AnalysisPanel::inputCount; ++i) {
        words.append(panel.kinds[i]);
    }
    return words;
}

} // namespace

class TestModuleAnalysis : public QObject {
    Q_OBJECT
private slots:
    void relayModulePaintsOutputsFlagsMarksBarsAndKinds();
    void otherModuleTypesGetOnlyTheCommonQueries();
    void answersFromAnotherModuleAreIgnored();
    void statusReportFillsTheBars_data();
    void statusReportFillsTheBars();
    void addressMustBeFourUpperCaseHexDigits_data();
    void addressMustBeFourUpperCaseHexDigits();
    void startingAgainRestartsTheSequenceAndTheReset();
    void namesSkipDeletedRowsAndKeepLaterEntries();
};

void TestModuleAnalysis::relayModulePaintsOutputsFlagsMarksBarsAndKinds() {
    LineMonitorFixture f;
    // This is a module of type 15 answering seven registers. Its status report carries only three
    // pairs, 00, FF and 10, instead of the default eight.
    AnsweringModule module{
        "0A12",
        "15",
        {{"65", "05"}, {"A1", "80"}, {"A2", "01"}, {"86", "01"}, {"97", "80"}, {"62", "03"}, {"64", "01"}},
        "00FF10"};
    module.answerOn(f);
    ModuleAnalysis& analysis = f.monitor->analysis();
    QSignalSpy finished(&analysis, &ModuleAnalysis::finished);

    QVERIFY(analysis.start(QStringLiteral("0A12")));
    QCOMPARE(analysis.panel().leds[1].caption, QString("Rele  1"));
    QCOMPARE(analysis.panel().leds[24].caption, QString("Flag  16"));
    // Queries go out on a 100 ms step, so at 1600 ms the run is still going and by 1700 ms it has
    // emitted finished exactly once.
    f.bus.clock.advance(1600);
    QVERIFY(analysis.isRunning());
    QCOMPARE(finished.count(), 0);
    f.bus.clock.advance(100);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!analysis.isRunning());

    // There are fifteen queries: identify, three register reads, the status poll, six more reads,
    // and the reads 61 to 64 that the next test shows every module type gets.
    const QList<QByteArray> expected{"A0A120000", "40A126500", "40A12A100", "40A12A200", "B0A1200",
                                     "40A128600", "40A128700", "40A128E00", "40A128F00", "40A129600",
                                     "40A129700", "40A126100", "40A126200", "40A126300", "40A126400"};
    QCOMPARE(sentQueries(f), expected);

    const AnalysisPanel& panel = analysis.panel();
    // Register 65 answered 05, whose set bits 0 and 2 match LEDs 1 and 3. A1 at 80 and A2 at 01
    // match 16 and 17.
    QCOMPARE(ledsOn(panel), (QList<int>{1, 3, 16, 17}));
    QCOMPARE(ledsMarked(panel), (QList<int>{1, 8}));
    QCOMPARE(kinds(panel), (QStringList{"Tenuto", "Analocico", "Digitale", "Digitale", "Digitale", "Digitale",
                                        "Digitale", "Digitale"}));
    // Bar height is the value times 13 twips, and the top is the base 3540 minus the height. So 00
    // gives 0 with top 3540, FF gives 255 × 13 = 3315, and 10 gives 16 × 13 = 208.
    QCOMPARE(panel.bars[1].valueText, QString("00"));
    QCOMPARE(panel.bars[1].heightTwips, 0);
    QCOMPARE(panel.bars[1].topTwips, 3540);
    QCOMPARE(panel.bars[2].valueText, QString("FF"));
    QCOMPARE(panel.bars[2].heightTwips, 3315);
    QCOMPARE(panel.bars[2].topTwips, 3540 - 3315);
    QCOMPARE(panel.bars[3].heightTwips, 16 * 13);
    // The report ended after three values: the others read empty, with no bar.
    QCOMPARE(panel.bars[4].valueText, QString());
    QCOMPARE(panel.bars[4].heightTwips, 0);
    // Once a report has arrived, bar 8 shows its value even though it is empty. Before any report
    // from this module, bars keep their value hidden, as the next test but one shows.
    QVERIFY(panel.bars[8].showsValue);

    // The names of the module are loaded for the hover panel.
    QCOMPARE(f.bus.state.lineMonitor.NOMI_PUNTI_MONITOR[1], QString("Campanello"));
}

void TestModuleAnalysis::otherModuleTypesGetOnlyTheCommonQueries() {
    LineMonitorFixture f;
    // Type 3C answers FF in register 65, so all eight LEDs light. The other registers are answered
    // but never asked for.
    AnsweringModule module{"0A12", "3C", {{"65", "FF"}, {"A1", "FF"}, {"86", "FF"}}};
    module.answerOn(f);
    QVERIFY(f.monitor->analysis().start(QStringLiteral("0A12")));
    f.bus.clock.advance(1700);

    const QList<QByteArray> expected{"A0A120000", "40A126500", "B0A1200",  "40A126100",
                                     "40A126200", "40A126300", "40A126400"};
    QCOMPARE(sentQueries(f), expected);
    const AnalysisPanel& panel = f.monitor->analysis().panel();
    QCOMPARE(ledsOn(panel), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // No LED is marked, since none of the 86 to 97 reads happen for this type.
    QCOMPARE(ledsMarked(panel), QList<int>{});
}

void TestModuleAnalysis::answersFromAnotherModuleAreIgnored() {
    LineMonitorFixture f;
    // No AnsweringModule is used here. Answers are fed by hand at chosen moments, so the step
    // reached at each point depends on the clock alone.
    QVERIFY(f.monitor->analysis().start(QStringLiteral("0A12")));
    f.bus.clock.advance(100); // step 0, identify
    // An identify answer from 0B0B leaves the module type unset; only the one from 0A12 below sets
    // it.
    f.receive("(80B0BFF15]");
    QCOMPARE(f.bus.state.lineMonitor.TIPO_MODULO_IN_ANALISI, QString());
    f.receive("(80A12FF15]");
    QCOMPARE(f.bus.state.lineMonitor.TIPO_MODULO_IN_ANALISI, QString("15"));
    f.bus.clock.advance(100); // step 1, outputs
    f.receive("(80B0BFEFF]");
    f.bus.clock.advance(300); // step 4, status
    QCOMPARE(f.bus.state.lineMonitor.PASSO_ANALISI, 4);
    // A full status report from another address changes nothing: the bars keep their pre-report
    // state, with the value hidden and height 3300.
    f.receive("(C0B0BFFFFFFFFFFFFFFFF]");
    const AnalysisPanel& panel = f.monitor->analysis().panel();
    QCOMPARE(ledsOn(panel), QList<int>{});
    QVERIFY(!panel.bars[1].showsValue);
    QCOMPARE(panel.bars[1].heightTwips, 3300);
    // The short report from 0A12 then fills bar 1, even though it carries only one pair.
    f.receive("(C0A1210]");
    QCOMPARE(panel.bars[1].valueText, QString("10"));
}

void TestModuleAnalysis::statusReportFillsTheBars_data() {
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("heights");
    // In these rows, a '>' at the start of a pair ends the reading and the remaining bars keep the
    // reset height. A pair that is not hex gives an empty value and height 0, but reading goes on
    // with the next pair.
    const int reset = AnalysisPanel::resetBarHeightTwips;
    QTest::newRow("fifth pair begins with >")
        << QByteArray("01020304>0") << QStringList{"01", "02", "03", "04", "", "", "", ""}
        << QList<int>{13, 26, 39, 52, reset, reset, reset, reset};
    QTest::newRow("full report") << QByteArray("0001020304050607")
                                 << QStringList{"00", "01", "02", "03", "04", "05", "06", "07"}
                                 << QList<int>{0, 13, 26, 39, 52, 65, 78, 91};
    QTest::newRow("pair that is no number")
        << QByteArray("0 01020304050607") << QStringList{"", "01", "02", "03", "04", "05", "06", "07"}
        << QList<int>{0, 13, 26, 39, 52, 65, 78, 91};
}

void TestModuleAnalysis::statusReportFillsTheBars() {
    QFETCH(QByteArray, report);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, heights);
    LineMonitorFixture f;
    QVERIFY(f.monitor->analysis().start(QStringLiteral("0A12")));
    // 500 ms puts the run at the status poll, step 4, where the report is taken.
    f.bus.clock.advance(500);
    // The report is read from the raw frame, where ">" is kept.
    f.bus.transport.receive(withChecksum("(C0A12" + report + ']'));
    const AnalysisPanel& panel = f.monitor->analysis().panel();
    for (int i = 1; i <= 8; ++i) {
        QCOMPARE(panel.bars[i].valueText, values[i - 1]);
        QCOMPARE(panel.bars[i].heightTwips, heights[i - 1]);
        // This is checked for every bar of every row, so each bar sits on the same base whatever
        // its height.
        QCOMPARE(panel.bars[i].topTwips + panel.bars[i].heightTwips, AnalysisPanel::barBaseTwips);
    }
}

void TestModuleAnalysis::addressMustBeFourUpperCaseHexDigits_data() {
    QTest::addColumn<QString>("address");
    // Each row breaks a different rule: length, case, hex digits, or a quote character.
    QTest::newRow("empty") << "";
    QTest::newRow("short") << "A12";
    QTest::newRow("lower case") << "0a12";
    QTest::newRow("not hexadecimal") << "0G12";
    QTest::newRow("quote") << "0'12";
}

void TestModuleAnalysis::addressMustBeFourUpperCaseHexDigits() {
    QFETCH(QString, address);
    LineMonitorFixture f;
    QVERIFY(!f.monitor->analysis().start(address));
    // Two seconds is longer than a full run, which shows that no query is sent later either.
    f.bus.clock.advance(2000);
    QVERIFY(f.bus.transport.writes().isEmpty());
    QVERIFY(!f.bus.state.lineMonitor.ANALISI_ATTIVA);
}

void TestModuleAnalysis::startingAgainRestartsTheSequenceAndTheReset() {
    LineMonitorFixture f;
    AnsweringModule module{"0A12", "11", {{"65", "FF"}}};
    module.answerOn(f);
    ModuleAnalysis& analysis = f.monitor->analysis();
    QVERIFY(analysis.start(QStringLiteral("0A12")));
    // 250 ms is past the read of register 65, so all eight LEDs are lit when the second start
    // comes.
    f.bus.clock.advance(250);
    QCOMPARE(ledsOn(analysis.panel()).size(), 8);
    // Clearing the records leaves only the second run's writes for the counts below.
    f.bus.transport.clearRecords();

    QVERIFY(analysis.start(QStringLiteral("0A12")));
    QCOMPARE(ledsOn(analysis.panel()), QList<int>{});
    // The second start sets the step back to -1 and clears the LEDs before the clock moves again.
    QCOMPARE(f.bus.state.lineMonitor.PASSO_ANALISI, -1);
    f.bus.clock.advance(1700);
    // The restarted run sends the full fifteen queries from the identify on, so nothing of the
    // first run carries over.
    QCOMPARE(sentQueries(f).size(), 15);
    QCOMPARE(sentQueries(f).first(), QByteArray("A0A120000"));
    QVERIFY(!analysis.isRunning());
}

void TestModuleAnalysis::namesSkipDeletedRowsAndKeepLaterEntries() {
    LineMonitorFixture f;
    auto& names = f.bus.state.lineMonitor.NOMI_PUNTI_MONITOR;
    // Slots 0 and 12 are filled first so the test can see which slots the loading overwrites.
    names[0] = QStringLiteral("never written");
    names[12] = QStringLiteral("from before");
    QVERIFY(f.monitor->analysis().start(QStringLiteral("0A12")));
    f.bus.clock.advance(1700);
    const QStringList loaded{names[0], names[1], names[6],  names[7],
                             names[8], names[9], names[10], names[12]};
    // Slots 0 and 12 keep their text, slots 9 and 10 end up empty, and the trailing space in slot
    // 8 is kept as stored.
    QCOMPARE(loaded, (QStringList{"never written", "Campanello", "Esterno", "Porta", "Lampadario ", "", "",
                                  "from before"}));
}

QTEST_GUILESS_MAIN(TestModuleAnalysis)
#include "tst_module_analysis.moc"
