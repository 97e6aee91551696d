/*
 * Checks the module programming tables that LEGGI_INGRESSI_MODULO derives from the nick rows of
 * one module: the outcome, the row count, and a ParametriProgrammazioneModulo of type-dependent
 * registers, masks, groups and per-input values. ProjectProgrammingTables::read builds the same
 * result for every module at once, and the last test compares the two module by module. One
 * project file, built from programming_tables.sql in initTestCase, is shared by all tests. Since
 * every test only reads it, their order does not matter. AZZERA_TEMPI_PREDEFINITI, the helper that
 * clears default times, is tested directly on plain strings.
 */
#include "store/module_programming_tables.h"
#include "store/parameter_defaults.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/test_folder.h"

#include <QTest>

using namespace quendel;

namespace {

// Joins the eight parameters 1 to 6, 8 and 9, in that order, so the first number in each expected
// string is parameter 1.
QString parameters(const ParametriProgrammazioneModulo& t) {
    return QStringList{t.PARAMETRO_1, t.PARAMETRO_2, t.PARAMETRO_3, t.PARAMETRO_4,
                       t.PARAMETRO_5, t.PARAMETRO_6, t.PARAMETRO_8, t.PARAMETRO_9}
        .join(u' ');
}

// Slots `first` to `last` of a table, joined by blanks.
template <std::size_t N> QString slotRange(const std::array<QString, N>& table, std::size_t first, std::size_t last) {
    // last is inclusive, so slotRange(t, 9, 12) joins four slots. std::array's [] does not check
    // bounds, so last must stay below N.
    QStringList values;
    for (std::size_t i = first; i <= last; ++i) {
        values.append(table[i]);
    }
    return values.join(u' ');
}

} // namespace

class TestModuleProgrammingTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void registerValuesByType_data();
    void registerValuesByType();
    void relayModuleTables();
    void perInputValuesDropTheirDefaults();
    void outputsOfRadioAndEventValues();
    void modulesWithoutTablesKeepOnlyEventValues();
    void radioCommandInputLeavesTheModuleOut();
    void unknownCodeSendsNothing();
    void everyReadStartsClean();
    void wholeProjectReadMatchesModuleReads();

private:
    // Temporary folder that holds the project file for the whole run.
    test::TestFolder folder_;
    // Opened once in initTestCase and shared, read-only, by every test.
    ProjectDatabase db_;
};

void TestModuleProgrammingTables::initTestCase() {
    const QString path = folder_.filePath("Tabelle.MRB");
    // Builds the project once, before any test function runs.
    test::buildProjectFromFixture(path, "programming_tables.sql");
    db_.open(path);
}

// Each row gives a module code, the expected TIPOLOGIE_INGRESSI (twelve characters), parameters 1
// to 6, 8 and 9, and VALORE_SICUREZZE.
void TestModuleProgrammingTables::registerValuesByType_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("params"); // parameters 1-6, 8, 9
    QTest::addColumn<QString>("safety");

    // Parameter 2 raised by 128 before its default test; parameters 3-5 at their defaults.
    QTest::newRow("relay 15") << "0A0115" << "650200801008" << "040 158 000 000 000 000 000 000" << "60";
    QTest::newRow("type 24 without default test") << "0A0224" << "010000000000" << "040 158 020 010 010 000 000 000" << "00";
    QTest::newRow("type 0B, zero parameter 2") << "0A030B" << "010000000000" << "001 000 000 000 000 000 007 009" << "00";
    QTest::newRow("radio 4A held at 255") << "0A044A" << "010000000000" << "040 255 021 000 000 000 000 000" << "00";
    QTest::newRow("light sensor L") << "0A0519" << "000000000000" << "050 000 000 000 201 000 000 000" << "00";
    QTest::newRow("light sensor M") << "0A0619" << "000000000200" << "050 006 041 126 000 002 000 000" << "00";
    // Kind K leaves every parameter at zero, although TIPOLOGIE_INGRESSI still records it.
    QTest::newRow("light sensor K") << "0A0719" << "000000000100" << "000 000 000 000 000 000 000 000" << "00";
    // A light sensor of another kind would otherwise send an input-kind frame without payload.
    QTest::newRow("light sensor of kind P") << "0A0819" << "FF0000000000" << "000 000 000 000 000 000 000 000" << "00";
    QTest::newRow("type 50 not raised") << "0A0950" << "020001000000" << "040 000 000 000 000 000 000 000" << "00";
    QTest::newRow("type 48") << "0A0A48" << "010000000000" << "000 159 000 000 000 000 000 000" << "00";
    QTest::newRow("type 18") << "0A0B18" << "FF0000000000" << "000 000 000 000 000 000 000 000" << "00";
    QTest::newRow("type 1E") << "0A0C1E" << "FF0000000000" << "000 000 000 000 000 000 000 000" << "00";
    QTest::newRow("I, V, I") << "0A0E12" << "050200000000" << "000 000 000 000 000 000 000 000" << "00";
}

