/*
 * Tests for SerialOutputEditor, driven as its window would drive it: an EditorHarness builds an
 * empty project in a test folder, sets Italian texts and opens the editor on module 00C11E. Each
 * test calls load, then AGGIORNA_COMBO, then switches, edits, saves or closes. It checks the
 * editor's entries and boxes, the point table in the shared ProgramState, the nick rows in the
 * database, the scripted dialogs and the navigator's calls. Messages can be written straight into
 * the point table between load and the first AGGIORNA_COMBO, so the list starts from a module that
 * already holds them.
 */
#include "common/state/program_state.h"
#include "modules/display_message.h"
#include "modules/serial_output_editor.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "texts/interface_texts.h"

#include <QTest>

using namespace quendel;

namespace {

// Module code for every test; the editor's serial begins with it and is two characters longer.
const QString code = QStringLiteral("00C11E");

// A project with no module and an editor opened on a new display module.
struct EditorHarness {
    // Sets INDICE_TESTI and the Italian language so that labels, names and notices match the
    // Italian strings the tests expect. It then creates and opens an empty project in the test
    // folder.
    EditorHarness() {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        const QString path = folder.filePath("Casa.MRB");
        createEmptyProject(path);
        database.open(path);
    }

    // The editor loaded, before its first activation fills the list.
    std::unique_ptr<SerialOutputEditor> load() {
        // Set before the editor is built, because the editor takes the module it edits from the
        // shared state.
        state.module.CODICE_MODULO = code;
        auto editor = std::make_unique<SerialOutputEditor>(
            SerialOutputEditorServices{state, database, dialogs, texts, navigator});
        // Stops short of AGGIORNA_COMBO so that a test can fill the point table before the list is
        // first built.
        editor->load();
        return editor;
    }

    // Load plus the first list fill, as when the window is first activated.
    std::unique_ptr<SerialOutputEditor> open() {
        auto editor = load();
        editor->AGGIORNA_COMBO();
        return editor;
    }

    // Messages named "Avviso k" with a stored text.
    void storeMessages(const QList<int>& messages) {
        PointTable& table = state.module.TABELLA_PUNTI_MODULO;
        for (const int message : messages) {
            table.PUNTO_NICK[message] = QStringLiteral("Avviso %1").arg(message);
            // Record layout seen throughout these tests: two persistence digits, one mode letter,
            // then the text. The boxes show the text without those three characters.
            table.PUNTO_RISERVA2[message] = QStringLiteral("04B\\hTesto %1").arg(message);
        }
    }

    // Reads the saved nick row of one message. campo is compared as an integer so that the message
    // number matches however the column holds it.
    QStringList row(int message) {
        const QueryResult rows = database.query(
            "SELECT nick, riserva2, riserva3, note FROM nick WHERE codice = ? AND CAST(campo AS INTEGER) = ?",
            {code, message});
        const ResultRow first = rows.first();
        return {first.text("nick"), first.text("riserva2"), first.text("riserva3"), first.text("note")};
    }

    test::TestFolder folder;
    ProgramState state;
    ProjectDatabase database;
    test::ScriptedDialogService dialogs;
    test::RecordingNavigator navigator;
    // Declared after state because it takes state.interface when built; members are initialised in
    // declaration order.
    InterfaceTexts texts{state.interface};
};

QStringList labels(const SerialOutputEditor& editor) {
    QStringList result;
    for (const SerialOutputEditor::Entry& entry : editor.entries()) {
        result.append(entry.label);
    }
    return result;
}

void type(SerialOutputEditor& editor, const QString& name, const QString& text) {
    // Name before text, the order a person fills the boxes.
    editor.nameEdited(name);
    editor.textEdited(text);
}

} // namespace

