/*
 * Tests ModuleEntry, which turns a typed serial code or a choice from a list into the current
 * module code and type in ProgramState, then sends the chosen code to an editor or refuses it with
 * a message. Each test builds a Project from an SQL fixture and lists its modules as the project
 * window does, then calls serialChanged, moduleChosen or pointChosen before openChosenModule or
 * openNewModuleAndWait. The scripted dialog service and recording navigator capture messages and
 * editor openings. Navigator hooks read the state at the moment an editor opens, so the tests see
 * what the editor would see.
 */
#include "modules/serial_check.h"
#include "shell/module_entry.h"
#include "shell_harness.h"
#include "store/module_lookups.h"
#include "support/fixtures.h"

#include <QTest>

using namespace quendel;

class TestModuleEntry : public QObject {
    Q_OBJECT
private slots:
    void serialCodeIsChecked();
    void serviceModeSkipsTheCheck();
    void listChoicesTakeTheCode();
    void routing_data();
    void routing();
    void doorPhoneEditorOpensOnPageOne();
    void newModuleWaitsForTheEditorToClose();
};

namespace {

// The harness with the project of every module type open and listed, as in the project window.
struct Project : test::ShellHarness {
    // Builds Casa.MRB from the fixture in the harness folder, opens it and runs ELENCO_MODULI, so
    // the module lists are in state before any ModuleEntry is made.
    explicit Project(const QString& fixture = QStringLiteral("every_module_type.sql")) {
        const QString path = folder.filePath("Casa.MRB");
        test::buildProjectFromFixture(path, fixture);
        database.open(path);
        ModuleLookups(database, state).ELENCO_MODULI(texts);
    }
    // Counts the rows of nick that have the given codice. Used inside an editor hook to see what
    // was written before the editor opened.
    qsizetype rowsOf(const QString& code) {
        return database.query("SELECT COUNT(*) AS n FROM nick WHERE codice = ?", {code}).first().text("n").toInt();
    }
};

// Appends the checksum from CALCOLA_CHECKSUM_CODICE to a six-character code, giving what a person
// would type. Only the first six characters end up in CODICE_MODULO.
QString serial(const QString& code) {
    return code + CALCOLA_CHECKSUM_CODICE(code);
}

} // namespace

void TestModuleEntry::serialCodeIsChecked() {
    Project p;
    ModuleEntry entry(p.services);
    // Five characters are Incomplete: nothing is stored and no message is shown.
    QCOMPARE(entry.serialChanged(QStringLiteral("0A1B1")), ModuleEntry::Typed::Incomplete);
    QVERIFY(p.state.module.CODICE_MODULO.isEmpty());

    // An accepted serial stores the six-character code, and TIPO_CODICE_MODULO takes its last two
    // characters, here "15".
    QCOMPARE(entry.serialChanged(serial(QStringLiteral("0A1B15"))), ModuleEntry::Typed::Accepted);
    QCOMPARE(p.state.module.CODICE_MODULO, QStringLiteral("0A1B15"));
    QCOMPARE(p.state.moduleEntry.TIPO_CODICE_MODULO, QStringLiteral("15"));
    QVERIFY(p.dialogs.shown().isEmpty());

    QString wrong = serial(QStringLiteral("0A1B16"));
    // Index 7 lies past the six-character code, so changing that character to one it is not breaks
    // only the checksum.
    wrong[7] = wrong.at(7) == u'0' ? u'1' : u'0';
    QCOMPARE(entry.serialChanged(wrong), ModuleEntry::Typed::Refused);
    QCOMPARE(p.dialogs.shownTexts(), QStringList{"Codice inserito non corretto"});
    QCOMPARE(p.dialogs.shown().front().title, QStringLiteral("ATTENZIONE"));
}

void TestModuleEntry::serviceModeSkipsTheCheck() {
    Project p;
    // With CONTROLLO_CODICE at "NO", the checksum characters are not checked, so "ZZ" passes and
    // is dropped.
    p.state.serviceMode.CONTROLLO_CODICE = QStringLiteral("NO");
    ModuleEntry entry(p.services);
    QCOMPARE(entry.serialChanged(QStringLiteral("0A1B15ZZ")), ModuleEntry::Typed::Accepted);
    QCOMPARE(p.state.module.CODICE_MODULO, QStringLiteral("0A1B15"));
    QVERIFY(p.dialogs.shown().isEmpty());
}