// Every code in the table exists, and NUMERO_TX_RF is "000" for all of them.
void TestModuleProgrammingTables::registerValuesByType() {
    QFETCH(QString, code);
    QFETCH(QString, kinds);
    QFETCH(QString, params);
    QFETCH(QString, safety);
    const LetturaTabelleModulo read = LEGGI_INGRESSI_MODULO(db_, code);
    QCOMPARE(read.ESITO_MODULO, QString("MODULO_ESISTENTE"));
    QCOMPARE(read.tabelle.TIPOLOGIE_INGRESSI, kinds);
    QCOMPARE(parameters(read.tabelle), params);
    QCOMPARE(read.tabelle.VALORE_SICUREZZE, safety);
    QCOMPARE(read.tabelle.NUMERO_TX_RF, QString("000"));
}

// Relay module 0A0115: 11 rows, contact masks in slots 1 to 4, event values in slots 9 to 12, and
// output groups in slots 1 to 9.
void TestModuleProgrammingTables::relayModuleTables() {
    const LetturaTabelleModulo read = LEGGI_INGRESSI_MODULO(db_, "0A0115");
    const ParametriProgrammazioneModulo& t = read.tabelle;
    QCOMPARE(read.NUMERO_RIGHE_MODULO, 11);
    QCOMPARE(t.VALORE_INVERSIONI, QString("05"));
    QCOMPARE(slotRange(t.MASCHERE_AND, 1, 4), QString("10000000 00000000 00000000 00000000"));
    QCOMPARE(slotRange(t.MASCHERE_RECIPROCI, 1, 4), QString("01000000 00000000 00000000 00000000"));
    QCOMPARE(slotRange(t.VALORI_EVENTO_1, 9, 12), QString("100 000 000 000"));
    QCOMPARE(slotRange(t.VALORI_EVENTO_2, 9, 12), QString("200 000 007 000"));
    // Group 1: bytes 1-2 from row 2, byte 7 from row 3; group 1 named and with its option, group 2 named.
    QCOMPARE(slotRange(t.GRUPPI_USCITE, 1, 9), QString("1 2 000 000 000 000 128 000 000"));
    QCOMPARE(t.VALORE_GRUPPI_A0, QString("7"));
    QCOMPARE(t.VALORE_GRUPPI_50, QString("000"));
    QCOMPARE(t.VISUALIZZA_MESSAGGI_ATTIVI, QString());
    QVERIFY(!t.INGRESSI_RADIO);
}

void TestModuleProgrammingTables::perInputValuesDropTheirDefaults() {
    const ParametriProgrammazioneModulo relay = LEGGI_INGRESSI_MODULO(db_, "0A0115").tabelle;
    // V at its three defaults, T 015 with its default hold time, N with a non-default time.
    QCOMPARE(slotRange(relay.PARAMETRI_INGRESSO_1, 1, 5), QString("000 000 000 015 000"));
    QCOMPARE(slotRange(relay.PARAMETRI_INGRESSO_2, 1, 5), QString("000 000 000 000 031"));
    QCOMPARE(slotRange(relay.PARAMETRI_INGRESSO_3, 1, 5), QString("000 000 000 000 000"));

    const ParametriProgrammazioneModulo sensor = LEGGI_INGRESSI_MODULO(db_, "0A0519").tabelle;
    QCOMPARE(sensor.PARAMETRI_INGRESSO_2[1], QString("000"));

    const ParametriProgrammazioneModulo analog = LEGGI_INGRESSI_MODULO(db_, "0A0950").tabelle;
    QCOMPARE(analog.PARAMETRI_INGRESSO_1[1], QString("000"));
    QCOMPARE(analog.PARAMETRI_INGRESSO_2[2], QString("000"));

    // AZZERA_TEMPI_PREDEFINITI changes its three arguments in place, according to the kind. For
    // kind V, 002 and 060 are cleared to 000 while 015 stays.
    QString v1 = "015", v2 = "002", v3 = "060";
    AZZERA_TEMPI_PREDEFINITI(u'V', v1, v2, v3);
    QCOMPARE(QStringList({v1, v2, v3}), QStringList({"015", "000", "000"}));
    QString p1 = "010", p2 = "002", p3 = "060";
    // Under kind P the same clearing does not apply, so all three values come back unchanged.
    AZZERA_TEMPI_PREDEFINITI(u'P', p1, p2, p3);
    QCOMPARE(QStringList({p1, p2, p3}), QStringList({"010", "002", "060"}));
}

// Radio module values are four hex digits per slot, and an unused slot reads "0000".
void TestModuleProgrammingTables::outputsOfRadioAndEventValues() {
    const ParametriProgrammazioneModulo radio = LEGGI_INGRESSI_MODULO(db_, "0A044A").tabelle;
    QCOMPARE(slotRange(radio.VALORI_CIABATTE, 1, 3), QString("12AB 0C0D 0000"));
    QCOMPARE(radio.VALORE_INVERSIONI, QString("00"));

    const ParametriProgrammazioneModulo events = LEGGI_INGRESSI_MODULO(db_, "0A0A48").tabelle;
    QCOMPARE(events.VALORE_GRUPPI_50, QString("133"));
}

