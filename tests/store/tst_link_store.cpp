/*
 * Exercises how LinkStore writes and deletes link rows and how LinkReader looks links up in the
 * associazioni table. Each test starts from a fresh StoreProject, loaded either with the named SQL
 * fixtures or with rows from test::insertLinkRows. A test sets fields of p.state, mostly the
 * current link in p.state.link.LINK_CORRENTE, and calls one store or reader method. It then checks
 * the table through p.rows, which joins each row's columns with '|', or checks the state fields
 * the method fills. A link is a main row, usually followed at the next ID by a second page or
 * second row that holds its parameters, and most tests pin down which neighbouring rows a method
 * treats as part of the link.
 */
#include "link_rows.h"
#include "store/link_reader.h"
#include "store/link_store.h"
#include "store_project.h"

#include <QTest>

using namespace quendel;
using test::ids;
using test::linkIds;
using test::mainRow;
using test::secondPage;
using test::StoreProject;

namespace {

// A dimmer light-effect parameter row (RECORD_SECONDA_RIGA) after main row `mainId`.
RecordAssociazione secondRow(qint64 id, const RecordAssociazione& main, const QString& max, const QString& modo) {
    // The copy keeps every field of the main row except the ones set below.
    RecordAssociazione row = main;
    row.ID = id;
    // The output number moves up by eight, so a main row on output 1 gives 9.
    row.numero_uscita = QString::number(main.numero_uscita.toInt() + 8);
    // left(6) keeps the six-character module code and the input number moves up by 128, so a main
    // row with TX 0C0D0B/17 and input 17 gives 0C0D0B/145.
    row.identificativoTX = main.identificativoTX.left(6) + u'/' + QString::number(main.numero_ingresso.toInt() + 128);
    row.nick_trasmittente = nickSecondaRiga;
    row.opzione = QStringLiteral("+");
    // readingADimmerAndAnRgbLink reads these back as one nine-entry block of PARAMETRI_EFFETTO, in
    // this order: on_, off_, tempo_off2 without its leading zero, tempo_off1, tempo_on2,
    // tempo_on1, minuto, then SI or NO for the second and the last character of modo.
    row.on_ = max;
    row.off_ = QStringLiteral("/10");
    row.tempo_off1 = QStringLiteral("2");
    row.tempo_off2 = QStringLiteral("012");
    row.tempo_on1 = QStringLiteral("3");
    row.tempo_on2 = QStringLiteral("4");
    // With modo 01000001 the two flags read SI SI, with 00000000 they read NO NO, and with
    // 01000000 they read SI NO.
    row.modo_ = modo;
    row.minuto = QStringLiteral("50");
    return row;
}

} // namespace

// Qt Test runs each private slot as a test function, and a slot named X_data supplies the rows
// that QFETCH reads in X.
class TestLinkStore : public QObject {
    Q_OBJECT
private slots:
    void addTakesTheHighestIdPlusOne();
    void addStoresTheCurrentLinkAsItStands();
    void aRowWithoutItsPointsIsNeverWritten_data();
    void aRowWithoutItsPointsIsNeverWritten();
    void deleteTakesTheFollowOnRowOnly_data();
    void deleteTakesTheFollowOnRowOnly();
    void findByEnds();
    void readingAPairWithoutALinkKeepsTheCompanions();
    void readingAnOrdinaryLink();
    void readingADimmerAndAnRgbLink();
    void readingNeverTakesAnotherLinksRow();
    void readingAMessagesLink();
    void describeALink();
    void diagramValues();
};

