/*
 * Tests the ModuleStore read, add, rewrite and delete of one module's nick rows, and the
 * ModuleChanges operations built on top of them. The project comes from the store_modules.sql and
 * store_links.sql fixtures. All of them share the program state: LEGGI_MODULO fills
 * p.state.module.TABELLA_PUNTI_MODULO, a test edits that 1-based point table and sets
 * CODICE_MODULO, and then a write carries the table back into nick and refreshes the emergency
 * links in associazioni. Checks compare whole rows from p.rows before and after the write.
 * Failures are forced with SQLite triggers that RAISE(ABORT); the tests expect a DatabaseError,
 * with both the database and the program state left as they were.
 */
#include "store/module_changes.h"
#include "store/module_store.h"
#include "store_project.h"

#include <QFile>
#include <QTest>

using namespace quendel;
using test::StoreProject;

namespace {

// The length that riserva2 and riserva4 are padded to when they are read as zeros.
const QString zeros50(50, u'0');
// The same for riserva3.
const QString zeros26(26, u'0');
// p.rows joins each row's columns with "|" in this order. For example,
// "65|0E0E12|1|1|L'ANGOLO|Bagno|5|INPUT|" is ID, codice, campo, numero_filo, nick, note,
// nick_numerico and tipologia, followed by an empty riserva.
const QString nickRows = QStringLiteral("SELECT ID, codice, campo, numero_filo, nick, note, nick_numerico, tipologia, "
                                        "riserva FROM nick ORDER BY ID");
// Field indexes used below: 1 codice, 5 note, 8 tipologia, 10 riserva.
const QString everyNickColumn = QStringLiteral("SELECT ID, codice, campo, numero_filo, nick, note, nick_numerico, modo, "
                                               "tipologia, connesso, riserva, riserva2, riserva3, riserva4, "
                                               "dati_aggiuntivi1 FROM nick ORDER BY ID");

StoreProject modulesProject() {
    // store_links.sql supplies the associazioni table that rewrites and deletes refresh.
    return StoreProject({QStringLiteral("store_modules.sql"), QStringLiteral("store_links.sql")});
}

} // namespace

class TestModuleStore : public QObject {
    Q_OBJECT
private slots:
    void readFillsThePointTableInIdOrder();
    void readingAnUnknownCodeLeavesThePointTable();
    void spareColumnsAreReadByTheRulesOfTheType_data();
    void spareColumnsAreReadByTheRulesOfTheType();
    void reserve3FlagsComeFromTheFirstThreeRows();
    void addAppendsRowsAfterTheLastId();
    void addToAnEmptyProjectStartsAtOne();
    void rewriteChangesOnlyTheModulesRows();
    void rewriteRefreshesTheEmergencyLinks();
    void deleteModeMarksRowsAndKeepsNames();
    void replacementMovesRowsToTheNewCode();
    void deleteMarksEveryRowOfTheModule();
    void unknownCodeIsNeitherRewrittenNorDeleted();
    void failureInTheMiddleOfAWriteLeavesTheProjectUnchanged();
    void moreTableRowsThanStoredRowsWritesNothing();
    void aRefusedChangeLeavesTheProgramState_data();
    void aRefusedChangeLeavesTheProgramState();
    void aClosedProjectStandsAloneInItsFile();
};

// The point table is 1-based and follows ID order: the module's rows 17 to 32 land in slots 1 to
// 16.
void TestModuleStore::readFillsThePointTableInIdOrder() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO("0A1B12");
    const PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    QCOMPARE(p.state.module.ESITO_MODULO, QString("MODULO_ESISTENTE"));
    QCOMPARE(t.NUMERO_RIGHE_MODULO, 16);
    QCOMPARE(t.MODULO_NICK_NUMERICO, QString("2"));
    QCOMPARE(t.PUNTO_ID[1], QString("17"));
    QCOMPARE(t.PUNTO_ID[16], QString("32"));
    QCOMPARE(t.PUNTO_NICK[1], QString("PULSANTE 1"));
    QCOMPARE(t.PUNTO_NICK[9], QString("LUCE CUCINA "));
    QCOMPARE(t.PUNTO_CAMPO[11], QString("11"));
    QCOMPARE(t.PUNTO_NUMERO_FILO[11], QString("3"));
    QCOMPARE(t.PUNTO_TIPOLOGIA[11], QString("RELE"));
    QCOMPARE(t.PUNTO_CONNESSO[11], QString(".e......"));
    QCOMPARE(t.PUNTO_RISERVA2[11], QString("000000075") + QString(41, u'0'));
    QCOMPARE(t.PUNTO_RISERVA3[1], zeros26);
    QCOMPARE(p.state.module.RISERVA3_PRIMA_ATTIVA, QString(""));
    QCOMPARE(p.state.module.RISERVA3_ALTRE_ATTIVE, QString(""));
}

