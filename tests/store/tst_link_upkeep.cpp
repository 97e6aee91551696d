/*
 * Exercises the code that keeps links in step with modules. LinkUpkeep rewrites or deletes link
 * rows when a module's emergency values, point names or address change, and LinkUsage looks links
 * up by AND condition or by point name. Powerline creates a modulator's link, and ModuleChanges
 * runs module saves, replacements and deletes together with their link updates. Tests start from
 * the two SQL fixtures or from rows built with test::mainRow, secondPage and referenceValueLink,
 * run one operation on p.db and p.state, and compare whole-table snapshots from p.rows. Snapshots
 * taken before an operation show that rows outside its reach stay as they were, and that every row
 * does when the operation fails.
 */
#include "link_rows.h"
#include "store/link_upkeep.h"
#include "store/link_usage.h"
#include "store/module_changes.h"
#include "store/module_store.h"
#include "store/powerline.h"
#include "store_project.h"
#include "support/scripted_dialog_service.h"
#include "texts/interface_texts.h"

#include <QTest>

using namespace quendel;
using test::ids;
using test::linkIds;
using test::mainRow;
using test::referenceValueLink;
using test::secondPage;
using test::StoreProject;

namespace {

// The ends and names of every link row, enough to see renames.
const QString linkNames = QStringLiteral("SELECT ID, identificativoRX, nick_ricevente, identificativoTX, "
                                         "nick_trasmittente FROM associazioni ORDER BY ID");
// Every associazioni column, so a snapshot catches a change to any field.
const QString everyLinkColumn =
    QStringLiteral("SELECT ID, identificativoRX, numero_uscita, nick_ricevente, identificativoTX, numero_ingresso, "
                   "nick_trasmittente, opzione, tempo_on1, tempo_on2, modo_, on_, off_, note, tempo_off1, tempo_off2, "
                   "\"and\", minuto, ora, giorno, settimana, dato13, dato14 FROM associazioni ORDER BY ID");
// Every nick column, so a snapshot catches any change to a point row.
const QString everyNickColumn = QStringLiteral("SELECT ID, codice, campo, numero_filo, nick, note, nick_numerico, modo, "
                                               "tipologia, connesso, riserva, riserva2, riserva3 FROM nick ORDER BY ID");

// Loads the module and link fixtures that most tests share.
StoreProject fixtureProject() {
    return StoreProject({QStringLiteral("store_modules.sql"), QStringLiteral("store_links.sql")});
}

} // namespace

class TestLinkUpkeep : public QObject {
    Q_OBJECT
private slots:
    void emergencyValuesReachOnlyEmergencyLinks();
    void pointNamesReachTheModulesLinks();
    void outputsBeyondEightOnlyForModulesWithManyOutputs();
    void replacementMovesTheLinksToTheNewAddress();
    void deletingAModulesLinks_data();
    void deletingAModulesLinks();
    void andConditionWarnsOncePerLink();
    void linkedPointsByName();
    void modulatorGetsItsLinkOnce();
    void modulatorWithoutNamesAndExistingLinks();
    void moduleChangesAreWholeOrNothing();
};

// Only row 1 changes, the one on receiver 0A1B12/3 with modo 000110009. The ordinary link on the
// same receiver, the copy with the eight-character modo and the copy on 0A1B12/4 keep every
// column.
void TestLinkUpkeep::emergencyValuesReachOnlyEmergencyLinks() {
    StoreProject p({});
    RecordAssociazione emergency = mainRow(1, "0A1B12/3", "0A1B12/19");
    emergency.modo_ = "000110009";
    emergency.settimana = "10010000";
    RecordAssociazione ordinary = mainRow(3, "0A1B12/3", "0C0D0B/1");
    RecordAssociazione secondRow = emergency;
    secondRow.ID = 4;
    secondRow.nick_trasmittente = nickSecondaRiga;
    secondRow.modo_ = "01000009"; // 8 characters: no mode index
    RecordAssociazione otherOutput = emergency;
    otherOutput.ID = 5;
    otherOutput.identificativoRX = "0A1B12/4";
    test::insertLinkRows(p.db, {emergency, secondPage(2), ordinary, secondRow, otherOutput, secondPage(6)});
    // The expected snapshot is the one taken before, with only row 1 edited.
    QStringList expected = p.rows(everyLinkColumn);
    LinkUpkeep(p.db, p.state).AGGIORNA_EMERGENZA_NEI_LINK("0A1B12/3", "000000075" + QString(41, u'0'), "11");
    // Row 1's tempo_on1 takes 075, the only 075 in the fifty-character value string. The second
    // and third characters of settimana take 11, which turns 10010000 into 11110000.
    expected[0].replace("|P|0|0|000110009|", "|P|075|0|000110009|").replace("|10010000|", "|11110000|");
    QCOMPARE(p.rows(everyLinkColumn), expected);
}

