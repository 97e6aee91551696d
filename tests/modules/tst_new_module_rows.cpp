/*
 * Checks how the point table of a new module is filled. PREPARA_INGRESSI_MODULO writes eight input
 * rows, and PREPARA_USCITE_MODULO then adds the output rows with their typology, connection marks
 * and mode strings. For door-phone modules, CREA_MODULI_VIDEOCITOFONO writes four page modules
 * into the project database the first time, restores missing pages later, and switches the current
 * module to a page.
 */
#include "common/state/program_state.h"
#include "modules/door_phone_pages.h"
#include "modules/new_module_rows.h"
#include "store/module_store.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/fixtures.h"
#include "support/test_folder.h"

#include <QTest>

using namespace quendel;

class TestNewModuleRows : public QObject {
    Q_OBJECT
private slots:
    void rowsOfANewModule_data();
    void rowsOfANewModule();
    void kindLetterIsCorrected();
    void leftoversOfAnEarlierModuleAreCleared();
    void doorPhonePagesAreCreatedOnce();
    void missingPagesAreAddedWhenPageOneIsMissing();
};

namespace {

// Only the code, type and last number are set, so building the rows is left to the call under
// test. The default of 6 makes the new rows' nick number 7.
ProgramState newModule(const QString& code, qint64 lastNumber = 6) {
    ProgramState state;
    state.module.CODICE_MODULO = code;
    state.moduleEntry.TIPO_MODULO = code.mid(4, 2);
    state.modules.ULTIMO_PROGRESSIVO = lastNumber;
    return state;
}

QString zeros(int n) {
    return QString(n, u'0');
}

} // namespace

void TestNewModuleRows::rowsOfANewModule_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("outputWord");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("inputConnection");
    QTest::addColumn<QString>("outputConnection");
    QTest::addColumn<bool>("interlock");
    // The row count is 8 inputs plus the outputs. An "E" in the second place of the connection
    // string marks emergency rows.
    QTest::newRow("relay with flags 15") << "000715" << "RELE" << 32 << "........" << "........" << false;
    QTest::newRow("relay 49 interlocked") << "001349" << "RELE" << 16 << "........" << "........" << true;
    QTest::newRow("relay 11 interlocked") << "000411" << "RELE" << 32 << "........" << "........" << true;
    QTest::newRow("relay 48 free") << "001248" << "RELE" << 16 << "........" << "........" << false;
    QTest::newRow("LED 26 emergency everywhere") << "000F26" << "DIMMER" << 16 << ".E......" << ".E......" << false;
    QTest::newRow("relay 25 emergency outputs") << "000E25" << "RELE" << 32 << "........" << ".E......" << false;
    QTest::newRow("dimmer 05") << "000105" << "DIMMER" << 16 << "........" << "........" << false;
}

