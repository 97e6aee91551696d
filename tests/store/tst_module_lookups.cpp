/*
 * Exercises the module lookups against a project built from the store_modules.sql fixture, one
 * fresh project per test. Every lookup writes its answer into the shared program state, either
 * p.state.modules or p.state.module, rather than returning it, so each test calls one method and
 * then compares those fields. Some tests first move a module from live to deleted, through
 * ModuleStore::CANCELLA_MODULO or plain SQL, and check that the lookups follow the change. The
 * listing tests always call ELENCO_MODULI before ELENCO_PUNTI on the same lookups object.
 */
#include "store/module_lookups.h"
#include "store/module_store.h"
#include "store_project.h"
#include "texts/interface_texts.h"

#include <QTest>

using namespace quendel;
using test::StoreProject;

namespace {

// Builds a new project from the fixture on each call, so a module one test deletes is still live
// in the next test.
StoreProject modulesProject() {
    return StoreProject({QStringLiteral("store_modules.sql")});
}

// Provides interface texts switched to Italian, so the prompts can be compared with Italian
// strings.
struct ItalianTexts {
    // The language is set once state exists, because texts holds a reference to state.
    ItalianTexts() {
        state.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
    }
    // state is declared before texts on purpose: members are initialised in declaration order, and
    // texts is built from state.
    InterfaceState state;
    InterfaceTexts texts{state};
};

// Turns picker entries into "text #KEY" lines with the key in upper-case hex. For example, key
// 0x10A1B12 gives "#10A1B12" and a group header with key 0 gives "#0".
QStringList entryTexts(const PickerEntries& entries) {
    QStringList lines;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        lines.append(entries.text(i) + QStringLiteral(" #") + QString::number(entries.key(i), 16).toUpper());
    }
    return lines;
}

} // namespace

class TestModuleLookups : public QObject {
    Q_OBJECT
private slots:
    void pointAtAnAddressIsFoundOnlyWhileLive();
    void addressTestSeesTheLiveModuleBehindADeletedOne();
    void addressTestOfAFreeAddressKeepsThePointTable();
    void rowById();
    void highestModuleNumberCountsDeletedModules();
    void moduleListAndPickers();
    void moduleListOfAnEmptyProject();
    void listingTwiceListsEverythingOnce();
    void sameNameSearch_data();
    void sameNameSearch();
    void sameNameSearchSeesALiveRowWhoseReserveBeginsWithK();
    void duplicateBoxes();
};

void TestModuleLookups::pointAtAnAddressIsFoundOnlyWhileLive() {
    StoreProject p = modulesProject();
    ModuleLookups lookups(p.db, p.state);
    // A stale value, so the check below proves the lookup overwrote it.
    p.state.modules.CODICE_TROVATO = "PRIMA";
    // Looks up address 0A1B, point 9, which in the fixture is the light named "LUCE CUCINA " (with
    // its trailing blank) on module 0A1B12.
    lookups.LEGGI_INFORMAZIONE("0A1B", "9");
    QCOMPARE(p.state.modules.NICK_TROVATO, QString("LUCE CUCINA "));
    QCOMPARE(p.state.modules.CODICE_TROVATO, QString("0A1B12"));
    QCOMPARE(p.state.module.ESITO_MODULO, QString("MODULO_ESISTENTE"));

    // The deleted module at 0B0B is skipped, the live one found.
    lookups.LEGGI_INFORMAZIONE("0B0B", "1");
    QCOMPARE(p.state.modules.NICK_TROVATO, QString("PULSANTE SALA"));
    QCOMPARE(p.state.modules.CODICE_TROVATO, QString("0B0B11"));

    // Deletes 0A1B12, so the next lookup at its address has no live row to find.
    p.state.module.CODICE_MODULO = "0A1B12";
    ModuleStore(p.db, p.state).CANCELLA_MODULO();
    lookups.LEGGI_INFORMAZIONE("0A1B", "9");
    QCOMPARE(p.state.modules.NICK_TROVATO, QString(""));
    // A miss clears the name but leaves CODICE_TROVATO at what the previous successful lookup,
    // 0B0B11, wrote.
    QCOMPARE(p.state.modules.CODICE_TROVATO, QString("0B0B11"));
    QCOMPARE(p.state.module.ESITO_MODULO, QString("NUOVO_MODULO"));

    // A typed address never widens the search.
    lookups.LEGGI_INFORMAZIONE("%", "1");
    // "%" is a LIKE wildcard in SQL, yet it finds nothing here; it is not matched as a pattern
    // against every address.
    QCOMPARE(p.state.module.ESITO_MODULO, QString("NUOVO_MODULO"));
}