// AGGIORNA_NICK_NEI_LINK_DA_FORM5 copies the names in TABELLA_PUNTI_MODULO into nick_ricevente and
// nick_trasmittente of each link end on CODICE_MODULO. Which index reaches which end depends on
// the points' wire numbers, as the next test shows.
void TestLinkUpkeep::pointNamesReachTheModulesLinks() {
    StoreProject p = fixtureProject();
    test::insertLinkRows(p.db, {mainRow(9, "0B0B11/2", "0B0B11/3"), secondPage(10)});
    // Loads the module's point table, so only the three names set below differ.
    ModuleStore(p.db, p.state).LEGGI_MODULO("0A1B12");
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    t.PUNTO_NICK[3] = "DEVIATORE";
    t.PUNTO_NICK[9] = "LUCE ISOLA ";
    t.PUNTO_NICK[11] = "SIRENA ";
    p.state.module.CODICE_MODULO = "0A1B12";
    p.state.moduleEntry.TIPO_MODULO = "12";
    LinkUpkeep(p.db, p.state).AGGIORNA_NICK_NEI_LINK_DA_FORM5();
    // Link 9, with both ends on 0B0B11, keeps its names, and so do the empty second pages; names
    // keep their trailing blanks.
    const QStringList expected{
                                    "1|0A1B12/1|LUCE ISOLA |0B0B11/1|PULSANTE SALA",
                                    "2||||",
                                    "3|0A1B12/3|SIRENA |0A1B12/19|SIRENA ",
                                    "4||||",
                                    "5|0B0B11/1|LUCE SALA |0A1B12/11|DEVIATORE",
                                    "6||||",
                                    "7|0A1B12/2|LUCE TAVOLO |0A1B12/2|PULSANTE 2",
                                    "8||||",
                                    "9|0B0B11/2|UTILIZZATORE 0B0B11/2|0B0B11/3|COMANDO 0B0B11/3",
                                    "10||||",
                                };
    QCOMPARE(p.rows(linkNames), expected);
}

// Wire numbers run 1 to 8 and then i - 8, so point 28 has wire 20, the output of link 1's receiver
// 0A1B12/20.
void TestLinkUpkeep::outputsBeyondEightOnlyForModulesWithManyOutputs() {
    StoreProject p({});
    test::insertLinkRows(p.db, {mainRow(1, "0A1B12/20", "0C0D0B/1"), secondPage(2)});
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    t.ensureRows(32);
    t.NUMERO_RIGHE_MODULO = 32;
    for (int i = 1; i <= 32; ++i) {
        t.PUNTO_NUMERO_FILO[i] = QString::number(i <= 8 ? i : i - 8);
    }
    t.PUNTO_NICK[28] = "USCITA 20 ";
    p.state.module.CODICE_MODULO = "0A1B12";
    LinkUpkeep upkeep(p.db, p.state);
    // For type 0B the receiver on output 20 keeps the name that mainRow gave it.
    p.state.moduleEntry.TIPO_MODULO = "0B";
    upkeep.AGGIORNA_NICK_NEI_LINK_DA_FORM5();
    QCOMPARE(p.rows("SELECT nick_ricevente FROM associazioni WHERE ID = 1"), QStringList{"UTILIZZATORE 0A1B12/20"});
    // Type 12 reaches output 20, so point 28's name is written.
    p.state.moduleEntry.TIPO_MODULO = "12";
    upkeep.AGGIORNA_NICK_NEI_LINK_DA_FORM5();
    QCOMPARE(p.rows("SELECT nick_ricevente FROM associazioni WHERE ID = 1"), QStringList{"USCITA 20 "});
}

