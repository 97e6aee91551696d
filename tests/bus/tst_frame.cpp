/*
 * Checks the frame helpers of the bus layer against hand-worked bytes: checksums, the fixed system
 * frames, the four wire wrappings, the frame builders and the decimal join of answer codes. Each
 * data-driven case pairs a _data method that fills named columns with a slot that QFETCHes them,
 * so every row runs as its own case. The expected checksum is (1 + the unsigned sum of every byte
 * after the first) modulo 256. It is written as two upper-case hex digits right after the opening
 * bracket, and several rows can be recomputed by hand from that rule.
 */
#include "bus/frame.h"

#include <QTest>

using namespace quendel;

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void workedChecksums_data();
    void workedChecksums();
    void storedSystemFramesCarryTheirChecksum_data();
    void storedSystemFramesCarryTheirChecksum();
    void wireWrappings_data();
    void wireWrappings();
    void builders_data();
    void builders();
    void checksumCoversEveryByteAfterTheFirst();
    void answerCodesJoinDecimalCodes();
};

void TestFrame::workedChecksums_data() {
    QTest::addColumn<QByteArray>("bare");
    QTest::addColumn<QByteArray>("checksum");
    QTest::addColumn<QByteArray>("finished");
    // Worked example for keep-alive: '6' is 54, six '0' are 288, two '5' are 106 and ']' is 93.
    // With the extra 1 that is 542, and 542 mod 256 is 30, so the checksum is 1E and it lands
    // right after the opening '('.
    QTest::newRow("keep-alive") << QByteArray("(600000055]") << QByteArray("1E") << QByteArray("(1E600000055]");
    QTest::newRow("end") << QByteArray("(6000000AA]") << QByteArray("36") << QByteArray("(366000000AA]");
    // The opening '[' is left out of the sum just like '(': 'A' 65 + seven '0' 336 + '1' 49 + ']'
    // 93 + 1 gives 544, which is 32 mod 256, hence 20.
    QTest::newRow("identify") << QByteArray("[A00010000]") << QByteArray("20") << QByteArray("[20A00010000]");
    // Here the sum is 522, which leaves 10, so the pair must be padded to 0A rather than written
    // as a single digit.
    QTest::newRow("status poll, leading zero") << QByteArray("(BABCD00]") << QByteArray("0A")
                                               << QByteArray("(0ABABCD00]");
}

void TestFrame::workedChecksums() {
    QFETCH(QByteArray, bare);
    QFETCH(QByteArray, checksum);
    QFETCH(QByteArray, finished);
    QCOMPARE(frameChecksum(bare), checksum);
    // withChecksum must yield exactly the bare frame with the two checksum characters inserted
    // after its first byte.
    QCOMPARE(withChecksum(bare), finished);
}

void TestFrame::storedSystemFramesCarryTheirChecksum_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("value");
    // Each stored system frame must equal what systemFrame builds from its value, and must already
    // hold a correct checksum.
    QTest::newRow("keep-alive") << QByteArray(SystemFrame::keepAlive) << 0x55;
    QTest::newRow("end") << QByteArray(SystemFrame::end) << 0xAA;
    QTest::newRow("opto code on") << QByteArray(SystemFrame::optoCodeOn) << 0xFC;
    QTest::newRow("opto code on, second") << QByteArray(SystemFrame::optoCodeOnFollow) << 0xFF;
    QTest::newRow("opto code off") << QByteArray(SystemFrame::optoCodeOff) << 0xFE;
}

void TestFrame::storedSystemFramesCarryTheirChecksum() {
    QFETCH(QByteArray, stored);
    QFETCH(int, value);
    QCOMPARE(systemFrame(static_cast<quint8>(value)), stored);
    QByteArray bare = stored;
    // Dropping the two characters after the first byte gives the bare frame back, so recomputing
    // its checksum must rebuild the stored frame unchanged.
    bare.remove(1, 2);
    QCOMPARE(withChecksum(bare), stored);
}

void TestFrame::wireWrappings_data() {
    QTest::addColumn<int>("wrapping");
    QTest::addColumn<QByteArray>("wire");
    const QByteArray frame("(1E600000055]");
    // The length argument keeps the embedded NUL, where a plain literal would stop at it. Full
    // adds the 00 prefix and the NUL-plus-underscore tail, and each further wrapping drops one
    // more part.
    QTest::newRow("full") << int(WireWrapping::Full) << QByteArray("00") + frame + QByteArray("\0_", 2);
    QTest::newRow("no prefix") << int(WireWrapping::NoPrefix) << frame + QByteArray("\0_", 2);
    QTest::newRow("nul only") << int(WireWrapping::NulOnly) << frame + QByteArray(1, '\0');
    QTest::newRow("bare") << int(WireWrapping::Bare) << frame;
}