class TestSerialOutputEditor : public QObject {
    Q_OBJECT
private slots:
    void newModuleOffersMessageOne();
    void messagesAfterAGapKeepTheirNumbers();
    void everySwitchCommitsTheText();
    void nameCarriedOver_data();
    void nameCarriedOver();
    void listStopsAtTheLastMessage();
    void idleMessageIsRowNinetyEight();
    void saveStoresRecordsAndReopens();
    void saveRefusesAnEmptyModuleName();
    void aSaveTheProjectRefusesLeavesTheRowsUnnamed();
    void deleteAndExitAskFirst();
    void closeReturnsToTheOpener();
    void pastedControlCharactersAreDropped();
    void typingAShortMessageDoesNotKeepIsNamed_data();
    void typingAShortMessageDoesNotKeepIsNamed();
};

void TestSerialOutputEditor::newModuleOffersMessageOne() {
    EditorHarness h;
    auto editor = h.open();
    QVERIFY(editor->isNewModule());
    QCOMPARE(editor->serial().left(6), code);
    QCOMPARE(editor->serial().size(), 8);
    // The list pads the number to two places ("n°  1"), while the name box uses a single space.
    QCOMPARE(labels(*editor), QStringList{"Messaggio n°  1"});
    QCOMPARE(editor->boxes().name, QStringLiteral("Messaggio n° 1"));
    QCOMPARE(editor->MESSAGGIO_CORRENTE(), 1);
    // A new module gets 99 point rows; EDITOR_OCCUPATO is -1 while the editor is open and becomes
    // 0 after close.
    QCOMPARE(h.state.module.TABELLA_PUNTI_MODULO.NUMERO_RIGHE_MODULO, 99);
    QCOMPARE(h.state.moduleEntry.EDITOR_OCCUPATO, -1);
}

void TestSerialOutputEditor::messagesAfterAGapKeepTheirNumbers() {
    EditorHarness h;
    auto editor = h.load();
    h.storeMessages({1, 2, 5});
    // Messages 1, 2 and 5 are filled with no gap-filling, so entries map to message numbers 1, 2,
    // 5 and not to 1, 2, 3.
    editor->AGGIORNA_COMBO();
    QCOMPARE(labels(*editor), (QStringList{"Messaggio n°  1", "Messaggio n°  2", "Messaggio n°  5"}));
    // The third entry edits message 5, not message 3.
    editor->entryChosen(2);
    QCOMPARE(editor->MESSAGGIO_CORRENTE(), 5);
    QCOMPARE(editor->boxes().name, QStringLiteral("Avviso 5"));
    QCOMPARE(editor->boxes().text, QStringLiteral("\\hTesto 5"));
    // Every listed message holds a text: the first free number is offered, in its place.
    editor->listOpened();
    // Once the list is opened, the free number 3 is listed between 2 and 5, and the labels lose
    // the two-place padding.
    QCOMPARE(labels(*editor),
             (QStringList{"Messaggio n°  1", "Messaggio n°  2", "Disponibile n° 3", "Messaggio n° 5"}));
    QCOMPARE(editor->entries().at(2).message, 3);
}

void TestSerialOutputEditor::everySwitchCommitsTheText() {
    EditorHarness h;
    const PointTable& table = h.state.module.TABELLA_PUNTI_MODULO;
    auto editor = h.open();
    type(*editor, "Porta aperta", "\\bPORTA \\hAPERTA");
    // Mode 3 is stored as letter V. The 16-character text gets persistence 04, so the record is
    // "04V…".
    editor->modeChosen(3);
    editor->listOpened();
    QCOMPARE(editor->entries().at(0).label, QStringLiteral("Messaggio n° 1"));
    editor->entryChosen(1);
    QCOMPARE(editor->MESSAGGIO_CORRENTE(), 2);
    QCOMPARE(table.PUNTO_RISERVA2[1], QStringLiteral("04V\\bPORTA \\hAPERTA"));
    QCOMPARE(table.PUNTO_NICK[1], QStringLiteral("Porta aperta"));

    // A keyboard switch without opening the list stores the text all the same.
    type(*editor, "Allarme", "\\dALLARME");
    // Mode 3 carried over to message 2, whose 9-character text gets persistence 02.
    editor->entryChosen(0);
    QCOMPARE(table.PUNTO_RISERVA2[2], QStringLiteral("02V\\dALLARME"));
    QCOMPARE(editor->boxes().text, QStringLiteral("\\bPORTA \\hAPERTA"));
    QCOMPARE(editor->boxes().mode, 3);

    // Refilling the list (another window was active meanwhile) keeps the edit too.
    editor->textEdited("\\bPORTA CHIUSA");
    // A list refill also commits the pending edit of the current message.
    editor->AGGIORNA_COMBO();
    QCOMPARE(table.PUNTO_RISERVA2[1], QStringLiteral("04V\\bPORTA CHIUSA"));

    // A text too short to store leaves an empty record and the name as it was.
    editor->entryChosen(1);
    // Four characters: enough to keep the name (3 or more) but too few to store the record (5 or
    // more).
    type(*editor, "Nuovo", "ABCD");
    editor->entryChosen(0);
    QCOMPARE(table.PUNTO_RISERVA2[2], QString());
    QCOMPARE(table.PUNTO_NICK[2], QStringLiteral("Nuovo"));
}