// AGGIORNA_NUMEROMODULO_NEI_LINK replaces CODICE_MODULO with CODICE_SOSTITUTO at either end of a
// link. It keeps the point number after the slash and the numero_uscita and numero_ingresso
// columns.
void TestLinkUpkeep::replacementMovesTheLinksToTheNewAddress() {
    StoreProject p({});
    test::insertLinkRows(p.db, {mainRow(1, "0A1B11/12", "0A1B11/3"), secondPage(2), mainRow(3, "0A1B11/3", "0A1B12/1"),
                                secondPage(4), mainRow(5, "0A1B12/1", "0C0D0B/2"), secondPage(6)});
    p.state.module.CODICE_MODULO = "0A1B11";
    p.state.module.CODICE_SOSTITUTO = "0C0411";
    LinkUpkeep(p.db, p.state).AGGIORNA_NUMEROMODULO_NEI_LINK();
    // Row 1 has both ends on the old module, row 3 only its receiver, and row 5 neither.
    QCOMPARE(p.rows("SELECT ID, identificativoRX, numero_uscita, identificativoTX, numero_ingresso FROM associazioni "
                    "ORDER BY ID"),
             (QStringList{"1|0C0411/12|12|0C0411/3|3", "2||||", "3|0C0411/3|3|0A1B12/1|1", "4||||",
                          "5|0A1B12/1|1|0C0D0B/2|2", "6||||"}));

    // An input module of the older type replaced by its successor: the links take the new type too.
    test::insertLinkRows(p.db, {mainRow(7, "0C0D0B/2", "0B0B47/4"), secondPage(8)});
    p.state.module.CODICE_MODULO = "0B0B47";
    p.state.module.CODICE_SOSTITUTO = "0D0D14";
    LinkUpkeep(p.db, p.state).AGGIORNA_NUMEROMODULO_NEI_LINK();
    QCOMPARE(p.rows("SELECT identificativoRX, identificativoTX FROM associazioni WHERE ID = 7"),
             QStringList{"0C0D0B/2|0D0D14/4"});
}

