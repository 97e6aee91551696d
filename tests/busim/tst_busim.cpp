// The simulator's side of the wire: how it reads what the PC writes and how it answers.
#include "line_traffic.h"
#include "module_model.h"
#include "policies.h"
#include "programming_interface.h"
#include "wire_parser.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <unistd.h>

using namespace busim;

namespace {

// Feeds each byte to a fresh WireParser and collects every frame it reports. Probe detections are
// counted only when a counter is passed, so frame-only callers can omit it.
std::vector<ReceivedFrame> parse(const std::string& bytes, int* probes = nullptr) {
    WireParser parser;
    std::vector<ReceivedFrame> frames;
    parser.onFrame = [&](const ReceivedFrame& frame) { frames.push_back(frame); };
    parser.onProbe = [&] {
        if (probes) {
            ++*probes;
        }
    };
    // Going through unsigned char keeps bytes above 0x7F from arriving as negative values.
    for (const char c : bytes) {
        parser.feed(static_cast<unsigned char>(c));
    }
    return frames;
}

// What the interface sends back for the bytes written to it, read through a pipe.
std::string answersTo(ModuleModel& modules, const std::string& written, const std::string& ack = "always",
                      RegulatorModel regulators = {}) {
    // The interface's paced output is written into the pipe and read back from its other end. A
    // failed pipe returns text no test expects, so the comparison fails rather than the test
    // crashing.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return "pipe failed";
    }
    ByteLog log;
    PacedOutput output;
    // The ack name is dereferenced unchecked, so callers must pass one AckPolicy::parse accepts;
    // the probe policy is fixed to echo.
    ProgrammingInterface::Settings settings{*AckPolicy::parse(ack), *ProbePolicy::parse("echo"), 0, {}};
    ProgrammingInterface interface(modules, regulators, settings, output, log);
    for (const char c : written) {
        interface.received(static_cast<unsigned char>(c), 0);
    }
    // As long as pump returns a time for pending output, the clock jumps to it, so paced bytes
    // drain without real waiting. std::max keeps the clock from going back.
    Micros now = 0;
    while (const auto next = output.pump(now, pipeEnds[1], log)) {
        now = std::max(now, *next);
    }
    ::close(pipeEnds[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    return answer;
}

} // namespace

class TestBusSimulator : public QObject {
    Q_OBJECT
private slots:
    void readsFramesOutOfEveryWrapping();
    void findsTheProbeAcrossWrites();
    void ackPolicies();
    void modulesAnswerFromTheModel();
    void moduleFileForms();
    void regulatorTakesSetPointsAndAnswersPolls();
    void statusPollIsAnsweredWithTheInputValues();
    void trafficScriptItems_data();
    void trafficScriptItems();
    void trafficScriptErrorsNameTheLine();
};

// Two frames sit between junk ("00" before, NUL and "_" after), which needs explicit lengths
// because of the embedded NULs. One frame is bare. The fourth differs from the first only in its
// last digit and fails its checksum but is still reported. In "(12(0ABABCD00]" a new "(" restarts
// the frame, so only the later part comes out.
void TestBusSimulator::readsFramesOutOfEveryWrapping() {
    const std::string stream = std::string("00(1E600000055]\0_", 17) + std::string("(366000000AA]\0", 14) +
                               "(0ABABCD00]" + "(1E600000056]" + "(12(0ABABCD00]";
    const auto frames = parse(stream);
    QCOMPARE(frames.size(), std::size_t(5));
    QCOMPARE(frames[0].text, std::string("(1E600000055]"));
    QVERIFY(frames[0].checksumRight && frames[1].checksumRight && frames[2].checksumRight);
    QVERIFY(!frames[3].checksumRight);
    QCOMPARE(frames[4].text, std::string("(0ABABCD00]"));
    // After the opener come two checksum characters, then the command, then a four-character
    // address: in "(0ABABCD00]", index 3 is 'B' and indexes 4–7 are "ABCD".
    QCOMPARE(frames[2].command(), 'B');
    QCOMPARE(frames[2].address(), std::string("ABCD"));
    // sealFrame puts the opener and two computed characters in front of the body.
    QCOMPARE(sealFrame('[', "A00010000]"), std::string("[20A00010000]"));
}

void TestBusSimulator::findsTheProbeAcrossWrites() {
    int probes = 0;
    // The adjacent literals form one stream; the probe is found once in pieces and once after
    // garbage, giving 2. With "0124" in the middle nothing matches.
    parse("ATE0\r" "0123" "ATE1\r" "garbage ATE0\r0123ATE1\r", &probes);
    QCOMPARE(probes, 2);
    probes = 0;
    parse("ATE0\r0124ATE1\r", &probes);
    QCOMPARE(probes, 0);
}

void TestBusSimulator::ackPolicies() {
    // Each frame adds its ack delay, or "-" when no ack is sent, to one comparable string.
    const auto decisions = [](const std::string& policy, const std::vector<std::string>& frames) {
        AckPolicy ack = *AckPolicy::parse(policy);
        std::string result;
        for (const auto& frame : frames) {
            const auto delay = ack.decide(frame);
            result += delay ? std::to_string(*delay) : std::string("-");
        }
        return result;
    };
    // A frame sent again right after itself is its resend.
    const std::vector<std::string> tries{"(a]", "(a]", "(b]", "(b]", "(b]", "(a]"};
    QCOMPARE(decisions("always", tries), std::string("000000"));
    // drop-first skips a frame's first try and acks its resends; the last "(a]" follows a "(b]",
    // so it is a new frame and is dropped.
    QCOMPARE(decisions("drop-first", tries), std::string("-0-00-"));
    // drop-both acks only a third try, so only the third "(b]" gets 0.
    QCOMPARE(decisions("drop-both", tries), std::string("----0-"));
    QCOMPARE(decisions("never", tries), std::string("------"));
    QCOMPARE(decisions("late:250", {"(a]"}), std::string("250"));
    // A delay must be given and must not be negative; silent means no echo delay.
    QVERIFY(!AckPolicy::parse("late:"));
    QVERIFY(!AckPolicy::parse("sometimes"));
    QVERIFY(!ProbePolicy::parse("late:-1"));
    QVERIFY(!ProbePolicy::parse("silent")->echoDelayMs);
}

void TestBusSimulator::modulesAnswerFromTheModel() {
    ModuleModel modules;
    // add returns empty text on success and an error message otherwise.
    QCOMPARE(modules.add("0102:3c:69=12"), std::string());
    // Identify: "OK", then the module's type.
    QCOMPARE(answersTo(modules, std::string("[22A01020000]\0", 14)), std::string("OK(5B80102FF3C]"));
    // Nobody at that address: only the interface's "OK".
    QCOMPARE(answersTo(modules, sealFrame('(', "A09990000]")), std::string("OK"));
    // A register write changes what a later read answers.
    QCOMPARE(answersTo(modules, sealFrame('(', "40102693D]")), "OK" + sealFrame('(', "80102FE12]"));
    answersTo(modules, sealFrame('(', "30102697F]"));
    // After the frame at the line above, the same read answers 7F. With "never" the interface's
    // "OK" is missing, leaving only the module's reply.
    QCOMPARE(answersTo(modules, sealFrame('(', "40102693D]"), "never"), sealFrame('(', "80102FE7F]"));
    // A frame with a wrong checksum is not accepted.
    QCOMPARE(answersTo(modules, "(00A01020000]"), std::string());
    // Under the echo probe policy the middle of the probe comes back followed by CR LF.
    QCOMPARE(answersTo(modules, "ATE0\r0123ATE1\r"), std::string("0123\r\n"));
}

void TestBusSimulator::moduleFileForms() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("modules.txt").toStdString();
    // Comment lines, blank lines, blank-separated fields, several registers and the colon form are
    // all accepted.
    std::ofstream(path) << "# the test installation\n0102 3C 69=12 67=01\n\n0A0B:11\n";
    ModuleModel modules;
    QCOMPARE(modules.load(path), std::string());
    QCOMPARE(modules.modules().size(), std::size_t(2));
    QCOMPARE(*modules.readRegister("0102", "67"), std::string("01"));
    QCOMPARE(modules.find("0A0B")->type, std::string("11"));
    // Rejected in turn: no type, a non-hex address, a register without a value, and a file that
    // does not exist.
    QVERIFY(!modules.add("0102").empty());
    QVERIFY(!modules.add("01G2:3C").empty());
    QVERIFY(!modules.add("0102:3C:69").empty());
    QVERIFY(!modules.load(dir.filePath("missing.txt").toStdString()).empty());
}