void TestModuleStore::readingAnUnknownCodeLeavesThePointTable() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO("0A1B12");
    // An unknown code only sets NUOVO_MODULO; the table still holds 0A1B12's sixteen rows.
    store.LEGGI_MODULO("0F0F12");
    const PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    QCOMPARE(p.state.module.ESITO_MODULO, QString("NUOVO_MODULO"));
    QCOMPARE(t.NUMERO_RIGHE_MODULO, 16);
    QCOMPARE(t.PUNTO_NICK[1], QString("PULSANTE 1"));
    // A deleted module's rows carry another code and are never read under the live code.
    store.LEGGI_MODULO("0B0B11");
    QCOMPARE(p.state.module.TABELLA_PUNTI_MODULO.PUNTO_ID[1], QString("33"));
}

// The setup SQL damages or adds a row; the test then reads the named column of the given table
// row. The rules: a non-null riserva2 shorter than 50 is read as 50 zeros, a null one as "". A
// null riserva4 is read as 50 zeros. In row 1, riserva3 is padded to 26 zeros only when it or
// another row already has one. A display module (type 1E) keeps its raw values.
void TestModuleStore::spareColumnsAreReadByTheRulesOfTheType_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    const QString display = "INSERT INTO nick (ID, codice, campo, numero_filo, nick, note, nick_numerico, modo, "
                            "tipologia, connesso, riserva, riserva2, riserva3, riserva4) VALUES (65, '0D0D1E', '1', "
                            "'1', '', 'Display', 5, 'I', 'OUT_SERIALE', '0', '', '1234', 'CIAO', NULL)";
    QTest::newRow("short riserva2 reads as 50 zeros")
        << "UPDATE nick SET riserva2 = '1234' WHERE ID = 18" << "0A1B12" << 2 << "riserva2" << zeros50;
    QTest::newRow("empty riserva2 reads as 50 zeros")
        << "UPDATE nick SET riserva2 = '' WHERE ID = 18" << "0A1B12" << 2 << "riserva2" << zeros50;
    QTest::newRow("null riserva2 reads empty")
        << "UPDATE nick SET riserva2 = NULL WHERE ID = 18" << "0A1B12" << 2 << "riserva2" << "";
    QTest::newRow("null riserva4 reads as 50 zeros")
        << "UPDATE nick SET riserva4 = NULL WHERE ID = 18" << "0A1B12" << 2 << "riserva4" << zeros50;
    QTest::newRow("null dati_aggiuntivi1 reads empty")
        << "UPDATE nick SET dati_aggiuntivi1 = NULL WHERE ID = 18" << "0A1B12" << 2 << "dati" << "";
    QTest::newRow("one character in row 1 riserva3 reads as 26 zeros")
        << "UPDATE nick SET riserva3 = '5' WHERE ID = 17" << "0A1B12" << 1 << "riserva3" << zeros26;
    QTest::newRow("empty row 1 riserva3 is filled once another row has one")
        << "UPDATE nick SET riserva3 = NULL WHERE ID = 17" << "0A1B12" << 1 << "riserva3" << zeros26;
    QTest::newRow("row 1 riserva3 stays empty when no row has one")
        << "UPDATE nick SET riserva3 = NULL WHERE codice = '0A1B12'" << "0A1B12" << 1 << "riserva3" << "";
    QTest::newRow("display module keeps its short riserva2") << display << "0D0D1E" << 1 << "riserva2" << "1234";
    QTest::newRow("display module keeps its short riserva3") << display << "0D0D1E" << 1 << "riserva3" << "CIAO";
    QTest::newRow("display module's null riserva4 reads empty") << display << "0D0D1E" << 1 << "riserva4" << "";
}

