/*
 * Table-driven checks for the number-reading and number-formatting routines. Each `_data` slot
 * fills rows with an input and the expected result. The slot of the same name fetches each row and
 * compares. The conversion rows also carry which routine to run, as a function pointer, so one
 * slot covers every routine of that signature.
 */
#include "common/conversions.h"
#include "common/text_number.h"

#include <QTest>

using namespace quendel;

class TestConversions : public QObject {
    Q_OBJECT
private slots:
    void numericValueOfText_data();
    void numericValueOfText();
    void conversion_data();
    void conversion();
    void sumToHex_data();
    void sumToHex();
};

// numericValue reads the leading number and stops at the first character that cannot continue it.
// Blanks are skipped even between digits, a comma ends the number, "&H" reads hexadecimal, and
// text without digits gives 0.
void TestConversions::numericValueOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "42" << 42.0;
    QTest::newRow("stops at letters") << "12abc" << 12.0;
    QTest::newRow("comma is not a point") << "1,5" << 1.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks anywhere") << " 1 2\t3" << 123.0;
    QTest::newRow("sign and point") << "-2.5" << -2.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1E2" << 100.0;
    QTest::newRow("letter e without digits") << "3e" << 3.0;
    QTest::newRow("hexadecimal") << "&H1F" << 31.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("bare hex prefix") << "&H" << 0.0;
    QTest::newRow("hex prefix without digit") << "&HZ1" << 0.0;
    // Whole numbers are read on a short path; what may follow their digits sends them the long way.
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("blank after digits") << "12 3" << 123.0;
    // D works as an exponent letter like E: "4D2" is 4 × 10² = 400, while a D with no digits after
    // it is dropped, so "45D" stays 45.
    QTest::newRow("exponent letter D") << "4D2" << 400.0;
    QTest::newRow("tenths marker D alone") << "45D" << 45.0;
    // 1234567890123457 is below 2^53, so a double holds it exactly and the comparison tests the
    // digits, not rounding.
    QTest::newRow("sixteen digits") << "1234567890123457" << 1234567890123457.0;
}

void TestConversions::numericValueOfText() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numericValue(text), value);
}

using Conversion = QString (*)(const QString&);
// Registering the pointer type lets a test column carry which routine a row runs.
Q_DECLARE_METATYPE(Conversion)