void TestNewModuleRows::rowsOfANewModule() {
    QFETCH(QString, code);
    QFETCH(QString, outputWord);
    QFETCH(int, rows);
    QFETCH(QString, inputConnection);
    QFETCH(QString, outputConnection);
    QFETCH(bool, interlock);

    ProgramState state = newModule(code);
    QString letter = QStringLiteral("P");
    // The kind letter is passed by reference, and the call may correct it.
    PREPARA_INGRESSI_MODULO(state, QStringLiteral("INPUT"), letter);
    const PointTable& t = state.module.TABELLA_PUNTI_MODULO;
    QCOMPARE(t.NUMERO_RIGHE_MODULO, 8);
    PREPARA_USCITE_MODULO(state, outputWord);
    QCOMPARE(t.NUMERO_RIGHE_MODULO, rows);
    QCOMPARE(t.MODULO_NICK_NUMERICO, QStringLiteral("7"));

    for (int row = 1; row <= rows; ++row) {
        QCOMPARE(t.PUNTO_CODICE[row], code);
        QCOMPARE(t.PUNTO_CAMPO[row], QString::number(row));
        // Wire numbers start again at 1 for the outputs, so row 9 is wire 1.
        QCOMPARE(t.PUNTO_NUMERO_FILO[row], QString::number(row <= 8 ? row : row - 8));
        QCOMPARE(t.PUNTO_TIPOLOGIA[row], row <= 8 ? QStringLiteral("INPUT") : outputWord);
        QCOMPARE(t.PUNTO_CONNESSO[row], row <= 8 ? inputConnection : outputConnection);
        // Row 1 gets 26 zeros in PUNTO_RISERVA3 and every other row gets 50.
        QCOMPARE(t.PUNTO_RISERVA3[row], row == 1 ? zeros(26) : zeros(50));
        QCOMPARE(t.PUNTO_RISERVA2[row], zeros(50));
        QVERIFY(t.PUNTO_NICK[row].isEmpty() && t.PUNTO_NOTE[row].isEmpty() && t.PUNTO_RISERVA[row].isEmpty());
        if (row <= 8) {
            QCOMPARE(t.PUNTO_MODO[row], QStringLiteral("P") + zeros(23));
        } else if (!(interlock && (row == 9 || row == 10))) {
            QCOMPARE(t.PUNTO_MODO[row], QStringLiteral("I") + zeros(23));
        }
    }
    if (interlock) {
        // Each of the two rows has a single '1' after the 'I': at character 17 for row 9 and at
        // character 16 for row 10.
        QCOMPARE(t.PUNTO_MODO[9], QStringLiteral("I00000000000000001000000"));
        QCOMPARE(t.PUNTO_MODO[10], QStringLiteral("I00000000000000010000000"));
    }
}

void TestNewModuleRows::kindLetterIsCorrected() {
    ProgramState state = newModule(QStringLiteral("000B1A"));
    // "PX" comes back as "P". For the door-phone page "FFF323", "v" comes back as "z", and "z" is
    // also written into the page's input modes.
    QString letter = QStringLiteral("PX");
    PREPARA_INGRESSI_MODULO(state, QStringLiteral("INPUT"), letter);
    QCOMPARE(letter, QStringLiteral("P"));
    // The badge reader marks row 1 only.
    QCOMPARE(state.module.TABELLA_PUNTI_MODULO.PUNTO_CONNESSO[1], QStringLiteral(".G......"));
    QCOMPARE(state.module.TABELLA_PUNTI_MODULO.PUNTO_CONNESSO[2], QStringLiteral("........"));

    ProgramState page = newModule(QStringLiteral("FFF323"));
    QString doorLetter = QStringLiteral("v");
    PREPARA_INGRESSI_MODULO(page, QStringLiteral("INPUT"), doorLetter);
    QCOMPARE(doorLetter, QStringLiteral("z"));
    QCOMPARE(page.module.TABELLA_PUNTI_MODULO.PUNTO_MODO[3], QStringLiteral("z") + zeros(23));
}

void TestNewModuleRows::leftoversOfAnEarlierModuleAreCleared() {
    ProgramState state = newModule(QStringLiteral("000105"));
    PointTable& t = state.module.TABELLA_PUNTI_MODULO;
    // Rows 3 and 12 are planted with values before the two calls, which must clear them.
    t.ensureRows(16);
    t.PUNTO_DATI_AGGIUNTIVI[3] = QStringLiteral("left over");
    t.PUNTO_NICK[12] = QStringLiteral("old name");
    QString letter = QStringLiteral("P");
    PREPARA_INGRESSI_MODULO(state, QStringLiteral("INPUT"), letter);
    PREPARA_USCITE_MODULO(state, QStringLiteral("DIMMER"));
    QVERIFY(t.PUNTO_DATI_AGGIUNTIVI[3].isEmpty());
    QVERIFY(t.PUNTO_NICK[12].isEmpty());
}