void TestSerialOutputEditor::nameCarriedOver_data() {
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("name");
    // Traced from these rows: the shown name loses as many trailing characters as the new number
    // has digits, then gets a space and the number. "Allarme 9" minus 2 plus " 10" gives "Allarme
    // 10"; "Allarme 3" minus 1 plus " 4" gives "Allarme  4".
    QTest::newRow("two digits drop two characters") << "Allarme 9" << true << 10 << "Allarme 10";
    QTest::newRow("one digit drops one character") << "Allarme 3" << true << 4 << "Allarme  4";
    QTest::newRow("without repeat") << "Allarme 9" << false << 10 << "Messaggio n° 10";
    // One character cannot lose two, so the default name is used.
    QTest::newRow("name shorter than the number") << "A" << true << 10 << "Messaggio n° 10";
}

void TestSerialOutputEditor::nameCarriedOver() {
    QFETCH(QString, shownName);
    QFETCH(bool, repeat);
    QFETCH(int, message);
    QFETCH(QString, name);
    EditorHarness h;
    auto editor = h.load();
    QList<int> before;
    // Fills messages 1 to message-1, so the only free number is `message` and it becomes the last
    // entry.
    for (int k = 1; k < message; ++k) {
        before.append(k);
    }
    h.storeMessages(before);
    editor->AGGIORNA_COMBO();
    editor->setRepeatName(repeat);
    // Picks the last stored message, whose name is then overwritten with the shown name to carry
    // over.
    editor->entryChosen(static_cast<int>(before.size()) - 1);
    editor->nameEdited(shownName);
    // Every listed message holds a text: the next one is offered, without a name.
    editor->listOpened();
    editor->entryChosen(static_cast<int>(before.size()));
    QCOMPARE(editor->MESSAGGIO_CORRENTE(), message);
    QCOMPARE(editor->boxes().name, name);
}

void TestSerialOutputEditor::listStopsAtTheLastMessage() {
    EditorHarness h;
    auto editor = h.load();
    QList<int> all;
    // Every number from 1 to messageCount holds a text, so opening the list must add no free
    // entry.
    for (int message = 1; message <= SerialOutputEditor::messageCount; ++message) {
        all.append(message);
    }
    h.storeMessages(all);
    editor->AGGIORNA_COMBO();
    editor->listOpened();
    QCOMPARE(editor->entries().size(), SerialOutputEditor::messageCount);
    QCOMPARE(editor->entries().last().message, SerialOutputEditor::messageCount);
}