void TestModuleEntry::listChoicesTakeTheCode() {
    Project p;
    ModuleEntry entry(p.services);
    // The code is taken from the front of a list entry of the form code, two blanks, name.
    entry.moduleChosen(QStringLiteral("000411  Rele cucina"));
    QCOMPARE(p.state.module.CODICE_MODULO, QStringLiteral("000411"));
    QCOMPARE(p.state.moduleEntry.TIPO_CODICE_MODULO, QStringLiteral("11"));

    // A zero key is refused and leaves the code from the previous choice in place.
    QVERIFY(!entry.pointChosen(0));
    QCOMPARE(p.state.module.CODICE_MODULO, QStringLiteral("000411"));
    // The leading "1" of the key keeps the code's leading zero.
    QVERIFY(entry.pointChosen(0x10A1B15));
    QCOMPARE(p.state.module.CODICE_MODULO, QStringLiteral("0A1B15"));
    QCOMPARE(p.state.moduleEntry.TIPO_CODICE_MODULO, QStringLiteral("15"));
}

// Each row gives the fixture, the code typed, the navigator calls expected, the messages expected
// and whether openChosenModule reports that the window unloads. The module type is the code's
// characters 4 and 5; for example, "000716" is type 16 at the same address as the type-15 module
// "000715".
void TestModuleEntry::routing_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("windowUnloads");
    const QString every = QStringLiteral("every_module_type.sql");
    const QStringList none;
    const QStringList editor{"showModuleEditor"};
    QTest::newRow("new module") << every << "00A015" << editor << none << true;
    QTest::newRow("existing module") << every << "000715" << editor << none << true;
    // An address already used by a live module of another type is refused and no editor opens.
    QTest::newRow("address of another type") << every << "000716" << none
                                             << QStringList{"Codice già in uso in questo progetto"} << false;
    QTest::newRow("address of a deleted module") << every << "004011" << editor << none << true;
    // In this fixture a deleted row comes first at address 0B0B and a live module follows it. The
    // live module's type decides, so type 15 is refused while type 11 opens.
    QTest::newRow("deleted first, live module of another type after it")
        << "store_modules.sql" << "0B0B15" << none << QStringList{"Codice già in uso in questo progetto"} << false;
    QTest::newRow("deleted first, same type as the live one") << "store_modules.sql" << "0B0B11" << editor << none
                                                              << true;
    QTest::newRow("radio element with a radio module") << every << "00A034" << editor << none << true;
    // A radio element of type 34 needs a radio module already in the project, and empty.sql has
    // none.
    QTest::newRow("radio element without a radio module")
        << "empty.sql" << "00A034" << none
        << QStringList{"Per poter inserire questo elemento occorre \r\naver registrato prima un modulo radio"}
        << false;
    QTest::newRow("radio element 33 is then refused as a type")
        << every << "00A033" << none
        << QStringList{"Tipo di modulo non supportato da questa versione\r\n"
                       "Scaricare una versione aggiornata del software Quendel"}
        << false;
    // Type 1E opens the serial output editor instead of the module editor.
    QTest::newRow("display module") << every << "00A01E" << QStringList{"showSerialOutputEditor"} << none << true;
    QTest::newRow("unknown type")
        << every << "00A0C3" << none
        << QStringList{"Tipo di modulo non supportato da questa versione\r\n"
                       "Scaricare una versione aggiornata del software Quendel"}
        << false;
}