void TestModuleStore::spareColumnsAreReadByTheRulesOfTheType() {
    QFETCH(QString, setup);
    QFETCH(QString, code);
    QFETCH(int, row);
    QFETCH(QString, column);
    StoreProject p = modulesProject();
    // Leave something of another module in the entries, to see that the read replaces it.
    p.state.module.TABELLA_PUNTI_MODULO.ensureRows(20);
    p.state.module.TABELLA_PUNTI_MODULO.PUNTO_RISERVA4[1] = "LEFT OVER";
    p.db.execute(setup);
    ModuleStore(p.db, p.state).LEGGI_MODULO(code);
    const PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    const QString value = column == "riserva2"   ? t.PUNTO_RISERVA2[row]
                          : column == "riserva3" ? t.PUNTO_RISERVA3[row]
                          : column == "riserva4" ? t.PUNTO_RISERVA4[row]
                                                 : t.PUNTO_DATI_AGGIUNTIVI[row];
    QTEST(value, "expected");
}

void TestModuleStore::reserve3FlagsComeFromTheFirstThreeRows() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    // printf('%018d', 0) gives 18 zeros, so row 1's riserva3 is 26 characters long. ID 17 is row
    // 1, and ID 19 is row 3.
    p.db.execute("UPDATE nick SET riserva3 = '00000012' || printf('%018d', 0) WHERE ID = 17");
    p.db.execute("UPDATE nick SET riserva3 = '7' WHERE ID = 19");
    store.LEGGI_MODULO("0A1B12");
    QCOMPARE(p.state.module.RISERVA3_PRIMA_ATTIVA, QString("SI"));
    QCOMPARE(p.state.module.RISERVA3_ALTRE_ATTIVE, QString("SI"));

    // A module of one row: rows 2 and 3 count as zero, whatever an earlier module left there.
    p.db.execute("INSERT INTO nick (ID, codice, campo, numero_filo, nick, note, nick_numerico, modo, tipologia, "
                 "connesso, riserva, riserva2, riserva3, riserva4) VALUES (65, 'FFF023', '1', '1', '', 'Pagina', 5, "
                 "'P', 'INPUT', '........', '', '', '', '')");
    // The one-row module comes after 0A1B12's read, whose row 3 still sits in the table; the flags
    // must not pick it up.
    store.LEGGI_MODULO("FFF023");
    QCOMPARE(p.state.module.TABELLA_PUNTI_MODULO.NUMERO_RIGHE_MODULO, 1);
    QCOMPARE(p.state.module.RISERVA3_PRIMA_ATTIVA, QString(""));
    QCOMPARE(p.state.module.RISERVA3_ALTRE_ATTIVE, QString(""));
}

// The add takes the highest existing ID, 64, and appends rows 65 to 80. It ignores PUNTO_ID, as
// the 999 in slot 1 shows, and takes nick_numerico from MODULO_NICK_NUMERICO.
void TestModuleStore::addAppendsRowsAfterTheLastId() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO("0A1B12");
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    for (int i = 1; i <= 16; ++i) {
        t.PUNTO_CODICE[i] = "0E0E12";
        t.PUNTO_NOTE[i] = "Bagno";
    }
    // Written as "07", this value is read back as 7 in the expected row of ID 71.
    t.PUNTO_NUMERO_FILO[7] = "07";
    t.PUNTO_NICK[1] = "L'ANGOLO";
    t.PUNTO_ID[1] = "999";
    t.MODULO_NICK_NUMERICO = "5";
    const QStringList before = p.rows(nickRows);
    store.AGGIUNGI_MODULO();
    const QStringList after = p.rows(nickRows);
    // The 64 existing rows are untouched; only the 16 new ones follow them.
    QCOMPARE(after.mid(0, 64), before);
    QCOMPARE(after.size(), 80);
    QCOMPARE(after.at(64), QString("65|0E0E12|1|1|L'ANGOLO|Bagno|5|INPUT|"));
    QCOMPARE(after.at(70), QString("71|0E0E12|7|7||Bagno|5|INPUT|"));
    QCOMPARE(after.at(79), QString("80|0E0E12|16|8||Bagno|5|RELE|"));
    // The point table keeps the IDs it had.
    QCOMPARE(t.PUNTO_ID[1], QString("999"));
    // The name with an apostrophe went in whole and is read back.
    store.LEGGI_MODULO("0E0E12");
    QCOMPARE(t.PUNTO_NICK[1], QString("L'ANGOLO"));
}

