/*
 * Tests the plain helpers that turn link settings into the text fields of a link row and back.
 * These cover link times and their dato13 text, the 96-message mask spread over the fields of
 * LinkCorrente, and the test for follow-on rows. They also cover the consent pair, point
 * identifiers, and the second page a link writes after its main row. Each test feeds fixed values
 * and compares with fixed results, without a database.
 */
#include "common/state/link_state.h"
#include "store/link_current.h"
#include "store/link_encoding.h"

#include <QTest>

using namespace quendel;

class TestLinkEncoding : public QObject {
    Q_OBJECT
private slots:
    void linkTimes_data();
    void linkTimes();
    void dato13JoinsAndSplits_data();
    void dato13JoinsAndSplits();
    void messageMaskSpreadsOverTwelveChunksAndBack();
    void followOnRows_data();
    void followOnRows();
    void consentPairReplacesCharactersTwoAndThree_data();
    void consentPairReplacesCharactersTwoAndThree();
    void pointIdentifiersAndCommandRows();
    void secondPageKeepsOnlyTheSwitchOffTime();
};

void TestLinkEncoding::linkTimes_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("alto");
    QTest::addColumn<QString>("basso");
    QTest::addColumn<qint64>("value");
    // Each row gives the encoded pair for a time and the value linkTimeValue reads back from it.
    // The unit follows the type: type 25 counts tenths, so 12.5 s gives 125 and 60 s gives 600,
    // while types 12 and 26 give whole seconds.
    QTest::newRow("300 s") << 300 << 0 << "12" << "1" << "44" << qint64(300);
    QTest::newRow("12.5 s on type 25") << 12 << 5 << "25" << "0" << "125D" << qint64(125);
    QTest::newRow("60 s on type 25 counts tenths") << 60 << 0 << "25" << "2" << "88D" << qint64(600);
    QTest::newRow("409 s on type 26 counts seconds") << 409 << 0 << "26" << "1" << "153" << qint64(409);
    QTest::newRow("zero") << 0 << 0 << "12" << "0" << "0" << qint64(0);
}

void TestLinkEncoding::linkTimes() {
    QFETCH(int, seconds);
    QFETCH(int, tenths);
    QFETCH(QString, type);
    // Only seconds, tenths and type vary here; the first two arguments stay zero in every row.
    const TempoCollegamento time = encodeLinkTime(0, 0, seconds, tenths, type);
    QTEST(time.alto, "alto");
    QTEST(time.basso, "basso");
    QTEST(linkTimeValue(time.alto, time.basso), "value");
}

void TestLinkEncoding::dato13JoinsAndSplits_data() {
    QTest::addColumn<QString>("alto");
    QTest::addColumn<QString>("basso");
    QTest::addColumn<QString>("dato13");
    QTest::addColumn<QString>("altoRead");
    QTest::addColumn<QString>("bassoRead");
    // Joining pads alto to three characters and basso to at least three, so "0" and "5D" give
    // "000" + "05D". Splitting takes the first three characters as alto and the rest as basso, so
    // alto reads back padded.
    QTest::newRow("60 s") << "0" << "60" << "000060" << "000" << "060";
    QTest::newRow("12.5 s") << "0" << "125D" << "000125D" << "000" << "125D";
    QTest::newRow("0.5 s") << "0" << "5D" << "00005D" << "000" << "05D";
    QTest::newRow("60 s in tenths") << "2" << "88D" << "00288D" << "002" << "88D";
}

void TestLinkEncoding::dato13JoinsAndSplits() {
    QFETCH(QString, alto);
    QFETCH(QString, basso);
    QFETCH(QString, dato13);
    QCOMPARE(joinDato13(alto, basso), dato13);
    const TempoCollegamento split = splitDato13(dato13);
    QTEST(split.alto, "altoRead");
    QTEST(split.basso, "bassoRead");
    // An empty dato13 reads as "0" for both halves.
    const TempoCollegamento none = splitDato13("");
    QCOMPARE(none.alto, QString("0"));
    QCOMPARE(none.basso, QString("0"));
}

void TestLinkEncoding::messageMaskSpreadsOverTwelveChunksAndBack() {
    // Messages 1 and 9: character 96 (chunk 12) and character 88 (chunk 11).
    QString mask(96, u'0');
    // Message n sits at character 97 - n counted from 1, so index 96 - 1 holds message 1 and index
    // 97 - 9 - 1 holds message 9.
    mask[96 - 1] = u'1';
    mask[97 - 9 - 1] = u'1';
    LinkCorrente link;
    writeMessageMask(link, mask);
    QCOMPARE(link.LINK_SETTIMANA, QString("00000001"));
    QCOMPARE(link.LINK_GIORNO, QString("1"));
    QCOMPARE(link.LINK_AND, QString("00000000"));
    QCOMPARE(link.LINK_NUMERO_USCITA, QString("00"));
    QCOMPARE(link.LINK_ON, QString("00"));
    // readMessageMask must rebuild the same 96 characters from the fields, with numero_uscita
    // passed to it separately.
    QCOMPARE(readMessageMask(link.LINK_NUMERO_USCITA, link), mask);

    // Messages 1 and 96: message 96 is character 1, the top bit of `numero_uscita`.
    QString ends(96, u'0');
    ends[0] = u'1';
    ends[95] = u'1';
    writeMessageMask(link, ends);
    // With character 1 set, numero_uscita reads 128.
    QCOMPARE(link.LINK_NUMERO_USCITA, QString("128"));
    QCOMPARE(readMessageMask("128", link), ends);
}