// Both editor hooks record TIPO_MODULO at the moment of opening, so typeAtOpening has one entry
// for each editor shown.
void TestModuleEntry::routing() {
    QFETCH(QString, fixture);
    QFETCH(QString, code);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, messages);
    QFETCH(bool, windowUnloads);
    Project p(fixture);
    ModuleEntry entry(p.services);
    QStringList typeAtOpening;
    p.navigator.onModuleEditor = [&] { typeAtOpening << p.state.moduleEntry.TIPO_MODULO; };
    p.navigator.onSerialOutputEditor = p.navigator.onModuleEditor;

    QCOMPARE(entry.serialChanged(serial(code)), ModuleEntry::Typed::Accepted);
    QCOMPARE(entry.openChosenModule(), windowUnloads);
    QCOMPARE(p.navigator.calls, calls);
    QCOMPARE(p.dialogs.shownTexts(), messages);
    QCOMPARE(p.state.module.CODICE_MODULO, code);
    if (!calls.isEmpty()) {
        // The type in state at opening equals the code's characters 4 and 5, for example "15" for
        // "00A015".
        QCOMPARE(typeAtOpening, QStringList{code.mid(4, 2)});
        QCOMPARE(p.state.moduleEntry.TIPO_NON_SUPPORTATO, QStringLiteral("NO"));
        QCOMPARE(p.state.moduleEntry.ESITO_AZIONE, QStringLiteral("SI"));
    }
}

// Typing the type-23 code 12AB23 opens the editor on code FFF023. By then, nick already holds 64
// rows across the four codes FFF023 to FFF323.
void TestModuleEntry::doorPhoneEditorOpensOnPageOne() {
    Project p(QStringLiteral("store_modules.sql"));
    ModuleEntry entry(p.services);
    qsizetype pagesAtOpening = 0;
    QString codeAtOpening;
    p.navigator.onModuleEditor = [&] {
        pagesAtOpening = p.rowsOf("FFF023") + p.rowsOf("FFF123") + p.rowsOf("FFF223") + p.rowsOf("FFF323");
        codeAtOpening = p.state.module.CODICE_MODULO;
    };
    QCOMPARE(entry.serialChanged(serial(QStringLiteral("12AB23"))), ModuleEntry::Typed::Accepted);
    QVERIFY(entry.openChosenModule());
    QCOMPARE(p.navigator.calls, QStringList{"showModuleEditor"});
    QCOMPARE(pagesAtOpening, 64);
    QCOMPARE(codeAtOpening, QStringLiteral("FFF023"));
}

// The hook marks the editor busy with -1 and has the virtual clock clear the flag after 5000 ms.
// openNewModuleAndWait returns false only after the clock has passed that point and the flag is
// back to 0.
void TestModuleEntry::newModuleWaitsForTheEditorToClose() {
    Project p;
    ModuleEntry entry(p.services);
    QObject editor;
    p.navigator.onModuleEditor = [&] {
        p.state.moduleEntry.EDITOR_OCCUPATO = -1;
        p.clock.callAfter(5000, &editor, [&] { p.state.moduleEntry.EDITOR_OCCUPATO = 0; });
    };
    p.state.module.CODICE_MODULO = QStringLiteral("00A015");
    p.state.moduleEntry.TIPO_CODICE_MODULO = QStringLiteral("15");
    QVERIFY(!entry.openNewModuleAndWait());
    QCOMPARE(p.navigator.calls, QStringList{"showModuleEditor"});
    QVERIFY(p.clock.nowMs() >= 5000);
    QCOMPARE(p.state.moduleEntry.EDITOR_OCCUPATO, 0);

    // An editor that refuses the type leaves TIPO_NON_SUPPORTATO at "SI": the message once more.
    p.navigator.onModuleEditor = [&] { p.state.moduleEntry.TIPO_NON_SUPPORTATO = QStringLiteral("SI"); };
    // When the editor leaves TIPO_NON_SUPPORTATO at "SI", the call returns true and one message is
    // shown.
    QVERIFY(entry.openNewModuleAndWait());
    QCOMPARE(p.dialogs.shown().size(), 1);

    // Type "C3" is refused before any editor opens: a second message is shown, but no third
    // navigator call is made.
    p.state.moduleEntry.TIPO_CODICE_MODULO = QStringLiteral("C3");
    QVERIFY(entry.openNewModuleAndWait());
    QCOMPARE(p.dialogs.shown().size(), 2);
    QCOMPARE(p.navigator.calls.size(), 2);
}

QTEST_GUILESS_MAIN(TestModuleEntry)
#include "tst_module_entry.moc"