// AGGIUNGI_LINK returns the new row's ID, which is the largest ID in the table plus one, so a gap
// below the largest ID is not reused.
void TestLinkStore::addTakesTheHighestIdPlusOne() {
    // With no fixtures the table has no rows, so the first ID is 1.
    StoreProject p({});
    LinkStore store(p.db, p.state);
    p.state.link.LINK_CORRENTE.LINK_ID_RX = "0A1B12/1";
    p.state.link.LINK_CORRENTE.LINK_ID_TX = "0B0B11/1";
    QCOMPARE(store.AGGIUNGI_LINK(), qint64(1));
    p.state.link.LINK_CORRENTE.LINK_NOTE = "SECONDA PAGINA";
    QCOMPARE(store.AGGIUNGI_LINK(), qint64(2));
    // Ten more adds take IDs 3 to 12.
    for (int id = 3; id <= 12; ++id) {
        store.AGGIUNGI_LINK();
    }
    // Rows 5 to 8 are gone but 12 is still the largest ID, so the next one is 13.
    p.db.execute("DELETE FROM associazioni WHERE ID BETWEEN 5 AND 8");
    QCOMPARE(store.AGGIUNGI_LINK(), qint64(13));
    // Removing 12 and 13 leaves 11 as the largest ID, so 12 is handed out again.
    p.db.execute("DELETE FROM associazioni WHERE ID >= 12");
    QCOMPARE(store.AGGIUNGI_LINK(), qint64(12));
}

// Every field of the current link goes unchanged into its own column, and since the fixture rows
// end at ID 8 the new row is 9.
void TestLinkStore::addStoresTheCurrentLinkAsItStands() {
    StoreProject p({"store_modules.sql", "store_links.sql"});
    LinkCorrente& link = p.state.link.LINK_CORRENTE;
    link.LINK_ID_RX = "0B0B11/2";
    link.LINK_NUMERO_USCITA = "2";
    link.LINK_NICK_RICEVENTE = "L'INGRESSO";
    link.LINK_ID_TX = "0A1B12/1";
    link.LINK_NUMERO_INGRESSO = "1";
    link.LINK_NICK_TRASMITTENTE = "PULSANTE 1";
    link.LINK_OPZIONE = "P";
    link.LINK_TEMPO_ON1 = "1";
    link.LINK_TEMPO_ON2 = "44";
    link.LINK_MODO = "000000011";
    link.LINK_ON = "251";
    link.LINK_OFF = "9";
    link.LINK_TEMPO_OFF1 = "0";
    link.LINK_TEMPO_OFF2 = "0";
    link.LINK_AND = "00000000";
    link.LINK_MINUTO = link.LINK_ORA = link.LINK_GIORNO = "00";
    link.LINK_SETTIMANA = "10000000";
    link.LINK_DATO13 = "000060";
    // ID_UTILIZZATORE has no column of its own; the test expects it copied into CODICE_MODULO once
    // the row is written.
    p.state.link.ID_UTILIZZATORE = "34";
    p.state.module.CODICE_MODULO = "0A1B12";
    LinkStore(p.db, p.state).AGGIUNGI_LINK();
    const QString all = "SELECT ID, identificativoRX, numero_uscita, nick_ricevente, identificativoTX, numero_ingresso, "
                        "nick_trasmittente, opzione, tempo_on1, tempo_on2, modo_, on_, off_, note, tempo_off1, "
                        "tempo_off2, \"and\", minuto, ora, giorno, settimana, dato13, dato14 FROM associazioni "
                        "WHERE ID = 9";
    // LINK_NOTE and dato14 were never set, so both columns hold empty text between the pipes.
    QCOMPARE(p.rows(all), QStringList{"9|0B0B11/2|2|L'INGRESSO|0A1B12/1|1|PULSANTE 1|P|1|44|000000011|251|9||0|0|"
                                      "00000000|00|00|00|10000000|000060|"});
    // Empty fields are stored as empty strings rather than NULL, and this is checked for every
    // row, fixture rows included.
    QVERIFY(p.db.query("SELECT ID FROM associazioni WHERE note IS NULL OR dato14 IS NULL").isEmpty());
    QCOMPARE(p.state.module.CODICE_MODULO, QString("34"));
}