void TestSerialOutputEditor::idleMessageIsRowNinetyEight() {
    EditorHarness h;
    const PointTable& table = h.state.module.TABELLA_PUNTI_MODULO;
    auto editor = h.open();
    type(*editor, "Primo", "\\hBENVENUTI");
    // Showing the idle message first commits message 1 and leaves no list entry current (-1).
    editor->setIdleMessageShown(true);
    QCOMPARE(table.PUNTO_RISERVA2[1], QStringLiteral("02B\\hBENVENUTI"));
    QCOMPARE(editor->currentEntry(), -1);
    editor->textEdited("\\eATTESA");
    // Hiding it stores the idle text at row 98 with no name and returns the boxes to message 1.
    editor->setIdleMessageShown(false);
    QCOMPARE(table.PUNTO_RISERVA2[98], QStringLiteral("02B\\eATTESA"));
    QCOMPARE(table.PUNTO_NICK[98], QString());
    QCOMPARE(editor->MESSAGGIO_CORRENTE(), 1);
    QCOMPARE(editor->boxes().text, QStringLiteral("\\hBENVENUTI"));
}

void TestSerialOutputEditor::saveStoresRecordsAndReopens() {
    EditorHarness h;
    auto editor = h.open();
    // Forty characters, so "09K" plus text is 43 characters, more than the 32 the first column
    // holds.
    const QString forty = QStringLiteral("\\bABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789AB");
    type(*editor, "Lungo", forty);
    editor->persistenceEdited("09");
    editor->modeChosen(1);
    editor->setModuleName("Cucina");
    // The note is stored as "*Cucina" with this set; without it the note is the bare name, as the
    // refused-save test shows.
    editor->setShowsMessageCount(true);
    QVERIFY(editor->save());
    editor->close();
    QCOMPARE(h.navigator.calls, QStringList{"showProjectWindow"});
    QCOMPARE(h.state.moduleEntry.EDITOR_OCCUPATO, 0);

    const QString record = "09K" + forty;
    // The record is split across riserva2 (first 32 characters) and riserva3 (the rest). The note
    // is written on row 1 and also on row 99.
    QCOMPARE(h.row(1), (QStringList{"Lungo", record.left(32), record.mid(32), "*Cucina"}));
    QCOMPARE(h.row(99).last(), QStringLiteral("*Cucina"));

    auto reopened = h.open();
    QVERIFY(!reopened->isNewModule());
    QCOMPARE(reopened->moduleName(), QStringLiteral("Cucina"));
    QVERIFY(reopened->showsMessageCount());
    QCOMPARE(reopened->boxes().text, forty);
    QCOMPARE(reopened->boxes().mode, 1);
    // The stored persistence is shown, not the one the length would give (07), and editing the text
    // keeps it.
    QCOMPARE(reopened->boxes().persistence, QStringLiteral("09"));
    reopened->textEdited(forty + QStringLiteral("CDEFGHIJKLMN"));
    QCOMPARE(reopened->boxes().persistence, QStringLiteral("09"));
    QVERIFY(reopened->save());
    QCOMPARE(h.row(1).at(1).left(3), QStringLiteral("09K"));
    // A message not stored yet follows the length of its text.
    reopened->listOpened();
    const int available = static_cast<int>(reopened->entries().size()) - 1;
    reopened->entryChosen(available);
    reopened->textEdited(QStringLiteral("\bBUONGIORNO A TUTTI"));
    QCOMPARE(reopened->boxes().persistence, QStringLiteral("04"));
}

void TestSerialOutputEditor::saveRefusesAnEmptyModuleName() {
    EditorHarness h;
    auto editor = h.open();
    // Queues Ok for the warning. The refused save sets ESITO_AZIONE to "NO" and writes no rows.
    h.dialogs.queueAnswer(DialogService::Answer::Ok);
    QVERIFY(!editor->save());
    QCOMPARE(h.state.moduleEntry.ESITO_AZIONE, QStringLiteral("NO"));
    QCOMPARE(h.dialogs.shown().last().text, QStringLiteral("E necessario assegnare un nome ak modulo"));
    QCOMPARE(h.database.query("SELECT COUNT(*) AS n FROM nick").first().integer("n"), 0);
}