void TestModuleStore::addToAnEmptyProjectStartsAtOne() {
    StoreProject source = modulesProject();
    ModuleStore(source.db, source.state).LEGGI_MODULO("0A1B12");
    StoreProject p({});
    p.state.module = source.state.module;
    // With no rows in the project, IDs start at 1 and nick_numerico comes from the copied table:
    // 2.
    ModuleStore(p.db, p.state).AGGIUNGI_MODULO();
    const QStringList ids = p.rows("SELECT ID, nick_numerico FROM nick ORDER BY ID");
    QCOMPARE(ids.size(), 16);
    QCOMPARE(ids.first(), QString("1|2"));
    QCOMPARE(ids.last(), QString("16|2"));
    // Every column written is text, never NULL.
    QVERIFY(p.db.query("SELECT ID FROM nick WHERE dati_aggiuntivi1 IS NULL OR riserva IS NULL").isEmpty());
}

// A rewrite updates the module's existing rows from the table. Only the two edited names change,
// and the MODULO_NICK_NUMERICO of 99 does not reach nick_numerico.
void TestModuleStore::rewriteChangesOnlyTheModulesRows() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO("0A1B12");
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    t.PUNTO_NICK[1] = "PORTA D'INGRESSO";
    t.PUNTO_NICK[10] = "LUCE PIANO ";
    t.MODULO_NICK_NUMERICO = "99";
    p.state.module.CODICE_MODULO = "0A1B12";
    const QStringList before = p.rows(everyNickColumn);
    store.MODIFICA_MODULO();
    QStringList expected = before;
    // Index 16 is ID 17 (table row 1), and index 25 is ID 26 (table row 10).
    expected[16].replace("|PULSANTE 1|", "|PORTA D'INGRESSO|");
    expected[25].replace("|LUCE TAVOLO |", "|LUCE PIANO |");
    QCOMPARE(p.rows(everyNickColumn), expected);
}

void TestModuleStore::rewriteRefreshesTheEmergencyLinks() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO("0A1B12");
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    // Gives output row 11 an emergency value of 050. The associazioni row with ID 3 for 0A1B12/3
    // then gets tempo_on1 050.
    t.PUNTO_RISERVA2[11] = "000000050" + QString(41, u'0');
    p.state.module.CODICE_MODULO = "0A1B12";
    const QString linkRows = "SELECT ID, identificativoRX, tempo_on1, settimana FROM associazioni ORDER BY ID";
    QStringList expected = p.rows(linkRows);
    expected[2] = "3|0A1B12/3|050|01100000";
    store.MODIFICA_MODULO();
    QCOMPARE(p.rows(linkRows), expected);

    // "E": commands not allowed during the emergency.
    t.PUNTO_CONNESSO[11] = ".E......";
    // With an upper-case E in connesso, settimana changes from 01100000 to 01000000.
    store.MODIFICA_MODULO();
    QCOMPARE(p.rows(linkRows).at(2), QString("3|0A1B12/3|050|01000000"));
}

// In delete mode, the rewrite moves each row to the address followed by FF, empties note and
// tipologia, and sets riserva to K. It still writes each name from the point table, and it updates
// the table's own codes to match.
void TestModuleStore::deleteModeMarksRowsAndKeepsNames() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO("0A1B12");
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    t.PUNTO_NICK[2] = "NOME DAL MODULO";
    t.PUNTO_RISERVA2[11] = "000000030" + QString(41, u'0');
    p.state.module.CODICE_MODULO = "0A1B12";
    p.state.module.CANCELLA_IN_MODIFICA = "SI";
    const QStringList before = p.rows(nickRows);
    store.MODIFICA_MODULO();
    const QStringList after = p.rows(nickRows);
    QCOMPARE(after.mid(0, 16), before.mid(0, 16));
    QCOMPARE(after.mid(32), before.mid(32));
    QCOMPARE(after.at(16), QString("17|0A1BFF|1|1|PULSANTE 1||2||K"));
    QCOMPARE(after.at(17), QString("18|0A1BFF|2|2|NOME DAL MODULO||2||K"));
    QCOMPARE(after.at(26), QString("27|0A1BFF|11|3|EMERGENZA ||2||K"));
    QCOMPARE(t.PUNTO_CODICE[1], QString("0A1BFF"));
    QCOMPARE(t.PUNTO_CODICE[16], QString("0A1BFF"));
    // The emergency links of the module's outputs are refreshed under its own code.
    QCOMPARE(p.rows("SELECT tempo_on1 FROM associazioni WHERE ID = 3"), QStringList{"030"});
}