// A point is a module code, a slash and a number. The display's /0 point and the web-bridge code
// FFFEFF both count as points, and the note SECONDA PAGINA lets a row with no points be written.
void TestLinkStore::aRowWithoutItsPointsIsNeverWritten_data() {
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("written");
    QTest::newRow("both points") << "0B0B11/2" << "0A1B12/1" << "" << true;
    QTest::newRow("the messages of a display") << "0A0B1E/0" << "0A1B12/1" << "" << true;
    QTest::newRow("a web-bridge channel") << "0B0B11/2" << "FFFEFF/5" << "" << true;
    QTest::newRow("a second page") << "" << "" << "SECONDA PAGINA" << true;
    // Each refused case lacks one part of the code/number form, or has only blanks around the
    // slash.
    QTest::newRow("no point at all") << "" << "" << "" << false;
    QTest::newRow("no user point") << "" << "0A1B12/1" << "" << false;
    QTest::newRow("no command point") << "0B0B11/2" << "" << "" << false;
    QTest::newRow("a user point without its module") << "/2" << "0A1B12/1" << "" << false;
    QTest::newRow("a command point without its number") << "0B0B11/2" << "0A1B12/" << "" << false;
    QTest::newRow("a command point without its slash") << "0B0B11/2" << "0A1B12" << "" << false;
    QTest::newRow("a user point of blanks") << "  /  " << "0A1B12/1" << "" << false;
}

// Whatever the current link holds, a row that no point can find is refused, and nothing is written.
void TestLinkStore::aRowWithoutItsPointsIsNeverWritten() {
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, note);
    QFETCH(bool, written);
    StoreProject p({"store_modules.sql", "store_links.sql"});
    LinkCorrente& link = p.state.link.LINK_CORRENTE;
    link.LINK_ID_RX = rx;
    link.LINK_ID_TX = tx;
    link.LINK_NOTE = note;
    link.LINK_OPZIONE = "P";
    link.LINK_MODO = "000000112";
    const QString all = "SELECT ID FROM associazioni ORDER BY ID";
    // The IDs taken before the add show later that a refused add leaves the table as it was.
    const QStringList before = p.rows(all);
    if (written) {
        LinkStore(p.db, p.state).AGGIUNGI_LINK();
        // An accepted row appears as the single new ID 9.
        QCOMPARE(p.rows(all), before + QStringList{"9"});
        return;
    }
    // A refused add must throw a DatabaseError that names the user point; reaching QFAIL means the
    // row was accepted.
    try {
        LinkStore(p.db, p.state).AGGIUNGI_LINK();
        QFAIL("a row without its points was written");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.text().contains("punto utilizzatore"), qPrintable(error.text()));
    }
    QCOMPARE(p.rows(all), before);
}

// CANCELLA_LINK deletes row ID_LINK. It also deletes the row at ID_LINK + 1, but only when that
// row is a second page or a web-bridge reference row, not another link's main row.
void TestLinkStore::deleteTakesTheFollowOnRowOnly_data() {
    QTest::addColumn<QList<RecordAssociazione>>("rows");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QStringList>("left");
    const RecordAssociazione a = mainRow(7, "0A1B12/1", "0B0B11/1");
    const RecordAssociazione b = mainRow(8, "0A1B12/2", "0B0B11/2");
    // This reference row has the web-bridge command, the reference note and option a; it is
    // deleted together with the link above it.
    RecordAssociazione reference = mainRow(8, "0A1B12/1", "FFFEFF/5");
    reference.nick_trasmittente = nickWebBridge;
    reference.note = notaValoreRiferimento;
    reference.opzione = "a";
    QTest::newRow("second page") << QList{a, secondPage(8), mainRow(9, "0A1B12/3", "0B0B11/3")} << qint64(7)
                                 << ids({9});
    QTest::newRow("another link's main row stays") << QList{a, b, secondPage(9)} << qint64(7) << ids({8, 9});
    // Row 7 is the last row, so there is no row 8 to take, and row 6 before it is kept.
    QTest::newRow("the last row alone") << QList{secondPage(6), a} << qint64(7) << ids({6});
    // Row 8 is missing, so the second page at 9 follows no deleted row and stays.
    QTest::newRow("after a gap nothing more") << QList{a, secondPage(9)} << qint64(7) << ids({9});
    QTest::newRow("a bridge reference row goes with it") << QList{a, reference, secondPage(9)} << qint64(7)
                                                         << ids({9});
    // With no row 6 nothing is deleted, not even row 7 after it.
    QTest::newRow("a missing row deletes nothing else") << QList{a, secondPage(8)} << qint64(6) << ids({7, 8});
}