// The module's name reaches its rows only with the save: a save the project refuses (its disk full)
// leaves the rows of the point table as they were, and the next save stores them named.
void TestSerialOutputEditor::aSaveTheProjectRefusesLeavesTheRowsUnnamed() {
    EditorHarness h;
    auto editor = h.open();
    editor->setModuleName("Cucina");
    // The trigger aborts every insert into nick, so the save fails inside the database. Its error
    // text reaches the dialog.
    h.database.execute("CREATE TRIGGER refuse BEFORE INSERT ON nick BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    const PointTable& table = h.state.module.TABELLA_PUNTI_MODULO;
    const QStringList notes = table.PUNTO_NOTE;
    const int rows = table.NUMERO_RIGHE_MODULO;
    QVERIFY(!editor->save());
    QVERIFY2(h.dialogs.shownTexts().last().contains("disco pieno"), qPrintable(h.dialogs.shownTexts().last()));
    // A failed save leaves the point table's notes and row count as they were, and no rows in the
    // database.
    QCOMPARE(table.PUNTO_NOTE, notes);
    QCOMPARE(table.NUMERO_RIGHE_MODULO, rows);
    QCOMPARE(h.database.query("SELECT COUNT(*) AS n FROM nick").first().integer("n"), 0);

    h.database.execute("DROP TRIGGER refuse");
    // With the trigger gone, the same editor saves, and the note carries the bare name.
    QVERIFY(editor->save());
    QCOMPARE(h.row(1).last(), QStringLiteral("Cucina"));
}

void TestSerialOutputEditor::deleteAndExitAskFirst() {
    EditorHarness h;
    auto editor = h.open();
    // A new module has nothing to delete.
    QVERIFY(!editor->remove());
    editor->setModuleName("Sala");
    QVERIFY(editor->save());

    auto existing = h.open();
    // Nothing changed, nothing to lose: leaving asks nothing. A change asks first.
    QVERIFY(existing->exitConfirmed());
    QCOMPARE(h.dialogs.shown().size(), 0);
    existing->setModuleName("Cucina");
    h.dialogs.queueAnswer(DialogService::Answer::No);
    QVERIFY(!existing->exitConfirmed());
    QCOMPARE(h.dialogs.shown().size(), 1);
    existing->setModuleName("Sala");
    h.dialogs.queueAnswer(DialogService::Answer::No);
    // Answering No keeps the saved rows; Yes then deletes every row whose riserva is not 'K'.
    QVERIFY(!existing->remove());
    QCOMPARE(h.row(1).last(), QStringLiteral("Sala"));
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    QVERIFY(existing->remove());
    QCOMPARE(h.database.query("SELECT COUNT(*) AS n FROM nick WHERE riserva <> 'K'").first().integer("n"), 0);
}

void TestSerialOutputEditor::pastedControlCharactersAreDropped() {
    EditorHarness h;
    auto editor = h.open();
    // A frame's brackets are the record's too: a text holding them would read as a frame on the line.
    const QString pasted = QStringLiteral("\\bCAF") + QChar(0xC9) + QChar(0x16) + QStringLiteral("\n") + QChar(0x17) +
                           QStringLiteral("^s [(") + QChar(0x20AC) + QChar(0x263A) + u']';
    // textEdited returns the filtered text. É, ^, s, the space and € survive; control characters,
    // the newline, brackets, parentheses and ☺ are dropped.
    QCOMPARE(editor->textEdited(pasted), QStringLiteral("\\bCAF") + QChar(0xC9) + QStringLiteral("^s ") + QChar(0x20AC));
}

void TestSerialOutputEditor::closeReturnsToTheOpener() {
    // Opened from the link editor, which waits for the close.
    EditorHarness h;
    // Both flags "SI" make close return to the link editor instead of the project window, and
    // reset ATTESA_CHIUSURA_EDITOR to "NO".
    h.state.moduleEditor.EDITOR_COLLEGAMENTI_APERTO = QStringLiteral("SI");
    h.state.moduleEditor.ATTESA_CHIUSURA_EDITOR = QStringLiteral("SI");
    auto editor = h.open();
    editor->close();
    QCOMPARE(h.navigator.calls, QStringList{"showLinkEditor"});
    QCOMPARE(h.state.moduleEditor.ATTESA_CHIUSURA_EDITOR, QStringLiteral("NO"));
    QCOMPARE(h.state.moduleEntry.EDITOR_OCCUPATO, 0);
}

void TestSerialOutputEditor::typingAShortMessageDoesNotKeepIsNamed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("persistence");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("unkept");
    // A null string means the box is left untouched; a typed empty string would not be null.
    const QString untouched;
    QTest::newRow("a name for the red code alone") << "PORTA " << untouched << 0 << "\\b"
                                                   << QStringList{"NOME DEL MESSAGGIO: PORTA"};
    QTest::newRow("mode and persistence for no text")
        << untouched << "5" << 1 << untouched << QStringList{"MODO: MODO SALITA", "TEMPO DI PERSISTENZA: 5"};
    QTest::newRow("four characters keep the name, not the text")
        << "PORTA" << untouched << 0 << "\\bAB" << QStringList{"TESTO DEL MESSAGGIO: \\bAB"};
    QTest::newRow("three characters typed alone") << untouched << untouched << 0 << "ABC"
                                                  << QStringList{"TESTO DEL MESSAGGIO: ABC"};
    // Eight characters reach the five needed, so name, mode and persistence are all kept.
    QTest::newRow("a text to store keeps all") << "PORTA" << "5" << 1 << "\\bAPERTA" << QStringList{};
    // The default name and an unchanged persistence count as nothing typed, so nothing is listed
    // as unkept.
    QTest::newRow("the name shown is no typing") << "Messaggio n° 1" << untouched << 0 << "\\b" << QStringList{};
    QTest::newRow("a persistence typed as it was") << untouched << "02" << 0 << untouched << QStringList{};
}