void TestBusSimulator::regulatorTakesSetPointsAndAnswersPolls() {
    ModuleModel modules;
    QCOMPARE(modules.add("0A1B:19"), std::string());
    RegulatorModel regulators;
    // A lower-case address is accepted; 300 and a three-digit address are rejected.
    QCOMPARE(regulators.add("0a1b:40"), std::string());
    QVERIFY(!regulators.add("0A1B:300").empty());
    QVERIFY(!regulators.add("0A1:40").empty());
    // Two set-point frames and a poll, wrapped in the same junk as in the parser test.
    const std::string written = std::string("00") + sealFrame('(', "30A1B6501]") + std::string("\0_", 2) +
                                sealFrame('(', "30A1B137D]") + std::string("\0_", 2) + sealFrame('(', "B0A1B00]");
    const std::string answer = answersTo(modules, written, "always", regulators);
    // The poll is answered at once with the reading of the command value at the minimum (20 + 40 ×
    // 0.8 = 52): a status report, never an event frame.
    const std::string report = sealFrame('(', "C0A1B34287D2800000000]");
    QVERIFY2(answer.find(report) != std::string::npos, answer.c_str());
    // Then the command value climbs to 132 in steps of at most 40, each step reported on its own.
    const std::string steps =
        sealFrame('(', "80A1B0950]") + sealFrame('(', "80A1B0978]") + sealFrame('(', "80A1B0984]");
    QVERIFY2(answer.size() > steps.size() && answer.compare(answer.size() - steps.size(), steps.size(), steps) == 0,
             answer.c_str());
    // Each of the three frames gets its "OK" first, and the status report follows at once, ahead
    // of the steps.
    QCOMPARE(answer.substr(0, 6 + report.size()), "OKOKOK" + report);
}