void TestLinkEncoding::followOnRows_data() {
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<bool>("followOn");
    QTest::newRow("second page") << "" << "SECONDA PAGINA" << "" << true;
    QTest::newRow("empty receiver") << "" << "" << "PULSANTE" << true;
    // A row is a follow-on when it is a second page, has no receiver, or is a second row. A
    // reference row counts only when its transmitter is the bridge.
    QTest::newRow("second row") << "0A1B12/3" << "" << "SECONDA RIGA" << true;
    QTest::newRow("bridge reference") << "0A1B12/3" << "IMPOSTA IL VALORE DI RIFERIMENTO" << "TAVRO_BRIDGE" << true;
    QTest::newRow("analog reference") << "0A1B12/3" << "IMPOSTA IL VALORE DI RIFERIMENTO" << "SONDA" << false;
    QTest::newRow("main row") << "0A1B12/3" << "" << "PULSANTE" << false;
}

void TestLinkEncoding::followOnRows() {
    QFETCH(QString, rx);
    QFETCH(QString, note);
    QFETCH(QString, tx);
    QTEST(isFollowOnRow(rx, note, tx), "followOn");
}

void TestLinkEncoding::consentPairReplacesCharactersTwoAndThree_data() {
    QTest::addColumn<QString>("settimana");
    QTest::addColumn<QString>("consent");
    QTest::addColumn<QString>("result");
    QTest::newRow("allowed") << "10010000" << "11" << "11110000";
    QTest::newRow("not allowed") << "01100001" << "10" << "01000001";
    // A settimana shorter than three characters is padded first, so "1" with "11" gives "111".
    QTest::newRow("short text is padded") << "1" << "11" << "111";
}

void TestLinkEncoding::consentPairReplacesCharactersTwoAndThree() {
    QFETCH(QString, settimana);
    QFETCH(QString, consent);
    QTEST(withConsentPair(settimana, consent), "result");
}

void TestLinkEncoding::pointIdentifiersAndCommandRows() {
    // A point identifier is the module code and the number joined by a slash. Splitting an empty
    // text gives no value.
    QCOMPARE(IDENTIFICATIVO_PUNTO("0A1B12", 3), QString("0A1B12/3"));
    const auto split = splitPointIdentifier("FFFEFF/200");
    QVERIFY(split);
    QCOMPARE(split->codice, QString("FFFEFF"));
    QCOMPARE(split->numero, QString("200"));
    QVERIFY(!splitPointIdentifier(""));
    // commandPointRow maps these numbers as listed; 26 and 252 both give 0.
    QCOMPARE(commandPointRow(3), 3);
    QCOMPARE(commandPointRow(11), 3);
    QCOMPARE(commandPointRow(19), 11);
    QCOMPARE(commandPointRow(26), 0);
    QCOMPARE(commandPointRow(252), 0);
    // The two modes differ only in the fifth character, and that character decides whether the
    // link generates events.
    QVERIFY(generatesEvents("000110001"));
    QVERIFY(!generatesEvents("000100001"));
    // numericText drops leading zeros and reads an empty text as "0".
    QCOMPARE(numericText("012"), QString("12"));
    QCOMPARE(numericText(""), QString("0"));
}

void TestLinkEncoding::secondPageKeepsOnlyTheSwitchOffTime() {
    LinkCorrente link;
    link.LINK_ID_RX = "0A1B12/1";
    link.LINK_MODO = "000000001";
    link.LINK_DATO13 = "000060";
    link.LINK_NUMERICO_RICEVENTE = "4";
    // makeSecondaPagina rewrites the link in place. recordFromLink then gives an empty but
    // non-null receiver, an empty mode and dato14, the second-page note and the kept dato13.
    // LINK_NUMERICO_RICEVENTE stays as it was.
    makeSecondaPagina(link);
    const RecordAssociazione row = recordFromLink(link);
    QCOMPARE(row.identificativoRX, QString(""));
    QVERIFY(!row.identificativoRX.isNull());
    QCOMPARE(row.modo_, QString(""));
    QCOMPARE(row.note, QString("SECONDA PAGINA"));
    QCOMPARE(row.dato13, QString("000060"));
    QCOMPARE(row.dato14, QString(""));
    QCOMPARE(link.LINK_NUMERICO_RICEVENTE, QString("4"));
}

QTEST_GUILESS_MAIN(TestLinkEncoding)
#include "tst_link_encoding.moc"