// What storing a message too short for what was typed would not keep is named, in the words of the
// editor's boxes, and told once by the next switch of message, which keeps the rule.
void TestSerialOutputEditor::typingAShortMessageDoesNotKeepIsNamed() {
    QFETCH(QString, name);
    QFETCH(QString, persistence);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QStringList, unkept);
    EditorHarness h;
    auto editor = h.open();
    // Only boxes with a value in this row are typed into; the mode is always chosen, and 0 counts
    // as no change.
    if (!name.isNull()) {
        editor->nameEdited(name);
    }
    if (!text.isNull()) {
        editor->textEdited(text);
    }
    if (!persistence.isNull()) {
        editor->persistenceEdited(persistence);
    }
    editor->modeChosen(mode);
    QCOMPARE(editor->unkeptTyping(), unkept);
    // Opening the list is the switch that turns unkeptTyping into a notice.
    editor->listOpened();
    const QString told = editor->takeUnkeptNotice();
    if (unkept.isEmpty()) {
        QCOMPARE(told, QString());
    } else {
        QCOMPARE(told, "Messaggio n° 1: il testo è troppo corto. Un messaggio tiene il nome solo con almeno 3 caratteri "
                       "di testo, e testo, modo e persistenza solo con almeno 5. Non tiene quindi:\n" +
                           unkept.join(u'\n'));
    }
    // The notice is given once: taking it empties it, and a later switch adds none because the
    // switch already stored the message.
    QCOMPARE(editor->takeUnkeptNotice(), QString());
    editor->entryChosen(0);
    QCOMPARE(editor->takeUnkeptNotice(), QString());
    // The rule holds: a text of 3 characters or more keeps the name in the box.
    const QString kept = name.isNull() ? QStringLiteral("Messaggio n° 1") : name.trimmed();
    // The stored name follows the three-character rule, trimmed of trailing blanks, whatever else
    // was lost.
    QCOMPARE(h.state.module.TABELLA_PUNTI_MODULO.PUNTO_NICK[1], text.size() >= 3 ? kept : QString());
}

// Runs the test class without a GUI application, since the editor is driven without a window.
QTEST_GUILESS_MAIN(TestSerialOutputEditor)
#include "tst_serial_output_editor.moc"