void TestNewModuleRows::doorPhonePagesAreCreatedOnce() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase database;
    database.open(path);
    // Type "23" is a door phone, and a last number of 4 gives nick number 5 to the page rows.
    ProgramState state = newModule(QStringLiteral("123423"), 4);

    // Writes pages FFF023 to FFF323 with 16 rows each and switches the current module to FFF023.
    CREA_MODULI_VIDEOCITOFONO(database, state);
    QCOMPARE(state.module.CODICE_MODULO, QStringLiteral("FFF023"));
    const QueryResult pages = database.query(
        "SELECT codice, COUNT(*) AS n, MIN(nick_numerico) AS low, MAX(nick_numerico) AS high FROM nick"
        " GROUP BY codice ORDER BY codice");
    QCOMPARE(pages.count(), 4);
    const QStringList codes{"FFF023", "FFF123", "FFF223", "FFF323"};
    for (qsizetype k = 0; k < 4; ++k) {
        QCOMPARE(pages.row(k).text("codice"), codes.at(k));
        QCOMPARE(pages.row(k).text("n"), QStringLiteral("16"));
        QCOMPARE(pages.row(k).text("low"), QStringLiteral("5"));
        QCOMPARE(pages.row(k).text("high"), QStringLiteral("5"));
    }
    // Reads the note of one row and expects that row to exist.
    const auto noteOf = [&](const QString& code, int campo) {
        return database.query("SELECT note FROM nick WHERE codice = ? AND campo = ?", {code, QString::number(campo)})
            .first()
            .text("note");
    };
    QCOMPARE(noteOf("FFF123", 16), QStringLiteral("PAGINA 2 VIDEOCITOFONO"));
    QCOMPARE(noteOf("FFF323", 5), QStringLiteral("CRONOTERMOSTATI  VIDEOCITOFONO"));
    QCOMPARE(noteOf("FFF323", 6), QStringLiteral("TIMER  VIDEOCITOFONO"));
    QCOMPARE(noteOf("FFF323", 10), QStringLiteral("ANALOGICO  VIDEOCITOFONO"));
    QCOMPARE(noteOf("FFF323", 11), QStringLiteral("LIBERO  VIDEOCITOFONO"));
    QCOMPARE(database.query("SELECT modo FROM nick WHERE codice = 'FFF323' AND campo = '2'").first().text("modo"),
             QStringLiteral("z") + zeros(23));
    QCOMPARE(database.query("SELECT tipologia FROM nick WHERE codice = 'FFF023' AND campo = '9'").first().text(
                 "tipologia"),
             QStringLiteral("VCITOF"));

    // A second time nothing is written.
    state.module.CODICE_MODULO = QStringLiteral("567823");
    CREA_MODULI_VIDEOCITOFONO(database, state);
    QCOMPARE(state.module.CODICE_MODULO, QStringLiteral("FFF023"));
    // The total stays at 4 pages × 16 rows = 64.
    QCOMPARE(database.query("SELECT COUNT(*) AS n FROM nick").first().text("n"), QStringLiteral("64"));
    // A page chosen from the project's list by its code is the one that opens.
    for (const char* page : {"FFF123", "FFF223", "FFF323"}) {
        state.module.CODICE_MODULO = QString::fromLatin1(page);
        CREA_MODULI_VIDEOCITOFONO(database, state);
        QCOMPARE(state.module.CODICE_MODULO, QString::fromLatin1(page));
    }
}

void TestNewModuleRows::missingPagesAreAddedWhenPageOneIsMissing() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase database;
    database.open(path);
    ProgramState state = newModule(QStringLiteral("123423"));
    CREA_MODULI_VIDEOCITOFONO(database, state);
    // This removes three of the four pages, including FFF023. The next call rebuilds them without
    // duplicating FFF223.
    database.execute("DELETE FROM nick WHERE codice IN ('FFF023', 'FFF123', 'FFF323')");

    CREA_MODULI_VIDEOCITOFONO(database, state);
    QCOMPARE(database.query("SELECT COUNT(*) AS n FROM nick").first().text("n"), QStringLiteral("64"));
    QCOMPARE(database.query("SELECT COUNT(*) AS n FROM nick WHERE codice = 'FFF223'").first().text("n"),
             QStringLiteral("16"));
}

QTEST_GUILESS_MAIN(TestNewModuleRows)
#include "tst_new_module_rows.moc"