// A module of type 18 keeps only its event values and the active-message flag; every other field
// equals a default-constructed table. A module of type 1E keeps nothing at all.
void TestModuleProgrammingTables::modulesWithoutTablesKeepOnlyEventValues() {
    const ParametriProgrammazioneModulo display = LEGGI_INGRESSI_MODULO(db_, "0A0B18").tabelle;
    ParametriProgrammazioneModulo expected;
    expected.VALORI_EVENTO_1[2] = "012";
    expected.VALORI_EVENTO_2[2] = "034";
    expected.VISUALIZZA_MESSAGGI_ATTIVI = "SI";
    QVERIFY(display == expected);

    QVERIFY(LEGGI_INGRESSI_MODULO(db_, "0A0C1E").tabelle == ParametriProgrammazioneModulo());
}

void TestModuleProgrammingTables::radioCommandInputLeavesTheModuleOut() {
    // The contact mask keeps its own bits; the radio input is a flag of its own.
    const ParametriProgrammazioneModulo remote = LEGGI_INGRESSI_MODULO(db_, "0A0D28").tabelle;
    QVERIFY(remote.INGRESSI_RADIO);
    QCOMPARE(remote.MASCHERA_INGRESSI_CONTATTO, quint16(0x02));
    QCOMPARE(remote.TIPOLOGIE_INGRESSI, QString("020000000000"));
}

// An unknown code reads as NUOVO_MODULO with no rows. Its tables are exactly the defaults:
// "FF0000000000" for the input kinds and "00" for the inversions.
void TestModuleProgrammingTables::unknownCodeSendsNothing() {
    const LetturaTabelleModulo read = LEGGI_INGRESSI_MODULO(db_, "FFFF15");
    QCOMPARE(read.ESITO_MODULO, QString("NUOVO_MODULO"));
    QCOMPARE(read.NUMERO_RIGHE_MODULO, 0);
    QVERIFY(read.tabelle == ParametriProgrammazioneModulo());
    QCOMPARE(read.tabelle.TIPOLOGIE_INGRESSI, QString("FF0000000000"));
    QCOMPARE(read.tabelle.VALORE_INVERSIONI, QString("00"));
}

// Each read starts from fresh tables: the "SI" flag and the event value 012 of 0A0B18 must not
// carry over into the read of 0A0E12.
void TestModuleProgrammingTables::everyReadStartsClean() {
    QCOMPARE(LEGGI_INGRESSI_MODULO(db_, "0A0B18").tabelle.VISUALIZZA_MESSAGGI_ATTIVI, QString("SI"));
    const ParametriProgrammazioneModulo next = LEGGI_INGRESSI_MODULO(db_, "0A0E12").tabelle;
    QCOMPARE(next.VISUALIZZA_MESSAGGI_ATTIVI, QString());
    QCOMPARE(next.VALORI_EVENTO_1[2], QString("000"));
    // Codes compare without regard to case, as the project's codes always did.
    QCOMPARE(LEGGI_INGRESSI_MODULO(db_, "0a0e12").tabelle.TIPOLOGIE_INGRESSI, QString("050200000000"));
}

// The whole-project read holds one entry per distinct code in nick. Each entry, looked up by its
// lower-case code, must equal the single-module read.
void TestModuleProgrammingTables::wholeProjectReadMatchesModuleReads() {
    const ProjectProgrammingTables project = ProjectProgrammingTables::read(db_);
    const QueryResult codes = db_.query("SELECT DISTINCT codice FROM nick");
    QCOMPARE(project.moduleCount(), codes.count());
    for (const ResultRow row : codes) {
        const QString code = row.text("codice");
        const LetturaTabelleModulo one = LEGGI_INGRESSI_MODULO(db_, code);
        const LetturaTabelleModulo& all = project.module(code.toLower());
        QCOMPARE(all.ESITO_MODULO, one.ESITO_MODULO);
        QCOMPARE(all.NUMERO_RIGHE_MODULO, one.NUMERO_RIGHE_MODULO);
        QVERIFY2(all.tabelle == one.tabelle, qPrintable(code));
    }
    // A code missing from the project still gets an entry, with the same outcome and tables as a
    // single read of that code.
    QCOMPARE(project.module("FFFF15").ESITO_MODULO, QString("NUOVO_MODULO"));
    QVERIFY(project.module("FFFF19").tabelle == LEGGI_INGRESSI_MODULO(db_, "FFFF19").tabelle);
}

QTEST_GUILESS_MAIN(TestModuleProgrammingTables)
#include "tst_module_programming_tables.moc"