void TestLinkStore::deleteTakesTheFollowOnRowOnly() {
    QFETCH(QList<RecordAssociazione>, rows);
    QFETCH(qint64, id);
    StoreProject p({});
    test::insertLinkRows(p.db, rows);
    p.state.link.ID_LINK = id;
    LinkStore(p.db, p.state).CANCELLA_LINK();
    // QTEST compares the remaining IDs with the data column named left.
    QTEST(p.rows(linkIds), "left");
}

// CERCA_LINK_E looks up the pair in LINK_ID_RX and LINK_ID_TX and sets ESITO_LINK and ID_LINK. It
// gives ESISTE_GIA with a main row's ID, IMPOSTA with a reference-value row's ID, and NUOVO with 0
// when no row matches.
void TestLinkStore::findByEnds() {
    StoreProject p({});
    RecordAssociazione reference = mainRow(3, "0A1B12/1", "0C0C0B/1");
    reference.note = notaValoreRiferimento;
    test::insertLinkRows(p.db, {mainRow(1, "0A1B12/2", "0C0C0B/1"), secondPage(2), reference, secondPage(4),
                                mainRow(5, "0A1B12/1", "O'BRIEN/1")});
    LinkReader reader(p.db, p.state);
    LinkState& s = p.state.link;
    // Returns the outcome and the ID as one string, for example ESISTE_GIA 1.
    const auto find = [&](const QString& rx, const QString& tx) {
        s.LINK_CORRENTE.LINK_ID_RX = rx;
        s.LINK_CORRENTE.LINK_ID_TX = tx;
        reader.CERCA_LINK_E();
        return s.ESITO_LINK + u' ' + QString::number(s.ID_LINK);
    };
    QCOMPARE(find("0A1B12/2", "0C0C0B/1"), QString("ESISTE_GIA 1"));
    // Only the reference row 3 has these two ends, so the outcome is IMPOSTA.
    QCOMPARE(find("0A1B12/1", "0C0C0B/1"), QString("IMPOSTA 3"));
    QCOMPARE(find("0A1B12/3", "0C0C0B/1"), QString("NUOVO 0"));
    // A quote in a point is matched as plain text: O'BRIEN/1 is found, and the quoted OR clause
    // matches no row at all.
    QCOMPARE(find("0A1B12/1", "O'BRIEN/1"), QString("ESISTE_GIA 5"));
    QCOMPARE(find("0A1B12/1", "' OR '1'='1"), QString("NUOVO 0"));
}