// Rewriting under the old code with new codes in the table moves all 16 rows to 0E0E12 and changes
// nothing else in them.
void TestModuleStore::replacementMovesRowsToTheNewCode() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO("0A1B12");
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    for (int i = 1; i <= t.NUMERO_RIGHE_MODULO; ++i) {
        t.PUNTO_CODICE[i] = "0E0E12";
    }
    p.state.module.CODICE_MODULO = "0A1B12";
    QStringList expected = p.rows(nickRows);
    for (int i = 16; i < 32; ++i) {
        expected[i].replace("|0A1B12|", "|0E0E12|");
    }
    store.MODIFICA_MODULO();
    QCOMPARE(p.rows(nickRows), expected);
}

// The delete finds the module's rows by its code, so all 16 rows of 0B0B11 (indexes 32 to 47, IDs
// 33 to 48) are marked, whatever the row count says.
void TestModuleStore::deleteMarksEveryRowOfTheModule() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    p.state.module.CODICE_MODULO = "0B0B11";
    // The row count left by another reader does not limit the delete.
    p.state.module.TABELLA_PUNTI_MODULO.NUMERO_RIGHE_MODULO = 3;
    QStringList expected = p.rows(everyNickColumn);
    for (int i = 32; i < 48; ++i) {
        QStringList fields = expected[i].split(u'|');
        fields[1] = "0B0BFF"; // codice
        fields[5] = "";       // note
        fields[8] = "";       // tipologia
        fields[10] = "K";     // riserva
        expected[i] = fields.join(u'|');
    }
    store.CANCELLA_MODULO();
    QCOMPARE(p.rows(everyNickColumn), expected);
    // The delete keeps names, including one with an apostrophe.
    QCOMPARE(p.rows("SELECT nick FROM nick WHERE ID = 34"), QStringList{"L'INGRESSO"});
}

void TestModuleStore::unknownCodeIsNeitherRewrittenNorDeleted() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO("0A1B12");
    const QStringList before = p.rows(everyNickColumn);
    // No rows carry this code, so neither write below touches the project.
    p.state.module.CODICE_MODULO = "0F0F12";
    store.MODIFICA_MODULO();
    store.CANCELLA_MODULO();
    QCOMPARE(p.rows(everyNickColumn), before);
}

// Both writes run as one unit: a failure partway through undoes the rows and links already
// written.
void TestModuleStore::failureInTheMiddleOfAWriteLeavesTheProjectUnchanged() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO("0A1B12");
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    for (int i = 1; i <= 16; ++i) {
        t.PUNTO_NICK[i] = QString("NUOVO %1").arg(i);
    }
    t.PUNTO_RISERVA2[11] = "000000050" + QString(41, u'0');
    p.state.module.CODICE_MODULO = "0A1B12";
    // The disk fills up at the row of output 4, after output 3's emergency links were refreshed.
    p.db.execute("CREATE TRIGGER full_disk BEFORE UPDATE ON nick WHEN NEW.ID = 28 BEGIN SELECT RAISE(ABORT, 'disk "
                 "full'); END");
    const QString linkRows = "SELECT ID, tempo_on1, settimana FROM associazioni ORDER BY ID";
    const QStringList nickBefore = p.rows(everyNickColumn);
    const QStringList linksBefore = p.rows(linkRows);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, store.MODIFICA_MODULO());
    QCOMPARE(p.rows(everyNickColumn), nickBefore);
    QCOMPARE(p.rows(linkRows), linksBefore);

    // The same for an add that fails at its ninth row.
    p.db.execute("CREATE TRIGGER full_disk_add BEFORE INSERT ON nick WHEN NEW.ID = 73 BEGIN SELECT RAISE(ABORT, "
                 "'disk full'); END");
    for (int i = 1; i <= 16; ++i) {
        t.PUNTO_CODICE[i] = "0E0E12";
    }
    QVERIFY_THROWS_EXCEPTION(DatabaseError, store.AGGIUNGI_MODULO());
    QCOMPARE(p.rows(everyNickColumn), nickBefore);
}

// The table claims 17 rows while the project stores 16. The rewrite throws before writing
// anything, not even the new name of row 1.
void TestModuleStore::moreTableRowsThanStoredRowsWritesNothing() {
    StoreProject p = modulesProject();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO("0A1B12");
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    t.ensureRows(17);
    t.NUMERO_RIGHE_MODULO = 17;
    t.PUNTO_NICK[1] = "CAMBIATO";
    p.state.module.CODICE_MODULO = "0A1B12";
    const QStringList before = p.rows(everyNickColumn);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, store.MODIFICA_MODULO());
    QCOMPARE(p.rows(everyNickColumn), before);
}