// ELIMINA_COLLEGAMENTI_DEL_MODULO deletes each link with an end on the module together with the
// second page or second row that follows it, and every other row keeps its ID.
void TestLinkUpkeep::deletingAModulesLinks_data() {
    QTest::addColumn<QList<RecordAssociazione>>("rows");
    QTest::addColumn<QStringList>("left");
    const QString x = "0A1B12";
    // A dimmer's second row, marked by nickSecondaRiga, right after the module's main row; both
    // rows go.
    RecordAssociazione dimmerRow = mainRow(2, "0A1B12/1", "0C0D0B/129");
    dimmerRow.nick_trasmittente = nickSecondaRiga;
    QTest::newRow("each link with its second page; other links keep their IDs")
        << QList{mainRow(1, x + "/1", "0C0D0B/1"), secondPage(2), mainRow(3, "0C0D0B/1", "0B0B11/1"), secondPage(4),
                 mainRow(5, "0C0D0B/2", x + "/3"), secondPage(6)}
        << ids({3, 4});
    // Rows 1 and 2 both go, and the second page at 3 follows row 2 and goes with it.
    QTest::newRow("two rows of the module one after the other")
        << QList{mainRow(1, x + "/1", "0C0D0B/1"), mainRow(2, x + "/2", "0C0D0B/1"), secondPage(3),
                 mainRow(4, "0C0D0B/1", "0B0B11/1"), secondPage(5)}
        << ids({4, 5});
    QTest::newRow("the module's link is the last row") << QList{mainRow(1, "0C0D0B/1", "0B0B11/1"), secondPage(2),
                                                                mainRow(3, x + "/1", "0C0D0B/1")}
                                                       << ids({1, 2});
    QTest::newRow("a dimmer link with its second row") << QList{mainRow(1, x + "/1", "0C0D0B/1"), dimmerRow}
                                                       << ids({});
    // Row 2 is missing, so the second page at 3 follows no deleted row and stays.
    QTest::newRow("after a gap the next row belongs to no deleted link")
        << QList{mainRow(1, x + "/1", "0C0D0B/1"), secondPage(3)} << ids({3});
    // 0A1B1 begins like the module code but is not the code, so the link is kept.
    QTest::newRow("a code that only begins alike") << QList{mainRow(1, "0A1B1/2", "0C0D0B/1"), secondPage(2)}
                                                   << ids({1, 2});
    QTest::newRow("an empty table") << QList<RecordAssociazione>{} << ids({});

    // A reference-value link goes whole, whichever of its rows has an end on the module; of two
    // reference values of one user point only the one with an end on the module goes.
    const QList<RecordAssociazione> other = {mainRow(9, "0C0D0B/1", "0B0B11/1"), secondPage(10)};
    // Each referenceValueLink spans four consecutive IDs from its first argument, as the IDs left
    // show. The cases put the module in its first, second or third point.
    QTest::newRow("reference-value links of the module as user point and as source")
        << referenceValueLink(1, x + "/1", "0C0D0B/1", "0C0E0B/1") +
               referenceValueLink(5, "0B0B11/1", "0C0D0B/2", x + "/3") + other
        << ids({9, 10});
    QTest::newRow("the module as the command of a reference-value link")
        << referenceValueLink(1, "0B0B11/1", x + "/2", "0C0E0B/1") + other << ids({9, 10});
    QTest::newRow("the first of two reference values of one user point")
        << referenceValueLink(1, "0B0B11/1", "0C0D0B/1", x + "/3") +
               referenceValueLink(5, "0B0B11/1", "0C0D0B/2", "0C0E0B/1")
        << ids({5, 6, 7, 8});
    // Only the link that contains the module goes; the other reference value of the same user
    // point keeps its four rows.
    QTest::newRow("the second of two reference values of one user point")
        << referenceValueLink(1, "0B0B11/1", "0C0D0B/1", "0C0E0B/1") +
               referenceValueLink(5, "0B0B11/1", x + "/2", "0C0E0B/1")
        << ids({1, 2, 3, 4});
    QList<RecordAssociazione> notOwned = referenceValueLink(1, "0B0B11/1", "0C0D0B/1", x + "/3");
    // With the main row's modo changed, it no longer owns the reference row. Only rows 3 and 4 go,
    // and rows 1 and 2 stay.
    notOwned[0].modo_ = "000000001";
    QTest::newRow("a reference row that no main row owns goes with its second page alone")
        << notOwned << ids({1, 2});
}

void TestLinkUpkeep::deletingAModulesLinks() {
    QFETCH(QList<RecordAssociazione>, rows);
    StoreProject p({});
    test::insertLinkRows(p.db, rows);
    // A stale count that the delete must overwrite.
    p.state.link.NUMERO_RIGHE = 99;
    LinkUpkeep(p.db, p.state).ELIMINA_COLLEGAMENTI_DEL_MODULO("0A1B12");
    QTEST(p.rows(linkIds), "left");
    // NUMERO_RIGHE is expected to hold the row count as inserted, before the deletes, including 0
    // for the empty table.
    QCOMPARE(p.state.link.NUMERO_RIGHE, qint64(rows.size()));
}