// When the pair has no link, LEGGI_ASSOCIAZIONE reports NUOVO, resets ID_LINK to 0 and gives the
// main-row fields blank defaults. The message mask, the effect parameters, the note and the
// channel events keep what they held.
void TestLinkStore::readingAPairWithoutALinkKeepsTheCompanions() {
    StoreProject p({"store_modules.sql", "store_links.sql"});
    LinkState& s = p.state.link;
    s.LINK_CORRENTE.LINK_ID_RX = "0A1B12/8";
    s.LINK_CORRENTE.LINK_ID_TX = "0B0B11/1";
    s.LINK_CORRENTE.MASCHERA_MESSAGGI = "MASCHERA";
    s.LINK_CORRENTE.PARAMETRI_EFFETTO[0] = "200";
    s.LINK_CORRENTE.LINK_NOTE = "NOTA";
    s.EVENTI_CANALE_ROSSO = "EVENTI";
    // A stale ID that the miss must reset.
    s.ID_LINK = 5;
    LinkReader(p.db, p.state).LEGGI_ASSOCIAZIONE();
    QCOMPARE(s.ESITO_ASSOCIAZIONE, QString("NUOVO"));
    QCOMPARE(s.ID_LINK, qint64(0));
    QCOMPARE(s.LINK_CORRENTE.LINK_OPZIONE, QString(" "));
    QCOMPARE(s.LINK_CORRENTE.LINK_MODO, QString("000000000"));
    QCOMPARE(s.LINK_CORRENTE.TEMPO_SPEGNIMENTO_ALTO, QString("000"));
    QCOMPARE(s.LINK_CORRENTE.LINK_SETTIMANA, QString("00000000"));
    QCOMPARE(s.LINK_CORRENTE.MASCHERA_MESSAGGI, QString("MASCHERA"));
    QCOMPARE(s.LINK_CORRENTE.PARAMETRI_EFFETTO[0], QString("200"));
    QCOMPARE(s.LINK_CORRENTE.LINK_NOTE, QString("NOTA"));
    QCOMPARE(s.EVENTI_CANALE_ROSSO, QString("EVENTI"));
}

void TestLinkStore::readingAnOrdinaryLink() {
    StoreProject p({});
    RecordAssociazione link = mainRow(1, "0A1B12/3", "0C0D0B/2");
    link.tempo_on1 = "012";
    link.tempo_on2 = "125D";
    link.tempo_off1 = "";
    link.dato13 = "000125D";
    link.modo_ = "000110001";
    test::insertLinkRows(p.db, {link, secondPage(2)});
    LinkState& s = p.state.link;
    s.LINK_CORRENTE.LINK_ID_RX = "0A1B12/3";
    s.LINK_CORRENTE.LINK_ID_TX = "0C0D0B/2";
    LinkReader(p.db, p.state).LEGGI_ASSOCIAZIONE();
    const LinkCorrente& c = s.LINK_CORRENTE;
    QCOMPARE(s.ESITO_ASSOCIAZIONE, QString("ESISTE_GIA"));
    QCOMPARE(s.ID_LINK, qint64(1));
    // Leading zeros are dropped (012 becomes 12), 125D is kept as it is, and an empty time reads
    // as 0.
    QCOMPARE(c.LINK_TEMPO_ON1, QString("12"));
    QCOMPARE(c.LINK_TEMPO_ON2, QString("125D"));
    QCOMPARE(c.LINK_TEMPO_OFF1, QString("0"));
    // dato13 is split: its first three characters 000 go to TEMPO_SPEGNIMENTO_ALTO and the rest,
    // 125D, goes to TEMPO_SPEGNIMENTO_BASSO.
    QCOMPARE(c.TEMPO_SPEGNIMENTO_ALTO, QString("000"));
    QCOMPARE(c.TEMPO_SPEGNIMENTO_BASSO, QString("125D"));
    QCOMPARE(s.ON_PRECEDENTE, QString("251"));
    QCOMPARE(s.OFF_PRECEDENTE, QString("9"));
    // The second page is the parameter row of an ordinary link: its empty fields give "" and "0".
    QCOMPARE(c.PARAMETRI_EFFETTO.mid(0, 9), (QStringList{"", "", "0", "0", "0", "0", "", "NO", "NO"}));
    // modo 000110001 sets the red channel's events to EVENTI even for an ordinary link, as it does
    // for the red and blue links of the RGB test.
    QCOMPARE(s.EVENTI_CANALE_ROSSO, QString("EVENTI"));
}