void TestConversions::conversion_data() {
    QTest::addColumn<Conversion>("convert");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, Conversion f, const QString& in, const QString& out) {
        QTest::newRow(name) << f << in << out;
    };
    // Bit text is read from the left with the first character worth 128, so "1" alone gives 128
    // and a ninth character is ignored. An all-zero input gives "00", while other results have no
    // padding.
    row("bin-dec zero", CONVERTI_BIN_DEC, "00000000", "00");
    row("bin-dec one", CONVERTI_BIN_DEC, "00000001", "1");
    row("bin-dec all", CONVERTI_BIN_DEC, "11111111", "255");
    row("bin-dec short text", CONVERTI_BIN_DEC, "1", "128");
    row("bin-dec empty", CONVERTI_BIN_DEC, "", "00");
    row("bin-dec digit two", CONVERTI_BIN_DEC, "00000002", "2");
    row("bin-dec ninth char ignored", CONVERTI_BIN_DEC, "000000011", "1");
    row("bin-hex ten", CONVERTI_BIN_HEX, "00001010", "0A");
    row("bin-hex all", CONVERTI_BIN_HEX, "11111111", "FF");
    row("bin-hex empty", CONVERTI_BIN_HEX, "", "00");
    // Each character is multiplied by its weight rather than checked as a bit: 9 × 255 = 2295 =
    // 0x8F7, which needs three hex digits.
    row("bin-hex over 255", CONVERTI_BIN_HEX, "99999999", "8F7");
    // The inverse reading gives the first character weight 1 and the eighth weight 128.
    row("bin-hex-inv first", CONVERTI_BIN_HEX_INVERSO, "10000000", "01");
    row("bin-hex-inv last", CONVERTI_BIN_HEX_INVERSO, "00000001", "80");
    row("dec-bin five", CONVERTI_DEC_BIN, "5", "00000101");
    row("dec-bin 255", CONVERTI_DEC_BIN, "255", "11111111");
    // Values above 255 give 11111110 (254), negatives and non-numbers give all zeros, and halves
    // round to even (2.5 → 2, 3.5 → 4).
    row("dec-bin 256", CONVERTI_DEC_BIN, "256", "11111110");
    row("dec-bin 1000", CONVERTI_DEC_BIN, "1000", "11111110");
    row("dec-bin negative", CONVERTI_DEC_BIN, "-1", "00000000");
    row("dec-bin half to even down", CONVERTI_DEC_BIN, "2.5", "00000010");
    row("dec-bin half to even up", CONVERTI_DEC_BIN, "3.5", "00000100");
    row("dec-bin empty", CONVERTI_DEC_BIN, "", "00000000");
    row("dec-bin letters", CONVERTI_DEC_BIN, "abc", "00000000");
    row("dec-bin beyond 16 bits", CONVERTI_DEC_BIN, "99999", "11111110");
    row("dec-hex empty", CONVERTI_DEC_HEX, "", "00");
    row("dec-hex letters", CONVERTI_DEC_HEX, "abc", "00");
    row("dec-hex ten", CONVERTI_DEC_HEX, "10", "0A");
    row("dec-hex 255", CONVERTI_DEC_HEX, "255", "FF");
    // The range test looks at the unrounded value: 255.4 is above 255 and gives "00", while 254.5
    // rounds half to even to 254 = FE.
    row("dec-hex 256", CONVERTI_DEC_HEX, "256", "00");
    row("dec-hex negative", CONVERTI_DEC_HEX, "-1", "00");
    row("dec-hex 255.4", CONVERTI_DEC_HEX, "255.4", "00");
    row("dec-hex 254.5", CONVERTI_DEC_HEX, "254.5", "FE");
    row("dec-hex 1.5", CONVERTI_DEC_HEX, "1.5", "02");
    row("dec-hex trailing letters", CONVERTI_DEC_HEX, "12abc", "0C");
    // Only 0 to 34 map to one character, 0–9 then A–Y; larger values, negatives and empty text
    // give "0", and a fraction gives empty text.
    row("base36 zero", CONVERTI_DEC_BASE36, "0", "0");
    row("base36 nine", CONVERTI_DEC_BASE36, "9", "9");
    row("base36 ten", CONVERTI_DEC_BASE36, "10", "A");
    row("base36 34", CONVERTI_DEC_BASE36, "34", "Y");
    row("base36 negative", CONVERTI_DEC_BASE36, "-1", "0");
    row("base36 35", CONVERTI_DEC_BASE36, "35", "0");
    row("base36 40", CONVERTI_DEC_BASE36, "40", "0");
    row("base36 empty", CONVERTI_DEC_BASE36, "", "0");
    row("base36 fraction", CONVERTI_DEC_BASE36, "2.5", "");
    row("zeros 000", TOGLI_ZERI_INIZIALI, "000", "0");
    row("zeros 007", TOGLI_ZERI_INIZIALI, "007", "7");
    row("zeros 042", TOGLI_ZERI_INIZIALI, "042", "42");
    row("zeros 255", TOGLI_ZERI_INIZIALI, "255", "255");
    row("zeros 0", TOGLI_ZERI_INIZIALI, "0", "");
    row("zeros 00", TOGLI_ZERI_INIZIALI, "00", "");
    row("zeros 0123", TOGLI_ZERI_INIZIALI, "0123", "12");
}

void TestConversions::conversion() {
    QFETCH(Conversion, convert);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(convert(input), expected);
}

// The offset is added to the hex base only when it lies in 0..255; otherwise the base comes back
// unchanged. FF + 255 = 0x1FE shows the result can grow to three digits. An empty base counts as 0
// and lower-case input comes back upper-case.
void TestConversions::sumToHex_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero offset") << 0 << "90" << "90";
    QTest::newRow("offset too large") << 300 << "10" << "10";
    QTest::newRow("negative offset") << -1 << "10" << "10";
    QTest::newRow("three digits") << 255 << "FF" << "1FE";
    QTest::newRow("empty base") << 5 << "" << "05";
    QTest::newRow("register index") << 4 << "10" << "14";
    QTest::newRow("lower-case base") << 1 << "0a" << "0B";
}

void TestConversions::sumToHex() {
    QFETCH(int, offset);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    // The cast matches the routine's 16-bit offset parameter; all the row values fit in it.
    QCOMPARE(SOMMA_DEC_A_HEX(static_cast<qint16>(offset), base), expected);
}

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