// CERCA_SE_USATO_COME_AND sets USATO_COME_AND to SI and shows one warning for each link whose AND
// condition it finds for 0B0B11 and 3. The fixture link and the inserted link 9 give one warning
// each.
void TestLinkUpkeep::andConditionWarnsOncePerLink() {
    StoreProject p = fixtureProject();
    RecordAssociazione second = mainRow(9, "0B0B11/2", "0A1B12/1");
    second.nick_trasmittente = "PULSANTE 1";
    second.nick_ricevente = "L'INGRESSO";
    // The third character is set, which the call with 3 finds and the call with 2 does not.
    second.and_ = "00100000";
    test::insertLinkRows(p.db, {second, secondPage(10)});
    InterfaceState interface;
    interface.INDICE_TESTI = "1";
    InterfaceTexts texts(interface);
    // Italian texts, matching the expected strings and the title.
    texts.setLanguage(Language::Italian);
    test::ScriptedDialogService dialogs;
    LinkUsage usage(p.db, p.state, dialogs, texts);

    usage.CERCA_SE_USATO_COME_AND("0B0B11", 3);
    QCOMPARE(p.state.link.USATO_COME_AND, QString("SI"));
    // Each warning names the command and the output, and the texts keep their CRLF breaks and
    // double spaces.
    QCOMPARE(dialogs.shownTexts(),
             (QStringList{"IL COMANDO -->  INTERRUTTORE\r\nPER  L'USCITA -->  LUCE SALA \r\n\r\nè ESEGUITO  SOLO SE "
                          "QUESTA USCITA è ATTIVA \r\nELIMINARE O MODIFICARE PRIMA IL COLLEGAMENTO",
                          "IL COMANDO -->  PULSANTE 1\r\nPER  L'USCITA -->  L'INGRESSO\r\n\r\nè ESEGUITO  SOLO SE "
                          "QUESTA USCITA è ATTIVA \r\nELIMINARE O MODIFICARE PRIMA IL COLLEGAMENTO"}));
    QCOMPARE(dialogs.shown().first().title, QString("Attenzione"));

    // Clears the dialog record so that the next calls can be shown to open no dialog.
    dialogs.clear();
    usage.CERCA_SE_USATO_COME_AND("0B0B11", 2);
    usage.CERCA_SE_USATO_COME_AND("0C0D1F", 3);
    // No match sets N0 and opens no dialog.
    QCOMPARE(p.state.link.USATO_COME_AND, QString("N0"));
    QVERIFY(dialogs.shown().isEmpty());
}

// CERCA_IN_SE_COLLEGATO looks a link up by its command's name; on a hit it sets LINK_TROVATO to SI
// and COLLEGATO_A to the user point's name. CERCA_OUT_SE_COLLEGATO looks up by the user point's
// name and is checked here only through LINK_TROVATO.
void TestLinkUpkeep::linkedPointsByName() {
    StoreProject p = fixtureProject();
    test::ScriptedDialogService dialogs;
    InterfaceState interface;
    InterfaceTexts texts(interface);
    LinkUsage usage(p.db, p.state, dialogs, texts);
    LinkState& s = p.state.link;
    usage.CERCA_IN_SE_COLLEGATO("INTERRUTTORE");
    QCOMPARE(s.LINK_TROVATO, QString("SI"));
    QCOMPARE(s.COLLEGATO_A, QString("LUCE SALA "));
    // An empty name finds nothing, and LINK_TROVATO is cleared rather than left at SI.
    usage.CERCA_IN_SE_COLLEGATO("");
    QCOMPARE(s.LINK_TROVATO, QString(""));
    // This name finds no link, and COLLEGATO_A keeps the value from the earlier hit.
    usage.CERCA_IN_SE_COLLEGATO("L'INGRESSO");
    QCOMPARE(s.LINK_TROVATO, QString(""));
    QCOMPARE(s.COLLEGATO_A, QString("LUCE SALA "));
    usage.CERCA_OUT_SE_COLLEGATO("LUCE CUCINA ");
    QCOMPARE(s.LINK_TROVATO, QString("SI"));
    // The quote is part of the name being matched, so the OR clause finds no link.
    usage.CERCA_OUT_SE_COLLEGATO("LUCE SALA' OR '1'='1");
    QCOMPARE(s.LINK_TROVATO, QString(""));
}