// For an RGB user, reading from the red pair alone also fills the green and blue links. Each
// link's second row fills its own nine entries of PARAMETRI_EFFETTO: red from 0, green from 9 and
// blue from 18.
void TestLinkStore::readingADimmerAndAnRgbLink() {
    StoreProject p({});
    RecordAssociazione red = mainRow(41, "0A1B25/1", "0C0D0B/17");
    red.modo_ = "000110001";
    RecordAssociazione green = mainRow(43, "0A1B25/2", "0C0D0B/18");
    green.modo_ = "000000001";
    RecordAssociazione blue = mainRow(45, "0A1B25/3", "0C0D0B/19");
    blue.modo_ = "000110001";
    // Each main row is followed at the next ID by its second row, with a different maximum and
    // mode for each channel.
    test::insertLinkRows(p.db, {red, secondRow(42, red, "200", "01000001"), green, secondRow(44, green, "/50", "00000000"),
                                blue, secondRow(46, blue, "100", "01000000")});
    LinkState& s = p.state.link;
    s.LINK_CORRENTE.LINK_ID_RX = "0A1B25/1";
    s.LINK_CORRENTE.LINK_ID_TX = "0C0D0B/17";
    s.TIPO_UTILIZZATORE = "RGB";
    LinkReader reader(p.db, p.state);
    reader.LEGGI_ASSOCIAZIONE();
    const QStringList& e = s.LINK_CORRENTE.PARAMETRI_EFFETTO;
    QCOMPARE(e.mid(0, 9), (QStringList{"200", "/10", "12", "2", "4", "3", "50", "SI", "SI"}));
    QCOMPARE(e.mid(9, 9), (QStringList{"/50", "/10", "12", "2", "4", "3", "50", "NO", "NO"}));
    QCOMPARE(e.mid(18, 9), (QStringList{"100", "/10", "12", "2", "4", "3", "50", "SI", "NO"}));
    QCOMPARE(s.EVENTI_CANALE_ROSSO, QString("EVENTI"));
    // Green's modo 000000001 leaves its events empty, unlike the 000110001 of red and blue.
    QCOMPARE(s.EVENTI_CANALE_VERDE, QString(""));
    QCOMPARE(s.EVENTI_CANALE_BLU, QString("EVENTI"));

    // Without row 46 the blue values stay as they were.
    p.db.execute("DELETE FROM associazioni WHERE ID = 46");
    // Marks the blue block so that a read which skips it leaves the mark in place.
    s.LINK_CORRENTE.PARAMETRI_EFFETTO[18] = "PRIMA";
    reader.LEGGI_ASSOCIAZIONE();
    QCOMPARE(e.at(18), QString("PRIMA"));
    // Green still has its second row, so it is read as before.
    QCOMPARE(e.at(9), QString("/50"));

    // A dimmer reads only its own channel.
    s.TIPO_UTILIZZATORE = "DIMMER";
    // Marks the green block; as a dimmer, only the block from 0 is refreshed.
    s.LINK_CORRENTE.PARAMETRI_EFFETTO[9] = "PRIMA";
    reader.LEGGI_ASSOCIAZIONE();
    QCOMPARE(e.at(0), QString("200"));
    QCOMPARE(e.at(9), QString("PRIMA"));
}