// VERIFICA_MODULO takes the code by reference and cuts it to its four-character address. It
// reports whether a live module sits there and fills the point table with every row at that
// address, deleted or not.
void TestModuleLookups::addressTestSeesTheLiveModuleBehindADeletedOne() {
    StoreProject p = modulesProject();
    ModuleLookups lookups(p.db, p.state);
    QString code = "0B0B12";
    lookups.VERIFICA_MODULO(code);
    // "0B0B12" becomes "0B0B": only the address part is compared, never the type.
    QCOMPARE(code, QString("0B0B"));
    QCOMPARE(p.state.module.ESITO_MODULO, QString("MODULO_ESISTENTE"));
    // 16 deleted rows and 16 live rows have the address.
    QCOMPARE(p.state.module.TABELLA_PUNTI_MODULO.NUMERO_RIGHE_MODULO, 32);
    // The lowest-ID row is the deleted one; the live module's code is reported, so a module of
    // another type at the same address is still refused.
    QCOMPARE(p.state.module.TABELLA_PUNTI_MODULO.PUNTO_CODICE[1], QString("0B0B11"));

    // Only deleted rows: their code, with type "FF", says the address is free to reuse.
    p.state.module.CODICE_MODULO = "0B0B11";
    // Deletes the live 0B0B11, leaving only deleted rows at address 0B0B.
    ModuleStore(p.db, p.state).CANCELLA_MODULO();
    lookups.VERIFICA_MODULO(code);
    QCOMPARE(p.state.module.TABELLA_PUNTI_MODULO.PUNTO_CODICE[1], QString("0B0BFF"));
}

// Reading 0A1B12 first puts 16 rows into the point table; the test then shows that checking the
// free address 0F0F leaves that table untouched.
void TestModuleLookups::addressTestOfAFreeAddressKeepsThePointTable() {
    StoreProject p = modulesProject();
    ModuleStore(p.db, p.state).LEGGI_MODULO("0A1B12");
    QString code = "0F0F12";
    ModuleLookups(p.db, p.state).VERIFICA_MODULO(code);
    QCOMPARE(p.state.module.ESITO_MODULO, QString("NUOVO_MODULO"));
    QCOMPARE(p.state.module.TABELLA_PUNTI_MODULO.NUMERO_RIGHE_MODULO, 16);
    QCOMPARE(p.state.module.TABELLA_PUNTI_MODULO.PUNTO_CODICE[1], QString("0A1B12"));
}

// LEGGI_RIGA_ID copies one nick row, chosen by its ID, into the RIGA_ fields. ID 27 is the
// eleventh row of 0A1B12, a relay output whose emergency value reads as 75.
void TestModuleLookups::rowById() {
    StoreProject p = modulesProject();
    ModuleLookups lookups(p.db, p.state);
    lookups.LEGGI_RIGA_ID(27);
    const ModuleLookupState& r = p.state.modules;
    QCOMPARE(r.RIGA_CODICE, QString("0A1B12"));
    QCOMPARE(r.RIGA_NUMERO_FILO, QString("3"));
    QCOMPARE(r.RIGA_NICK, QString("EMERGENZA "));
    QCOMPARE(r.RIGA_NICK_NUMERICO, QString("2"));
    QCOMPARE(r.RIGA_TIPOLOGIA, QString("RELE"));
    QCOMPARE(r.RIGA_CONNESSO, QString(".e......"));
    QCOMPARE(r.RIGA_VALORE_EMERGENZA, 75);
    // Row 17 is an input of the same module, and its emergency value is 0.
    lookups.LEGGI_RIGA_ID(17);
    QCOMPARE(r.RIGA_VALORE_EMERGENZA, 0);
    // No row has ID 999, so every field keeps what row 17 left: its name and its mode of "P"
    // followed by 23 zeros.
    lookups.LEGGI_RIGA_ID(999);
    QCOMPARE(r.RIGA_NICK, QString("PULSANTE 1"));
    QCOMPARE(r.RIGA_MODO, QString("P") + QString(23, u'0'));
}