// POWERLINE gives the modulator's command point the prefix (COMANDO) followed by the output's
// name, writes one link between them with its second page, and a second run changes neither table.
void TestLinkUpkeep::modulatorGetsItsLinkOnce() {
    StoreProject p = fixtureProject();
    Powerline powerline(p.db, p.state);
    powerline.POWERLINE();
    QCOMPARE(p.rows("SELECT ID, nick FROM nick WHERE ID IN (56, 57) ORDER BY ID"),
             (QStringList{"56|(COMANDO) LUCE ESTERNA ", "57|LUCE ESTERNA "}));
    // The fixture rows end at ID 8, so the new rows are 9 and 10.
    const QStringList added = p.rows(everyLinkColumn).mid(8);
    // The main row runs from output 1 to input 8 of 0C0D1F, with modo 000000001, on 251 and off 9.
    // Its second page holds only the note and dato13 000000.
    QCOMPARE(added, (QStringList{"9|0C0D1F/1|1|LUCE ESTERNA |0C0D1F/8|8|(COMANDO) LUCE ESTERNA ||0|0|000000001|251|9"
                                 "||0|0|00000000|00|00|00|00000000|000000|",
                                 "10|||||||||||||SECONDA PAGINA||||||||000000|"}));
    // The current link is left holding the second page's note.
    QCOMPARE(p.state.link.LINK_CORRENTE.LINK_NOTE, QString("SECONDA PAGINA"));
    const QStringList links = p.rows(everyLinkColumn);
    const QStringList points = p.rows(everyNickColumn);
    // The second run finds the link and the names already there.
    powerline.POWERLINE();
    QCOMPARE(p.rows(everyLinkColumn), links);
    QCOMPARE(p.rows(everyNickColumn), points);
}

void TestLinkUpkeep::modulatorWithoutNamesAndExistingLinks() {
    StoreProject p = fixtureProject();
    // With the output unnamed, the command point gets the bare prefix and the link gets an empty
    // user name.
    p.db.execute("UPDATE nick SET nick = '' WHERE ID = 57");
    Powerline(p.db, p.state).POWERLINE();
    QCOMPARE(p.rows("SELECT nick FROM nick WHERE ID = 56"), QStringList{"(COMANDO) "});
    QCOMPARE(p.rows("SELECT ID, nick_ricevente, nick_trasmittente FROM associazioni WHERE ID = 9"),
             QStringList{"9||(COMANDO) "});

    // The link exists already: nothing is added and the current link keeps the main row's values.
    const QStringList links = p.rows(everyLinkColumn);
    Powerline(p.db, p.state).GENERA_ASSOCIAZIONE_PWLINE("0C0D1F", "4", "LUCE ESTERNA ");
    QCOMPARE(p.rows(everyLinkColumn), links);
    QCOMPARE(p.state.link.ESITO_LINK, QString("ESISTE_GIA"));
    // LINK_MODO holds the main row's 000000001, read back from the existing link.
    QCOMPARE(p.state.link.LINK_CORRENTE.LINK_MODO, QString("000000001"));

    // A deleted modulator is left alone.
    StoreProject deleted = fixtureProject();
    deleted.state.module.CODICE_MODULO = "0C0D1F";
    // Deletes the modulator before POWERLINE runs.
    ModuleStore(deleted.db, deleted.state).CANCELLA_MODULO();
    const QStringList before = deleted.rows(everyNickColumn);
    Powerline(deleted.db, deleted.state).POWERLINE();
    QCOMPARE(deleted.rows(everyNickColumn), before);
    // The table still has only its eight fixture rows, so no link was added for the deleted
    // modulator.
    QCOMPARE(deleted.rows(linkIds).size(), 8);
}