void TestBusSimulator::statusPollIsAnsweredWithTheInputValues() {
    ModuleModel modules;
    QCOMPARE(modules.add("0A12:15:IN=00ff102030405060"), std::string());
    // The eight IN bytes come back upper-case in the report. Without IN all eight are zero, and
    // fewer than eight bytes are rejected.
    QCOMPARE(answersTo(modules, sealFrame('(', "B0A1200]"), "never"), sealFrame('(', "C0A1200FF102030405060]"));
    QCOMPARE(modules.add("0A13:15"), std::string());
    QCOMPARE(answersTo(modules, sealFrame('(', "B0A1300]"), "never"), sealFrame('(', "C0A130000000000000000]"));
    QVERIFY(!modules.add("0A14:15:IN=0102").empty());
}

void TestBusSimulator::trafficScriptItems_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("event") << "250 event 0A12 03 FB" << 250 << QByteArray(sealFrame('(', "80A1203FB]").c_str());
    // 7 characters plus 28 zeros make a 35-character link record.
    const std::string record = "0A12054" + std::string(28, '0');
    QTest::newRow("link record") << QString::fromStdString("0 link " + record) << 0
                                 << QByteArray(sealFrame('(', "1" + record + "]").c_str());
    QTest::newRow("status") << "10 status 0A12 01>0" << 10 << QByteArray(sealFrame('(', "C0A1201>0]").c_str());
    QTest::newRow("wrong checksum") << "20 badsum event 0A12 03 FB" << 20 << [] {
        std::string frame = sealFrame('(', "80A1203FB]");
        // The two checksum characters are replaced by the hex of their value plus one, so the
        // checksum is off by one.
        frame.replace(1, 2, hexByte(*parseHexByte(frame.substr(1, 2)) + 1));
        return QByteArray(frame.c_str());
    }();
    // The script text reads \\\xfe\x00z: a doubled backslash gives one backslash and \xfe and \x00
    // give bytes FE and NUL, so 9 bytes in all.
    QTest::newRow("noise") << "30 noise ab( ]\\\\\\xfe\\x00z" << 30 << QByteArray("ab( ]\\\xFE\0z", 9);
}

void TestBusSimulator::trafficScriptItems() {
    QFETCH(QString, line);
    QFETCH(int, ms);
    QFETCH(QByteArray, bytes);
    LineTraffic traffic;
    QCOMPARE(traffic.add(line.toStdString()), std::string());
    QCOMPARE(traffic.items().size(), std::size_t(1));
    // Script times are milliseconds and are stored in microseconds.
    QCOMPARE(traffic.items()[0].first, Micros(ms) * 1000);
    QCOMPARE(QByteArray::fromStdString(traffic.items()[0].second), bytes);
    // Noise is raw bytes with no checksum to check.
    if (!line.contains("noise")) {
        QCOMPARE(hasRightChecksum(traffic.items()[0].second), !line.contains("badsum"));
    }
}

void TestBusSimulator::trafficScriptErrorsNameTheLine() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("traffic.txt").toStdString();
    std::ofstream(path) << "# traffic\n0 event 0A12 03 FB\n\n5 event 0a12 03 FB\n";
    LineTraffic traffic;
    const std::string error = traffic.load(path);
    // Lines are counted from 1 including comment and blank lines, so the fourth line is named.
    QVERIFY2(error.find(":4: event needs") != std::string::npos, error.c_str());
    // Each bad line goes to a fresh LineTraffic, so one rejection cannot hide behind another. The
    // lines are: no time, a negative time, a short link record, a status without values, empty
    // noise, an incomplete escape, badsum with nothing after it, badsum on noise, and an unknown
    // kind.
    for (const char* bad : {"event 0A12 03 FB", "-1 event 0A12 03 FB", "0 link 0A12", "0 status 0A12", "0 noise",
                            "0 noise \\x4", "0 badsum", "0 badsum noise ab", "0 chatter 01"}) {
        QVERIFY2(!LineTraffic().add(bad).empty(), bad);
    }
}

QTEST_MAIN(TestBusSimulator)
#include "tst_busim.moc"