// LEGGI_N_PROGRESSIVO sets ULTIMO_PROGRESSIVO to the highest nick_numerico in the nick table,
// deleted modules included.
void TestModuleLookups::highestModuleNumberCountsDeletedModules() {
    StoreProject p = modulesProject();
    // The live modules reach 4 at most (see moduleListAndPickers), so 12 can only come from the
    // deleted 0B0BFF rows.
    p.db.execute("UPDATE nick SET nick_numerico = 12 WHERE codice = '0B0BFF'");
    ModuleLookups(p.db, p.state).LEGGI_N_PROGRESSIVO();
    QCOMPARE(p.state.modules.ULTIMO_PROGRESSIVO, qint64(12));

    // An empty project opened afterwards starts from 0, not from the number of the project before.
    StoreProject empty({});
    empty.state.modules.ULTIMO_PROGRESSIVO = 12;
    ModuleLookups(empty.db, empty.state).LEGGI_N_PROGRESSIVO();
    QCOMPARE(empty.state.modules.ULTIMO_PROGRESSIVO, qint64(0));
}

// ELENCO_MODULI returns the prompts and one "code  note" entry per live module, and fills the
// module fields of the state. ELENCO_PUNTI then returns the point picker: one header per tipologia
// in alphabetical order, followed by its points sorted by name as "code/filo   name". Each point's
// key, in hex, is 1 followed by its module's code, and each header's key is 0.
void TestModuleLookups::moduleListAndPickers() {
    StoreProject p = modulesProject();
    ItalianTexts italian;
    ModuleLookups lookups(p.db, p.state);
    const ModuleListing listing = lookups.ELENCO_MODULI(italian.texts);
    const ModuleLookupState& m = p.state.modules;
    QCOMPARE(listing.modulePrompt, QString("Seleziona n°"));
    QCOMPARE(listing.pointPrompt, QString("Seleziona un nome"));
    QCOMPARE(m.PROGETTO_VUOTO, QString("NO"));
    // Counts only the three live modules; the deleted 0B0BFF is left out of both the count and the
    // codes.
    QCOMPARE(m.NUMERO_MODULI, 3);
    // Slot 0 stays empty, so the codes sit at indexes 1 to NUMERO_MODULI.
    QCOMPARE(m.CODICI_MODULI, (QStringList{"", "0A1B12", "0B0B11", "0C0D1F"}));
    QCOMPARE(m.ULTIMO_PROGRESSIVO, qint64(4));
    QCOMPARE(listing.moduleEntries, (QStringList{"0A1B12  Cucina", "0B0B11  Sala", "0C0D1F  Modulatore"}));
    const QString dashes9 = "---------";
    const QString dashes8 = "--------";
    // The deleted module's rows (kind "") come first: their group opens the list with no entry under it.
    const QStringList expected = {
        QString(42, u' ') + dashes9 + dashes8 + " #0",
        QString(45, u' ') + dashes9 + "INPUT" + dashes8 + " #0",
        "0A1B12/3   INTERRUTTORE #10A1B12",
        "0B0B11/2   L'INGRESSO #10B0B11",
        "0A1B12/1   PULSANTE 1 #10A1B12",
        "0A1B12/2   PULSANTE 2 #10A1B12",
        "0B0B11/1   PULSANTE SALA #10B0B11",
        QString(45, u' ') + dashes9 + "MODULATORE" + dashes8 + " #0",
        "0C0D1F/1   LUCE ESTERNA  #10C0D1F",
        QString(45, u' ') + dashes9 + "RELE" + dashes8 + " #0",
        "0A1B12/3   EMERGENZA  #10A1B12",
        "0A1B12/1   LUCE CUCINA  #10A1B12",
        "0B0B11/1   LUCE SALA  #10B0B11",
        "0A1B12/2   LUCE TAVOLO  #10A1B12",
    };
    QCOMPARE(entryTexts(lookups.ELENCO_PUNTI()), expected);
}

// An empty project still returns both prompts, and resets the counters that a previous project
// left at 7 and 9.
void TestModuleLookups::moduleListOfAnEmptyProject() {
    StoreProject p({});
    ItalianTexts italian;
    p.state.modules.NUMERO_MODULI = 7;
    p.state.modules.ULTIMO_PROGRESSIVO = 9;
    ModuleLookups lookups(p.db, p.state);
    const ModuleListing listing = lookups.ELENCO_MODULI(italian.texts);
    QCOMPARE(p.state.modules.PROGETTO_VUOTO, QString("SI"));
    QCOMPARE(p.state.modules.NUMERO_MODULI, 0);
    QCOMPARE(p.state.modules.ULTIMO_PROGRESSIVO, qint64(0));
    QVERIFY(listing.moduleEntries.isEmpty());
    QVERIFY(lookups.ELENCO_PUNTI().isEmpty());
    QCOMPARE(listing.modulePrompt, QString("Seleziona n°"));
}