void TestFrame::wireWrappings() {
    QFETCH(int, wrapping);
    QFETCH(QByteArray, wire);
    QCOMPARE(wrapFrame(SystemFrame::keepAlive, static_cast<WireWrapping>(wrapping)), wire);
}

void TestFrame::builders_data() {
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    // Most expected frames are spelled bare and given their checksum by withChecksum, so these
    // rows check the field layout rather than the checksum.
    const auto withCk = [](const char* bare) { return withChecksum(QByteArray(bare)); };
    // The two adjacent literals join into one string; a mask of 5 must come out as the padded pair
    // 05.
    QTest::newRow("register write, mask 5") << registerWriteFrame("0102", "67", 5) << withCk("(3010267" "05]");
    QTest::newRow("register write, mask 0") << registerWriteFrame("0102", "67", 0) << withCk("(301026700]");
    QTest::newRow("register write, upper-case value") << registerWriteFrame("ABCD", "65", 0xAF)
                                                      << withCk("(3ABCD65AF]");
    QTest::newRow("read request") << readRequestFrame("0102", "69", "3D") << withCk("(40102693D]");
    // Press and release differ only in the value pair after the two-digit input number: FB against
    // 09.
    QTest::newRow("input pressed") << inputEventFrame("0102", 3, inputPressed) << withCk("(8010203FB]");
    QTest::newRow("input released") << inputEventFrame("0102", 3, inputReleased) << withCk("(801020309]");
    // Without a start character the identify request opens with '[', and its bytes are spelled out
    // in full, including the checksum 20 worked out above.
    QTest::newRow("identify, scan") << identifyRequestFrame("0001") << QByteArray("[20A00010000]");
    QTest::newRow("identify, analysis") << identifyRequestFrame("0001", '(') << withCk("(A00010000]");
    // The status poll is matched against the complete frame whose 0A checksum is worked out in
    // workedChecksums.
    QTest::newRow("status poll") << statusPollFrame("ABCD") << QByteArray("(0ABABCD00]");
    QTest::newRow("input kinds") << inputKindsFrame("0102", "FF0000000000") << withCk("(20102FF0000000000]");
}

void TestFrame::builders() {
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built, expected);
    // Besides the exact match, no built frame may contain a lower-case letter; the offending frame
    // is printed as the failure message.
    for (const char c : built) {
        QVERIFY2(!(c >= 'a' && c <= 'z'), built.constData());
    }
}

void TestFrame::checksumCoversEveryByteAfterTheFirst() {
    // A 40-character link frame: the checksum covers the whole 35-character record and the "]".
    const QByteArray record("0102030405060708091011121314151617A");
    QCOMPARE(record.size(), 35);
    const QByteArray frame = linkFrame(record);
    QCOMPARE(frame.size(), 40);
    // linkFrame puts '1' before the record and ']' after it, so the expected sum starts from the
    // extra 1 plus those two bytes. The 35 record bytes plus these two, the opening byte and the
    // two checksum digits make the 40 checked above.
    unsigned sum = 1 + '1' + ']';
    for (const char c : record) {
        sum += static_cast<quint8>(c);
    }
    // The checksum sits in the two bytes after the opening one.
    QCOMPARE(frame.mid(1, 2), hexPair(static_cast<quint8>(sum % 256)));
    // Bytes above 127 count with their byte value, not as negative characters.
    QCOMPARE(frameChecksum(QByteArray("\x16\xB0\xFF")), hexPair((1 + 0xB0 + 0xFF) % 256));
    // An empty input gets no checksum and stays empty.
    QCOMPARE(withChecksum(QByteArray()), QByteArray());
}

void TestFrame::answerCodesJoinDecimalCodes() {
    QCOMPARE(answerCodes(RISPOSTA_PROGRAMMATORE), QString("7975"));
    QCOMPARE(answerCodes("0123"), QString("48495051"));
    QCOMPARE(answerCodes(QByteArray("\xFE\n", 2)), QString("25410"));
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