// ModuleChanges runs each module operation together with its link updates. When one step fails,
// the nick table, the links and the point table are all left as they were.
void TestLinkUpkeep::moduleChangesAreWholeOrNothing() {
    StoreProject p = fixtureProject();
    ModuleChanges changes(p.db, p.state);
    ModuleStore(p.db, p.state).LEGGI_MODULO("0A1B12");
    p.state.module.CODICE_MODULO = "0A1B12";
    p.state.moduleEntry.TIPO_MODULO = "12";
    // Point 2's new name, which the save below writes to nick row 18 and to link 7's command.
    p.state.module.TABELLA_PUNTI_MODULO.PUNTO_NICK[2] = "PULSANTE D'ANGOLO";

    // A delete that fails while removing the links: neither the rows nor the links change.
    p.db.execute("CREATE TRIGGER locked BEFORE DELETE ON associazioni WHEN OLD.ID = 5 BEGIN "
                 "SELECT RAISE(ABORT, 'locked'); END");
    const QStringList points = p.rows(everyNickColumn);
    const QStringList links = p.rows(everyLinkColumn);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, changes.deleteModule());
    QCOMPARE(p.rows(everyNickColumn), points);
    QCOMPARE(p.rows(everyLinkColumn), links);
    QCOMPARE(p.state.module.CANCELLA_IN_MODIFICA, QString(""));
    // The point table is as it was too: a later save writes the live code, not the deleted one.
    QCOMPARE(p.state.module.TABELLA_PUNTI_MODULO.PUNTO_CODICE[1], QString("0A1B12"));
    p.db.execute("DROP TRIGGER locked");

    // A save that fails while renaming the links: the module keeps its old names too.
    p.db.execute("CREATE TRIGGER locked BEFORE UPDATE ON associazioni BEGIN SELECT RAISE(ABORT, 'locked'); END");
    QVERIFY_THROWS_EXCEPTION(DatabaseError, changes.saveModule());
    QCOMPARE(p.rows(everyNickColumn), points);
    p.db.execute("DROP TRIGGER locked");
    // Once the trigger is dropped, the same save goes through and writes both tables.
    changes.saveModule();
    QCOMPARE(p.rows("SELECT nick FROM nick WHERE ID = 18"), QStringList{"PULSANTE D'ANGOLO"});
    QCOMPARE(p.rows("SELECT nick_trasmittente FROM associazioni WHERE ID = 7"), QStringList{"PULSANTE D'ANGOLO"});

    // Replacement: rows and links move together.
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    // PUNTO_CODICE is indexed from 1 to NUMERO_RIGHE_MODULO, and every point gets the new code
    // before replaceModule runs.
    for (int i = 1; i <= t.NUMERO_RIGHE_MODULO; ++i) {
        t.PUNTO_CODICE[i] = "0E0E12";
    }
    p.state.module.CODICE_SOSTITUTO = "0E0E12";
    changes.replaceModule();
    // All 16 of the module's nick rows take the new code, and none keep the old one.
    QCOMPARE(p.rows("SELECT count(*) FROM nick WHERE codice = '0E0E12'"), QStringList{"16"});
    QVERIFY(p.db.query("SELECT ID FROM nick WHERE codice = '0A1B12'").isEmpty());
    QCOMPARE(p.rows("SELECT identificativoRX, identificativoTX FROM associazioni WHERE ID = 7"),
             QStringList{"0E0E12/2|0E0E12/2"});

    // The delete: rows marked, every link of the module gone with its second page.
    ModuleStore(p.db, p.state).LEGGI_MODULO("0E0E12");
    p.state.module.CODICE_MODULO = "0E0E12";
    changes.deleteModule();
    // GROUP BY returns a single row, so every nick row from 17 to 32 shares code 0E0EFF and
    // riserva K.
    QCOMPARE(p.rows("SELECT codice, riserva FROM nick WHERE ID BETWEEN 17 AND 32 GROUP BY codice, riserva"), QStringList{"0E0EFF|K"});
    // Every fixture link had an end on this module, so the table ends empty.
    QVERIFY(p.rows(linkIds).isEmpty());
    QCOMPARE(p.state.module.CANCELLA_IN_MODIFICA, QString(""));
}

QTEST_GUILESS_MAIN(TestLinkUpkeep)
#include "tst_link_upkeep.moc"