void TestModuleStore::aRefusedChangeLeavesTheProgramState_data() {
    QTest::addColumn<QString>("change");
    // The write the project refuses, by a rule of its own standing in for any failure on the way.
    QTest::addColumn<QString>("refused");
    // Each value is the event clause of a BEFORE trigger that aborts the write it matches.
    QTest::newRow("save, refused at its links' names") << "save" << "UPDATE ON associazioni";
    QTest::newRow("save, refused at its fifth row") << "save" << "UPDATE ON nick WHEN NEW.ID = 21";
    QTest::newRow("replacement, refused at its links") << "replace" << "UPDATE ON associazioni";
    QTest::newRow("delete, refused at its links") << "delete" << "DELETE ON associazioni";
    QTest::newRow("delete, refused at its last row") << "delete" << "UPDATE ON nick WHEN NEW.ID = 32";
    QTest::newRow("rewrite in delete mode, refused half-way") << "deleteMode" << "UPDATE ON nick WHEN NEW.ID = 28";
}

// A change of a module that the project refuses leaves the project and every word of the program
// state as they were: the point table keeps its codes, CANCELLA_IN_MODIFICA its value.
void TestModuleStore::aRefusedChangeLeavesTheProgramState() {
    QFETCH(QString, change);
    QFETCH(QString, refused);
    StoreProject p = modulesProject();
    ModuleStore(p.db, p.state).LEGGI_MODULO("0A1B12");
    PointTable& t = p.state.module.TABELLA_PUNTI_MODULO;
    p.state.module.CODICE_MODULO = "0A1B12";
    for (int i = 1; i <= 16; ++i) {
        t.PUNTO_NICK[i] = QString("NUOVO %1").arg(i);
    }
    if (change == u"replace") {
        // A replacement also needs the new code in CODICE_SOSTITUTO, besides the new codes in the
        // table.
        p.state.module.CODICE_SOSTITUTO = "0A2B12";
        for (int i = 1; i <= 16; ++i) {
            t.PUNTO_CODICE[i] = "0A2B12";
        }
    }
    if (change == u"deleteMode") {
        p.state.module.CANCELLA_IN_MODIFICA = "SI";
    }
    p.db.execute("CREATE TRIGGER refuse BEFORE " + refused + " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    const QString links = "SELECT ID, identificativoRX, nick_ricevente, identificativoTX, nick_trasmittente FROM "
                          "associazioni ORDER BY ID";
    const QStringList nickBefore = p.rows(everyNickColumn);
    const QStringList linksBefore = p.rows(links);
    // A full copy of the program state, compared with == after the failure.
    const ProgramState before = p.state;
    ModuleChanges changes(p.db, p.state);
    if (change == u"save") {
        QVERIFY_THROWS_EXCEPTION(DatabaseError, changes.saveModule());
    } else if (change == u"replace") {
        QVERIFY_THROWS_EXCEPTION(DatabaseError, changes.replaceModule());
    } else if (change == u"delete") {
        QVERIFY_THROWS_EXCEPTION(DatabaseError, changes.deleteModule());
    } else {
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ModuleStore(p.db, p.state).MODIFICA_MODULO());
    }
    QVERIFY(p.state == before);
    QCOMPARE(p.rows(everyNickColumn), nickBefore);
    QCOMPARE(p.rows(links), linksBefore);
}

// After a write the project is in WAL mode, and a -wal file sits next to it. Closing the project
// removes that file and sets the journal mode back to delete, so the file alone holds all data,
// including the 16 deleted rows.
void TestModuleStore::aClosedProjectStandsAloneInItsFile() {
    StoreProject p = modulesProject();
    const QString path = p.db.path();
    p.state.module.CODICE_MODULO = "0A1B12";
    ModuleStore(p.db, p.state).CANCELLA_MODULO();
    QVERIFY(QFile::exists(path + "-wal"));
    p.db.close();
    QVERIFY(!QFile::exists(path + "-wal"));
    ProjectDatabase reopened;
    reopened.open(path);
    QCOMPARE(reopened.query("PRAGMA journal_mode").first().text("journal_mode"), QString("delete"));
    QCOMPARE(reopened.query("SELECT count(*) AS n FROM nick WHERE codice = '0A1BFF'").first().integer("n"), qint64(16));
}

QTEST_GUILESS_MAIN(TestModuleStore)
#include "tst_module_store.moc"