// The row after link 1 is another link's main row, so LEGGI_ASSOCIAZIONE finds the link but takes
// none of that row's values as parameters.
void TestLinkStore::readingNeverTakesAnotherLinksRow() {
    StoreProject p({});
    // Row 2 of the first link is gone: row 2 is now another link's main row.
    RecordAssociazione other = mainRow(2, "0A1B12/2", "0C0D0B/2");
    other.on_ = "100";
    test::insertLinkRows(p.db, {mainRow(1, "0A1B12/1", "0C0D0B/1"), other, secondPage(3)});
    LinkState& s = p.state.link;
    s.LINK_CORRENTE.LINK_ID_RX = "0A1B12/1";
    s.LINK_CORRENTE.LINK_ID_TX = "0C0D0B/1";
    // A marker that would be overwritten if row 2 were read as parameters.
    s.LINK_CORRENTE.PARAMETRI_EFFETTO[0] = "PRIMA";
    LinkReader reader(p.db, p.state);
    reader.LEGGI_ASSOCIAZIONE();
    QCOMPARE(s.ESITO_ASSOCIAZIONE, QString("ESISTE_GIA"));
    QCOMPARE(s.LINK_CORRENTE.PARAMETRI_EFFETTO[0], QString("PRIMA"));

    // The description finds no second page of its own either, as for a link that is the last row.
    p.state.interface.LIVELLO_PROGRAMMAZIONE = 3;
    s.DESCRIZIONE_LINK = "PRIMA";
    // Link 1 exists, yet with no second page of its own the lookup reports NUOVO and leaves the
    // description untouched.
    reader.CERCA_LINK_PER_ID(1);
    QCOMPARE(s.ESITO_LINK, QString("NUOVO"));
    QCOMPARE(s.DESCRIZIONE_LINK, QString("PRIMA"));
    // Row 3 is a second page with nothing after it, and it also gives NUOVO.
    reader.CERCA_LINK_PER_ID(3);
    QCOMPARE(s.ESITO_LINK, QString("NUOVO"));
}

// A display's messages link (receiver output 0, numero_uscita 128) makes the read build
// MASCHERA_MESSAGGI.
void TestLinkStore::readingAMessagesLink() {
    StoreProject p({});
    RecordAssociazione link = mainRow(1, "0A1B1E/0", "0C0D0B/1");
    link.numero_uscita = "128";
    link.tempo_on1 = link.tempo_on2 = link.tempo_off1 = link.tempo_off2 = "00";
    link.on_ = link.off_ = link.minuto = link.ora = link.giorno = "00";
    link.settimana = "00000001";
    test::insertLinkRows(p.db, {link, secondPage(2)});
    p.state.link.LINK_CORRENTE.LINK_ID_RX = "0A1B1E/0";
    p.state.link.LINK_CORRENTE.LINK_ID_TX = "0C0D0B/1";
    LinkReader(p.db, p.state).LEGGI_ASSOCIAZIONE();
    // The expected mask is 96 characters long, with only the first and the last set.
    QCOMPARE(p.state.link.LINK_CORRENTE.MASCHERA_MESSAGGI, "1" + QString(94, u'0') + "1");
}