// A second listing replaces what the first built instead of appending to it. Four codes means the
// empty slot 0 plus the three modules, not seven.
void TestModuleLookups::listingTwiceListsEverythingOnce() {
    StoreProject p = modulesProject();
    ItalianTexts italian;
    ModuleLookups lookups(p.db, p.state);
    lookups.ELENCO_MODULI(italian.texts);
    const QStringList first = entryTexts(lookups.ELENCO_PUNTI());
    lookups.ELENCO_MODULI(italian.texts);
    QCOMPARE(entryTexts(lookups.ELENCO_PUNTI()), first);
    QCOMPARE(p.state.modules.CODICI_MODULI.size(), 4);
}

// CERCA_UGUALE(name, module, side, point) sets NOME_DUPLICATO to "SI" when a live point other than
// the given one already uses the name on the same side, and to "" otherwise. An empty side
// compares against every point.
void TestModuleLookups::sameNameSearch_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("duplicate");
    // Point 1 of 0A1B12 is PULSANTE 1 itself, so its own name is no duplicate.
    QTest::newRow("the point's own name") << "PULSANTE 1" << "0A1B12" << "INPUT" << 1 << "";
    QTest::newRow("another input's name") << "PULSANTE SALA" << "0A1B12" << "INPUT" << 4 << "SI";
    QTest::newRow("an output's name for an input") << "LUCE SALA " << "0A1B12" << "INPUT" << 4 << "";
    QTest::newRow("an output's name for an output") << "LUCE SALA " << "0A1B12" << "OUTPUT" << 4 << "SI";
    QTest::newRow("an input's name for an output") << "PULSANTE SALA" << "0A1B12" << "OUTPUT" << 4 << "";
    QTest::newRow("letter case does not tell names apart") << "pulsante sala" << "0A1B12" << "INPUT" << 4 << "SI";
    QTest::newRow("a deleted point's name is free") << "VECCHIO PULSANTE" << "0A1B12" << "INPUT" << 4 << "";
    QTest::newRow("a name with an apostrophe") << "L'INGRESSO" << "0A1B12" << "INPUT" << 4 << "SI";
    // The name, with its quotes and query words, is compared as one whole value and matches no
    // point.
    QTest::newRow("an apostrophe never ends the name") << "L' OR nick <> '" << "0A1B12" << "" << 4 << "";
    QTest::newRow("any other side counts every point") << "LUCE SALA " << "0A1B12" << "" << 4 << "SI";
}

void TestModuleLookups::sameNameSearch() {
    QFETCH(QString, name);
    QFETCH(QString, module);
    QFETCH(QString, side);
    QFETCH(int, point);
    StoreProject p = modulesProject();
    // A stale value, so the rows expecting "" prove the search clears it.
    p.state.modules.NOME_DUPLICATO = "PRIMA";
    ModuleLookups(p.db, p.state).CERCA_UGUALE(name, module, side, point);
    QTEST(p.state.modules.NOME_DUPLICATO, "duplicate");
}

void TestModuleLookups::sameNameSearchSeesALiveRowWhoseReserveBeginsWithK() {
    StoreProject p = modulesProject();
    // Only a reserve of exactly "K" marks a deleted row; a group name such as "KITCHEN" does not.
    p.db.execute("UPDATE nick SET riserva = 'KITCHEN' WHERE nick = 'PULSANTE SALA'");
    ModuleLookups(p.db, p.state).CERCA_UGUALE("PULSANTE SALA", "0A1B12", "INPUT", 4);
    QCOMPARE(p.state.modules.NOME_DUPLICATO, QString("SI"));
}

// CERCA_DOPPI marks repeated entries by their index within each list and sets DOPPIO_TROVATO to
// "SI" or "NO". The two As at indexes 0 and 2 are marked, while the empty entries of the second
// list are not.
void TestModuleLookups::duplicateBoxes() {
    StoreProject p({});
    ModuleLookups lookups(p.db, p.state);
    DuplicateBoxes marked = lookups.CERCA_DOPPI({"A", "B", "A"}, {"", "", "a", "C"});
    QCOMPARE(marked.text1, (QList<int>{0, 2}));
    QVERIFY(marked.text2.isEmpty());
    QCOMPARE(p.state.modules.DOPPIO_TROVATO, QString("SI"));
    // Unlike CERCA_UGUALE, the comparison here is case-sensitive: "A" and "a" are not doubles.
    marked = lookups.CERCA_DOPPI({"A", "a"}, {"", ""});
    QVERIFY(marked.text1.isEmpty());
    QCOMPARE(p.state.modules.DOPPIO_TROVATO, QString("NO"));
}

QTEST_GUILESS_MAIN(TestModuleLookups)
#include "tst_module_lookups.moc"