// CERCA_LINK_PER_ID builds DESCRIZIONE_LINK as lines joined by CRLF, and the number of lines
// depends on the link.
void TestLinkStore::describeALink() {
    StoreProject p({});
    RecordAssociazione link = mainRow(1, "0A1B12/3", "0C0D0B/2");
    link.nick_trasmittente = "PULSANTE";
    link.nick_ricevente = "LUCE";
    link.tempo_on1 = "1";
    link.tempo_on2 = "44";
    link.modo_ = "000000011";
    link.settimana = "10000000";
    // A copy that differs only in numero_uscita 12; its RX still reads 0A1B12/3.
    RecordAssociazione high = link;
    high.ID = 3;
    high.numero_uscita = "12";
    // A copy whose receiver name is a message.
    RecordAssociazione messages = link;
    messages.ID = 5;
    messages.nick_ricevente = "MESSAGGIO 1";
    // The second argument of secondPage, here 000060, is what the first description shows as
    // T.RIT.SPEGNIMENTO=60.
    test::insertLinkRows(p.db, {link, secondPage(2, "000060"), high, secondPage(4, "000060"), messages, secondPage(6)});
    LinkState& s = p.state.link;
    LinkReader reader(p.db, p.state);

    p.state.interface.LIVELLO_PROGRAMMAZIONE = 2;
    reader.CERCA_LINK_PER_ID(1);
    QCOMPARE(s.ESITO_LINK, QString("ESISTE_GIA"));
    // The lines, in order: the ends as TX ---> RX, the names, the times, Modo with the first eight
    // characters of modo_ 000000011, a further text line, the on and off values, and a Lampeggio
    // line.
    QCOMPARE(s.DESCRIZIONE_LINK.split("\r\n"),
             (QStringList{"0C0D0B/2  --->   0A1B12/3", "PULSANTE   --->   LUCE",
                          "T.ON=300      T.RIT.ACCENSIONE=0       T.RIT.SPEGNIMENTO=60", "Modo=00000001",
                          "PASSO PASSO  ", "Valore on=251 Valore off=9", "Lampeggio ON"}));

    reader.CERCA_LINK_PER_ID(3);
    // On output 12 the times line and the line after Modo are empty; the other lines match row 1.
    QCOMPARE(s.DESCRIZIONE_LINK.split("\r\n"),
             (QStringList{"0C0D0B/2  --->   0A1B12/3", "PULSANTE   --->   LUCE", "", "Modo=00000001", "",
                          "Valore on=251 Valore off=9", "Lampeggio ON"}));

    reader.CERCA_LINK_PER_ID(5);
    // A message receiver's description stops after the Modo line, and its third line is empty.
    QCOMPARE(s.DESCRIZIONE_LINK, QString("0C0D0B/2  --->   0A1B12/3\r\nPULSANTE   --->   MESSAGGIO 1\r\n\r\nModo=00000001"));

    // SMART level: the link exists, the description stays.
    p.state.interface.LIVELLO_PROGRAMMAZIONE = 1;
    // At level 1 only the outcome is set, so the description still holds the message link's text
    // from the previous call.
    reader.CERCA_LINK_PER_ID(3);
    QCOMPARE(s.ESITO_LINK, QString("ESISTE_GIA"));
    QVERIFY(s.DESCRIZIONE_LINK.contains("MESSAGGIO 1"));
    // With no row 99 the outcome is NUOVO at this level too.
    reader.CERCA_LINK_PER_ID(99);
    QCOMPARE(s.ESITO_LINK, QString("NUOVO"));
}

// DATI_DEL_LINK fills the ANALISI_ fields from a link and its second page, and ESITO_LINK stays
// empty when the row exists.
void TestLinkStore::diagramValues() {
    StoreProject p({});
    RecordAssociazione link = mainRow(1, "0A1B12/3", "0C0D0B/2");
    link.tempo_on1 = "1";
    link.tempo_on2 = "44";
    link.tempo_off2 = "5";
    // and_ comes back unchanged as ANALISI_CONDIZIONE_AND.
    link.and_ = "00100000";
    test::insertLinkRows(p.db, {link, secondPage(2, "001004")});
    LinkState& s = p.state.link;
    LinkReader(p.db, p.state).DATI_DEL_LINK(1);
    QCOMPARE(s.ESITO_LINK, QString(""));
    QCOMPARE(s.ANALISI_TEMPO_ON, QString("300"));
    // tempo_off2 5 comes back unchanged as ANALISI_TEMPO_OFF.
    QCOMPARE(s.ANALISI_TEMPO_OFF, QString("5"));
    QCOMPARE(s.ANALISI_TEMPO_SPEGNIMENTO, QString("260"));
    QCOMPARE(s.MODO_LINK_ANALIZZATO, QString("00000000"));
    QCOMPARE(s.ANALISI_CONDIZIONE_AND, QString("00100000"));
    QCOMPARE(s.ANALISI_VALORE_ON, QString("251"));
    QCOMPARE(s.ANALISI_VALORE_OFF, QString("9"));
    // A fresh reader on the same state, asked for an ID that does not exist.
    LinkReader(p.db, p.state).DATI_DEL_LINK(7);
    QCOMPARE(s.ESITO_LINK, QString("NUOVO"));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication with no GUI, and the moc include
// supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLinkStore)
#include "tst_link_store.moc"
