/*
 * Tests ModuleEditor through EditorHarness. The harness supplies a ProgramState, a project
 * database read with rows() (columns joined by '|'), a dialog service that records what is shown
 * and replays queued answers, a navigator that records calls, and the bus frames sent. Each test
 * opens a module by its code and drives the editor's edit, save, remove, replacement, test and
 * close methods. It then checks the editor's boxes, the dialogs, the rows of the nick and
 * associazioni tables and the frames. Several tests make the database fail, through a renamed
 * table or an aborting trigger, to show that a failed change writes nothing.
 */
#include "bus/frame.h"
#include "editor_harness.h"
#include "modules/group_events_session.h"

#include <QTest>

#include <functional>

using namespace quendel;
using test::EditorHarness;
using Background = ModuleEditor::Background;

namespace {

// The duplicate-name refusal starts with this text, followed by one line per offending point, so
// the trailing blank and accents must match exactly.
const QString duplicateText = QStringLiteral("Uno o piu' nomi esistono già in questo o in altri moduli del progetto corrente ");
// Shown when the name of an output that drives a link is emptied; the edit then returns the old
// name.
const QString linkedNameText = QStringLiteral("Questo nome non può essere nullo perchè è collegato");

// The frame expected for an output test carries the mask of outputs switched on, with bit k-1 set
// for output k: output 1 alone gives 1, and outputs 1 and 3 give 5.
QByteArray outputMaskFrame(quint8 mask) {
    return registerWriteFrame("0A0A", "67", mask);
}

} // namespace

class TestModuleEditor : public QObject {
    Q_OBJECT
private slots:
    void opensAStoredModuleWithItsNamesAndMarks();
    void opensANewModuleWithItsNewRows();
    void receiverChoiceListsEveryRadioModule_data();
    void receiverChoiceListsEveryRadioModule();
    void highlightTakesTheShownPointOnce_data();
    void highlightTakesTheShownPointOnce();
    void namesThatOthersNeedCannotBeEmptied();
    void saveStoresTheNameFormsAndRenamesTheLinks();
    void duplicateNamesRefuseTheSave_data();
    void duplicateNamesRefuseTheSave();
    void safetyInputsNeedAReadingInterval();
    void typeStepsOfTheSave();
    void aFailedSaveStoresNothing();
    void aRefusedChangeLeavesTheProgramState_data();
    void aRefusedChangeLeavesTheProgramState();
    void deleteMarksTheRowsAndRemovesTheLinks();
    void replacementChecksTheCodeAndLeavesThePointTableAlone();
    void replacementMovesRowsAndLinks();
    void testsSwitchTheModuleAndEveryCloseReleasesThem();
    void inputTestOnlyForPlainKinds();
    void closeReturnsToTheOpener();
    void leavingAsksOnlyWhenSomethingWouldBeLost_data();
    void leavingAsksOnlyWhenSomethingWouldBeLost();
};

// A stored module opens with its names, kinds, links and marks read back from the project.
void TestModuleEditor::opensAStoredModuleWithItsNamesAndMarks() {
    EditorHarness h;
    h.open("0A0A15");
    const ModuleEditor& e = h.editor;
    // While the editor is open, EDITOR_OCCUPATO holds -1; a close sets it to 0, as
    // closeReturnsToTheOpener checks.
    QCOMPARE(h.state.moduleEntry.EDITOR_OCCUPATO, -1);
    QVERIFY(!e.refused());
    QVERIFY(!e.isNewModule());
    QCOMPARE(e.serial(), EditorHarness::serialOf("0A0A15"));
    QCOMPARE(e.lineState(), QString("OFF_LINE "));
    QCOMPARE(e.moduleName(), QString("Camera"));
    QCOMPARE(e.input(1).text, QString("PULSANTE LETTO"));
    QCOMPARE(e.inputKind(1), QChar('P'));
    QVERIFY(!e.input(1).linked);
    QCOMPARE(e.output(1).text, QString("LUCE CAMERA "));
    QVERIFY(e.output(1).linked);
    // Output 2 carries an AND condition on output 1, which is why it has functions and output 1
    // has none.
    QVERIFY(!e.outputHasFunctions(1));
    QVERIFY(e.outputHasFunctions(2));
    QCOMPARE(e.outputContact(1), point_mode::Contact::NormallyOpen);
    // Flag 1 is box 9, row 17.
    QCOMPARE(e.output(9).text, QString("NOTTE "));
    QVERIFY(!e.buttonUnavailable(ModuleEditor::Delete));

    EditorHarness hall;
    // A module of another type, "11", whose input 1 is linked.
    hall.open("0B0B11");
    QVERIFY(hall.editor.input(1).linked);
}

// A module code not yet in the project is built on open as a new module, with a full set of rows.
void TestModuleEditor::opensANewModuleWithItsNewRows() {
    EditorHarness h;
    h.goOnLine();
    h.open("012315");
    QVERIFY(h.editor.isNewModule());
    QCOMPARE(h.state.module.TABELLA_PUNTI_MODULO.NUMERO_RIGHE_MODULO, 32);
    // The new module takes the next free numeric nick, here "7".
    QCOMPARE(h.state.module.TABELLA_PUNTI_MODULO.MODULO_NICK_NUMERICO, QString("7"));
    QCOMPARE(h.editor.input(1).text, QString());
    QCOMPARE(h.editor.inputKind(1), QChar('P'));
    // A new module cannot be deleted or replaced until it is saved.
    QVERIFY(h.editor.buttonUnavailable(ModuleEditor::Delete));
    QVERIFY(h.editor.buttonUnavailable(ModuleEditor::Replace));
    QVERIFY(!h.editor.buttonUnavailable(ModuleEditor::Save));
    // On line, the line state also names the port.
    QCOMPARE(h.editor.lineState(), QString("ON_LINE  su comm    1"));

    // A type the editor does not know: one message, nothing built, the editor closes itself.
    EditorHarness refused;
    // Type "1E" is unknown to the editor.
    refused.open("01231E");
    QVERIFY(refused.editor.refused());
    QCOMPARE(refused.dialogs.shown().size(), 1);
    QCOMPARE(refused.dialogs.shown().first().title, QString("ATTENZIONE"));
}

// Each row lists the radio modules in the project, the receivers expected on offer, the index
// chosen and whether the choice is shown.
void TestModuleEditor::receiverChoiceListsEveryRadioModule_data() {
    QTest::addColumn<QStringList>("radioModules");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the stored receiver is chosen") << QStringList{"0C0C4A", "0D0D4A"} << QStringList{"0C0C4A", "0D0D4A"}
                                                   << 1 << true;
    QTest::newRow("a single radio module is the receiver, without a choice")
        << QStringList{"0C0C4A"} << QStringList{"0C0C4A"} << 0 << false;
    // For i = 1 the code is "01" + "004A" = "01004A"; seven codes of type "4A".
    QStringList seven;
    for (int i = 1; i <= 7; ++i) {
        seven.append(QStringLiteral("0%1").arg(i) + QStringLiteral("004A"));
    }
    QTest::newRow("a seventh radio module is offered too") << seven << seven << 0 << true;
}

void TestModuleEditor::receiverChoiceListsEveryRadioModule() {
    QFETCH(QStringList, radioModules);
    QFETCH(QStringList, offered);
    QFETCH(int, chosen);
    QFETCH(bool, shown);
    EditorHarness h;
    // The module list starts with an empty entry and an unrelated type-15 module and ends with the
    // opened command itself; only the type-4A entries are expected on offer.
    h.state.modules.CODICI_MODULI = QStringList{QString(), "0A0A15"} + radioModules + QStringList{"0E0E34"};
    h.open("0E0E34");
    QCOMPARE(h.editor.receivers(), offered);
    QCOMPARE(h.editor.chosenReceiver(), chosen);
    QCOMPARE(h.editor.receiverChoiceShown(), shown);

    // The save pairs the command with the receiver chosen.
    h.editor.receiverChosen(static_cast<int>(offered.size()) - 1);
    QVERIFY(h.editor.save());
    QCOMPARE(h.rows("SELECT riserva4 FROM nick WHERE ID = 81").first().left(6), offered.last());
}

// Points 1-8 are inputs and point k+8 is output k; point 17 would be output 9, past what the
// highlight accepts.
void TestModuleEditor::highlightTakesTheShownPointOnce_data() {
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("highlighted");
    QTest::newRow("input 3") << 3 << 3;
    QTest::newRow("input 5, hidden on this type") << 5 << 0;
    QTest::newRow("output 4") << 12 << 12;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("beyond the outputs") << 17 << 0;
}

void TestModuleEditor::highlightTakesTheShownPointOnce() {
    QFETCH(int, point);
    QFETCH(int, highlighted);
    EditorHarness h;
    h.state.moduleEditor.PUNTO_DA_EVIDENZIARE = point;
    h.open("0A0A15");
    QCOMPARE(h.editor.highlightedPoint(), highlighted);
    // The highlighted point is mapped back to its box, either an input or output point - 8.
    if (highlighted >= 1 && highlighted <= 8) {
        QCOMPARE(h.editor.input(highlighted).background, Background::Highlight);
    } else if (highlighted >= 9) {
        QCOMPARE(h.editor.output(highlighted - 8).background, Background::Highlight);
    }
    // The point to highlight is consumed on open, whether or not it could be shown.
    QCOMPARE(h.state.moduleEditor.PUNTO_DA_EVIDENZIARE, 0);
}

void TestModuleEditor::namesThatOthersNeedCannotBeEmptied() {
    EditorHarness h;
    h.open("0A0A15");
    ModuleEditor& e = h.editor;

    // The stored form drops the leading blanks and keeps the double blank inside.
    QCOMPARE(e.inputNameEdited(3, "  Luce  scale"), QString("Luce  scale"));

    // Output 1 drives a link.
    e.nameFocused("LUCE CAMERA ");
    QCOMPARE(e.outputNameEdited(1, ""), QString("LUCE CAMERA "));
    QCOMPARE(h.dialogs.shownTexts(), QStringList{linkedNameText});
    h.dialogs.clear();

    // Output 2 needs output 1 on, not the other way round: its name may go, and its AND with it.
    e.nameFocused("ABAT JOUR ");
    QCOMPARE(e.outputNameEdited(2, ""), QString());
    // An output without name keeps no AND conditions of its own.
    QCOMPARE(h.state.module.TABELLA_PUNTI_MODULO.PUNTO_MODO[10].mid(8, 8), QString("00000000"));
    QVERIFY(h.dialogs.shown().isEmpty());

    // Flags may lose their names.
    e.nameFocused("NOTTE ");
    // A name of blanks alone counts as empty.
    QCOMPARE(e.outputNameEdited(9, " "), QString());
    QVERIFY(h.dialogs.shown().isEmpty());

    // An output that another output needs on keeps its name; the message names that other output.
    EditorHarness free;
    free.database.execute("DELETE FROM associazioni");
    free.open("0A0A15");
    free.editor.nameFocused("LUCE CAMERA ");
    QCOMPARE(free.editor.outputNameEdited(1, ""), QString("LUCE CAMERA "));
    QCOMPARE(free.dialogs.shownTexts(), QStringList{"ABAT JOUR   SI ATTIVA SOLO SE QUESTA USCITA è ATTIVA \n"
                                                    "ELIMINARE PRIMA LA FUNZIONE  <AND>  IN   ABAT JOUR "});
}

// Names are stored one per nick row, with the module name in note; IDs 2, 9, 11 and 18 are input
// 2, output 1, output 3 and flag 2 (output 10).
void TestModuleEditor::saveStoresTheNameFormsAndRenamesTheLinks() {
    EditorHarness h;
    h.open("0A0A15");
    ModuleEditor& e = h.editor;
    e.inputNameEdited(2, "Pulsante bagno   ");
    e.outputNameEdited(1, "Luce letto   ");
    e.outputNameEdited(3, "");
    e.outputNameEdited(10, "Flag due");
    e.outputContactChosen(1, point_mode::Contact::NormallyClosed);
    e.moduleNameEdited("Camera grande");
    QVERIFY(e.save());
    QCOMPARE(h.state.moduleEntry.ESITO_AZIONE, QString("SI"));
    QCOMPARE(h.rows("SELECT nick, note FROM nick WHERE ID IN (2, 9, 11, 18) ORDER BY ID"),
             (QStringList{"Pulsante bagno|Camera grande", "Luce letto |Camera grande", "|Camera grande",
                          "Flag due |Camera"}));
    // Choosing NormallyClosed for output 1 makes its modo begin with "PI".
    QCOMPARE(h.rows("SELECT modo FROM nick WHERE ID = 9").first().left(2), QString("PI"));
    // The link that receives on output 1 is renamed with it.
    QCOMPARE(h.rows("SELECT nick_ricevente, nick_trasmittente FROM associazioni WHERE ID = 1"),
             QStringList{"Luce letto |PORTA"});

    // The new module is appended with its names.
    EditorHarness n;
    // Saving a new module appends its 32 rows to the project; campo holds the point number as
    // text.
    n.open("012311");
    n.editor.inputNameEdited(1, "Campanello");
    QVERIFY(n.editor.save());
    QCOMPARE(n.rows("SELECT count(*) AS n FROM nick WHERE codice = '012311'"), QStringList{"32"});
    QCOMPARE(n.rows("SELECT nick FROM nick WHERE codice = '012311' AND campo = '1'"), QStringList{"Campanello"});
}

void TestModuleEditor::duplicateNamesRefuseTheSave_data() {
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<QStringList>("points"); // the points the message names; empty: the save goes through
    // Matching ignores case and surrounding blanks, so "luce camera" collides with "LUCE CAMERA".
    QTest::newRow("two outputs, case and blanks aside")
        << 3 << "luce camera" << 0 << "" << QStringList{"Uscita 1: LUCE CAMERA", "Uscita 3: luce camera"};
    QTest::newRow("an output of another module") << 3 << "Luce sala" << 0 << "" << QStringList{"Uscita 3: Luce sala"};
    QTest::newRow("an input of another module") << 0 << "" << 2 << "porta " << QStringList{"Ingresso 2: porta"};
    QTest::newRow("two inputs of the module")
        << 0 << "" << 2 << "pulsante letto" << QStringList{"Ingresso 1: PULSANTE LETTO", "Ingresso 2: pulsante letto"};
    // Inputs are compared only with inputs and outputs only with outputs.
    QTest::newRow("an input and an output may share a name") << 0 << "" << 2 << "LUCE CAMERA" << QStringList{};
    // The flag's box is hidden behind its panel: the message names it.
    QTest::newRow("a flag against an output")
        << 12 << "Abat jour" << 0 << "" << QStringList{"Uscita 2: ABAT JOUR", "Flag 4: Abat jour"};
    // Names used only by rows of a deleted module do not block a save.
    QTest::newRow("a name only a deleted module used") << 0 << "" << 2 << "Vecchio ingresso" << QStringList{};
    QTest::newRow("the module saved again as it is") << 0 << "" << 0 << "" << QStringList{};
}

void TestModuleEditor::duplicateNamesRefuseTheSave() {
    QFETCH(int, output);
    QFETCH(QString, outputName);
    QFETCH(int, input);
    QFETCH(QString, inputName);
    QFETCH(QStringList, points);
    // An empty list of points means the save must go through.
    const bool refused = !points.isEmpty();
    EditorHarness h;
    h.open("0A0A15");
    if (output > 0) {
        h.editor.outputNameEdited(output, outputName);
    }
    if (input > 0) {
        h.editor.inputNameEdited(input, inputName);
    }
    QCOMPARE(h.editor.save(), !refused);
    QCOMPARE(h.state.moduleEntry.ESITO_AZIONE, QString(refused ? "NO" : "SI"));
    // The expected message is duplicateText followed by each point, joined by newlines.
    QCOMPARE(h.dialogs.shownTexts(), refused ? QStringList{(QStringList{duplicateText} + points).join(u'\n')} : QStringList{});
    if (refused) {
        // The edited box is marked as a duplicate for the user to see.
        QVERIFY(output > 0 ? h.editor.output(output).duplicate : h.editor.input(input).duplicate);
        // Nothing reached the project.
        QCOMPARE(h.rows("SELECT nick FROM nick WHERE ID IN (2, 11, 20) ORDER BY ID"), (QStringList{"", "", ""}));
    }
}

void TestModuleEditor::safetyInputsNeedAReadingInterval() {
    EditorHarness h;
    h.open("0A0A15");
    // A safety kind counts even on an input without name.
    h.editor.inputKindChosen(6, 'i');
    QVERIFY(!h.editor.save());
    QCOMPARE(h.dialogs.shown().size(), 1);
    QCOMPARE(h.dialogs.shown().first().title, QString("             A T T E N Z I O N E           "));

    // Field 2 (characters 12-14 of `riserva3` of row 1) set by the options panel.
    h.state.module.TABELLA_PUNTI_MODULO.PUNTO_RISERVA3[1].replace(11, 3, "010");
    QVERIFY(h.editor.save());
    // The chosen kind is stored as the first character of the input's modo.
    QCOMPARE(h.rows("SELECT modo FROM nick WHERE ID = 6").first().left(1), QString("i"));
}

void TestModuleEditor::typeStepsOfTheSave() {
    // The modulator names its input 8 after output 1 and links the two, once.
    EditorHarness m;
    m.open("01231F");
    m.editor.outputNameEdited(1, "Presa");
    QVERIFY(m.editor.save());
    // Reopening and saving again must neither add a second link nor change input 8's name.
    m.open("01231F");
    QVERIFY(m.editor.save());
    // Input 8 gets "(COMANDO) " plus the output's stored name with its trailing blank.
    QCOMPARE(m.rows("SELECT nick FROM nick WHERE codice = '01231F' AND campo = '8'"), QStringList{"(COMANDO) Presa "});
    QCOMPARE(m.rows("SELECT count(*) AS n FROM associazioni WHERE identificativoRX LIKE '01231F%'"), QStringList{"1"});

    // A stored modulator whose output 1 is named only now: its link is new, and the save still writes
    // the module's own rows, and no other module's.
    EditorHarness later;
    later.open("04561F");
    QVERIFY(later.editor.save());
    // Every other module's rows are captured so the later save can be shown to touch none of them.
    const QStringList otherRows = later.rows("SELECT ID, codice, nick FROM nick WHERE codice <> '04561F' ORDER BY ID");
    later.open("04561F");
    later.editor.outputNameEdited(1, "Lampada");
    QVERIFY(later.editor.save());
    QCOMPARE(later.rows("SELECT nick FROM nick WHERE codice = '04561F' AND campo IN ('8', '9') ORDER BY ID"),
             (QStringList{"(COMANDO) Lampada ", "Lampada "}));
    QCOMPARE(later.rows("SELECT count(*) AS n FROM associazioni WHERE identificativoRX LIKE '04561F%'"),
             QStringList{"1"});
    QCOMPARE(later.rows("SELECT ID, codice, nick FROM nick WHERE codice <> '04561F' ORDER BY ID"), otherRows);

    // The light sensor's output follows the sensor kind.
    EditorHarness s;
    s.open("012319");
    s.editor.inputNameEdited(1, "Sensore");
    QVERIFY(s.editor.save());
    QCOMPARE(s.rows("SELECT nick, tipologia FROM nick WHERE codice = '012319' AND campo = '9'"),
             QStringList{"ATTIVAZIONE Sensore|REGOLATORE"});

    // The badge reader's inputs are plain push-buttons.
    EditorHarness b;
    b.open("01231A");
    QVERIFY(b.editor.save());
    QCOMPARE(b.rows("SELECT DISTINCT modo FROM nick WHERE codice = '01231A' AND CAST(campo AS INTEGER) <= 8"),
             QStringList{"P"});
}

void TestModuleEditor::aFailedSaveStoresNothing() {
    EditorHarness h;
    h.open("0A0A15");
    // A name edit gives the save rows to write before it reaches the links.
    h.editor.inputNameEdited(2, "Nuovo nome");
    // The links cannot be renamed: the rows written before must go back as well.
    h.database.execute("ALTER TABLE associazioni RENAME TO altre");
    QVERIFY(!h.editor.save());
    QCOMPARE(h.state.moduleEntry.ESITO_AZIONE, QString("NO"));
    QCOMPARE(h.rows("SELECT nick FROM nick WHERE ID = 2"), QStringList{""});

    // A project whose points cannot be read: the user is told why and the editor does not open.
    EditorHarness unreadable;
    // With nick renamed, open cannot read the points, and the message must name that table.
    unreadable.database.execute("ALTER TABLE nick RENAME TO altro");
    unreadable.open("0A0A15");
    QVERIFY(unreadable.editor.refused());
    QCOMPARE(unreadable.state.moduleEntry.ESITO_AZIONE, QString("NO"));
    QVERIFY(unreadable.dialogs.shownTexts().last().contains("nick"));

    // A new module of a type that builds no rows (a radio code) has nothing to store: the save says
    // so instead of seeming to succeed.
    EditorHarness radio;
    radio.open("0F0F35");
    QVERIFY(radio.editor.isNewModule());
    QVERIFY(!radio.editor.save());
    QCOMPARE(radio.state.moduleEntry.ESITO_AZIONE, QString("NO"));
    QCOMPARE(radio.dialogs.shown().size(), 1);
    QVERIFY(radio.dialogs.shownTexts().first().contains("non ha punti"));
    QCOMPARE(radio.rows("SELECT count(*) AS n FROM nick WHERE codice = '0F0F35'"), QStringList{"0"});
}

void TestModuleEditor::aRefusedChangeLeavesTheProgramState_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("code");
    // The write the project refuses, by a rule of its own standing in for a full disk.
    QTest::addColumn<QString>("refused");
    // Each trigger makes one kind of statement abort, at a different step of each change.
    QTest::newRow("save, refused at its links' names") << "save" << "0A0A15" << "UPDATE ON associazioni";
    QTest::newRow("new mains modulator, refused after its fixed link") << "save" << "0C0D1F" << "INSERT ON nick";
    QTest::newRow("delete, refused at its links") << "delete" << "0A0A15" << "DELETE ON associazioni";
    // Deletion rewrites the last two characters of a code to "FF", so this trigger fires only when
    // the fourth page, "FFF323", is marked.
    QTest::newRow("door phone delete, refused at its last page")
        << "delete" << "FFF023" << "UPDATE ON nick WHEN NEW.codice = 'FFF3FF'";
    QTest::newRow("replacement, refused at its links") << "replace" << "0A0A15" << "UPDATE ON associazioni";
}

// A save, delete or replacement that the project refuses writes nothing and leaves the program state
// as it was (the point table, the current link, the module's code), but for the outcome it reports.
void TestModuleEditor::aRefusedChangeLeavesTheProgramState() {
    QFETCH(QString, change);
    QFETCH(QString, code);
    QFETCH(QString, refused);
    EditorHarness h;
    // The door-phone case needs all four pages stored first, so that the delete has four pages to
    // mark.
    if (code.startsWith(u"FFF")) {
        for (const char* page : {"FFF023", "FFF123", "FFF223", "FFF323"}) {
            h.open(page);
            QVERIFY(h.editor.save());
        }
    }
    h.open(code);
    // Edits are made before the failure is armed, so the refused change has something to write.
    h.editor.inputNameEdited(2, "Nuovo nome");
    h.editor.outputNameEdited(1, "LAMPADA");
    // RAISE(ABORT) fails the chosen statement with 'disco pieno', and that text must reach the
    // user's dialog.
    h.database.execute("CREATE TRIGGER refuse BEFORE " + refused + " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    // The union covers both tables in one listing, so any row changed, added or removed shows in
    // the comparison.
    const QString everyRow = "SELECT ID, codice, nick, riserva FROM nick UNION ALL SELECT ID, identificativoRX, "
                             "identificativoTX, nick_ricevente FROM associazioni";
    const QStringList rowsBefore = h.rows(everyRow);
    // The whole program state is copied so the comparison can cover it field by field.
    const ProgramState before = h.state;
    if (change == u"save") {
        QVERIFY(!h.editor.save());
    } else if (change == u"delete") {
        h.dialogs.queueAnswer(DialogService::Answer::Yes);
        QVERIFY(!h.editor.remove());
    } else {
        // A refused replacement reports NotStored and leaves ESITO_AZIONE out of the check below.
        QCOMPARE(h.editor.replacementTyped(EditorHarness::serialOf("0F1015")), ModuleEditor::Replacement::NotStored);
    }
    QVERIFY2(h.dialogs.shownTexts().last().contains("disco pieno"), qPrintable(h.dialogs.shownTexts().last()));
    QCOMPARE(h.rows(everyRow), rowsBefore);
    ProgramState after = h.state;
    if (change != u"replace") {
        QCOMPARE(after.moduleEntry.ESITO_AZIONE, QString("NO"));
        after.moduleEntry.ESITO_AZIONE = before.moduleEntry.ESITO_AZIONE;
    }
    // The code typed for the replacement stays as typed.
    after.module.CODICE_SOSTITUTO = before.module.CODICE_SOSTITUTO;
    QVERIFY(after == before);
}

// Delete asks first; a No must leave the module's 32 rows as they are.
void TestModuleEditor::deleteMarksTheRowsAndRemovesTheLinks() {
    EditorHarness h;
    h.open("0A0A15");
    h.dialogs.queueAnswer(DialogService::Answer::No);
    QVERIFY(!h.editor.remove());
    QCOMPARE(h.state.moduleEntry.ESITO_AZIONE, QString("NO"));
    QCOMPARE(h.rows("SELECT count(*) AS n FROM nick WHERE codice = '0A0A15'"), QStringList{"32"});

    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    QVERIFY(h.editor.remove());
    QCOMPARE(h.dialogs.shown().last().title, QString("ELIMINA MODULO"));
    // After a Yes, all rows up to ID 32 carry the code ending in "FF" and riserva "K", and the
    // module's links are gone.
    QCOMPARE(h.rows("SELECT DISTINCT codice, riserva FROM nick WHERE ID <= 32"), QStringList{"0A0AFF|K"});
    QCOMPARE(h.rows("SELECT count(*) AS n FROM associazioni"), QStringList{"0"});

    // The door-phone interface goes with its four pages.
    EditorHarness d;
    // The four pages are saved first so that the delete finds them all in the project.
    for (const char* page : {"FFF023", "FFF123", "FFF223", "FFF323"}) {
        d.open(page);
        QVERIFY(d.editor.save());
    }
    d.open("FFF023");
    QVERIFY(d.editor.remove());
    QCOMPARE(d.dialogs.shown().last().title, QString("ELIMINA TUTTA L' INTERFACCIA VIDEOCITOFONO "));
    QCOMPARE(d.rows("SELECT count(*) AS n FROM nick WHERE codice LIKE 'FFF_23'"), QStringList{"0"});
    // All the pages' rows stay in nick, marked: 64 of them across the four pages.
    QCOMPARE(d.rows("SELECT count(*) AS n FROM nick WHERE codice LIKE 'FFF_FF' AND riserva = 'K'"), QStringList{"64"});
}

void TestModuleEditor::replacementChecksTheCodeAndLeavesThePointTableAlone() {
    EditorHarness h;
    h.open("0A0A15");
    using R = ModuleEditor::Replacement;
    // Five characters are too few for a code: Incomplete, before any other check.
    QCOMPARE(h.editor.replacementTyped("0A0B1"), R::Incomplete);
    // A valid serial of type "11" cannot replace a type-"15" module.
    QCOMPARE(h.editor.replacementTyped(EditorHarness::serialOf("0A0B11")), R::Refused);
    QCOMPARE(h.dialogs.shownTexts().last(), QString("Tipo di modulo non compatibile "));
    QString wrong = EditorHarness::serialOf("0A0B15");
    // Flipping one character of a valid serial between '0' and '1' must fail the serial check.
    wrong[7] = wrong[7] == u'0' ? u'1' : u'0';
    QCOMPARE(h.editor.replacementTyped(wrong), R::Refused);
    QCOMPARE(h.dialogs.shownTexts().last(), QString("Codice inserito non corretto"));

    // A code of the project: refused, and the module in hand is still the one in the table.
    h.database.execute("UPDATE nick SET codice = '0C0C15' WHERE codice = '0C0C4A'");
    QCOMPARE(h.editor.replacementTyped(EditorHarness::serialOf("0C0C15")), R::AlreadyInProject);
    QCOMPARE(h.dialogs.shownTexts().last(), QString("Questo modulo esiste già "));
    // The refusal leaves the point table on the module being edited.
    QCOMPARE(h.state.module.TABELLA_PUNTI_MODULO.PUNTO_CODICE[1], QString("0A0A15"));
    QVERIFY(h.editor.save());
    // The save still writes under "0A0A15" and leaves the other module's 16 rows alone.
    QCOMPARE(h.rows("SELECT count(*) AS n FROM nick WHERE codice = '0C0C15'"), QStringList{"16"});
    QCOMPARE(h.rows("SELECT count(*) AS n FROM nick WHERE codice = '0A0A15'"), QStringList{"32"});
}

void TestModuleEditor::replacementMovesRowsAndLinks() {
    EditorHarness h;
    h.open("0A0A15");
    // Names typed and not saved are not taken over: the person is asked first, and No keeps them.
    h.editor.outputNameEdited(4, "Non salvato");
    h.dialogs.queueAnswer(DialogService::Answer::No);
    QCOMPARE(h.editor.replacementTyped(EditorHarness::serialOf("0F1015")), ModuleEditor::Replacement::Kept);
    QCOMPARE(h.dialogs.shownTexts(), QStringList{"Vuoi veramente uscire senza salvare  ?"});
    QCOMPARE(h.rows("SELECT count(*) AS n FROM nick WHERE codice = '0F1015'"), QStringList{"0"});
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    // With Yes, the rows move to the new code without the unsaved name, so output 4 (ID 12) stays
    // empty, and the link's receiver takes the new code.
    QCOMPARE(h.editor.replacementTyped(EditorHarness::serialOf("0F1015")), ModuleEditor::Replacement::Done);
    QCOMPARE(h.dialogs.shownTexts().last(), QString("Sostituzione avvenuta con successo  "));
    QCOMPARE(h.rows("SELECT count(*) AS n FROM nick WHERE codice = '0F1015' AND ID <= 32"), QStringList{"32"});
    QCOMPARE(h.rows("SELECT nick FROM nick WHERE ID IN (9, 12) ORDER BY ID"), (QStringList{"LUCE CAMERA ", ""}));
    QCOMPARE(h.rows("SELECT identificativoRX FROM associazioni WHERE ID = 1"), QStringList{"0F1015/1"});

    // The input module of the older type takes its successor's serial.
    EditorHarness old;
    // Type "47" is saved first so that its rows exist, then replaced by a serial of type "14".
    old.open("012347");
    QVERIFY(old.editor.save());
    old.open("012347");
    QCOMPARE(old.editor.replacementTyped(EditorHarness::serialOf("012414")), ModuleEditor::Replacement::Done);
    // Rows past ID 96, where the saved module was appended, all take the successor's code.
    QCOMPARE(old.rows("SELECT DISTINCT codice FROM nick WHERE ID > 96"), QStringList{"012414"});
}

void TestModuleEditor::testsSwitchTheModuleAndEveryCloseReleasesThem() {
    EditorHarness h;
    h.open("0A0A15");
    // Off line: the colour changes, the user is told, nothing is written.
    h.editor.outputTest(2);
    QCOMPARE(h.editor.output(2).background, Background::TestOn);
    QCOMPARE(h.dialogs.shownTexts(), QStringList{"Per eseguire test sull' impianto occorre essere ''ON-LINE''"});
    QVERIFY(h.frames().isEmpty());
    h.editor.outputTest(2);
    QCOMPARE(h.editor.output(2).background, Background::TestOff);

    h.goOnLine();
    // On line, each toggle sends the full mask: on 1 gives 1, then on 3 gives 5, then off 1 gives
    // 4.
    h.editor.outputTest(1);
    h.editor.outputTest(3);
    h.editor.outputTest(1);
    QCOMPARE(h.editor.output(1).background, Background::TestOff);
    QCOMPARE(h.frames(), (QByteArrayList{outputMaskFrame(1), outputMaskFrame(5),
                                         outputMaskFrame(4)}));
    // A save closes the window: the output still on is released.
    QVERIFY(h.editor.save());
    // The close after the save releases the output left on with mask 0 and clears the stored mask.
    h.editor.close();
    QCOMPARE(h.frames().last(), outputMaskFrame(0));
    QCOMPARE(h.state.moduleEditor.MASCHERA_USCITE_INVERTITE, 0);

    // Nothing switched on: no release frame; a port the user disconnected gets nothing either.
    EditorHarness quiet;
    quiet.goOnLine();
    quiet.open("0A0A15");
    quiet.editor.close();
    QVERIFY(quiet.frames().isEmpty());
    EditorHarness gone;
    gone.goOnLine();
    gone.open("0A0A15");
    gone.editor.outputTest(1);
    // With the port set to 0, the close sends nothing, so only the frame from the test remains.
    gone.state.bus.PORTA_COM = 0;
    gone.editor.close();
    QCOMPARE(gone.frames().size(), 1);

    // Outputs 1 and 2 interlocked (stored on either output): while one is on the other is refused
    // with the reason, and no frame switches both.
    for (const int holder : {1, 2}) {
        EditorHarness shutter;
        shutter.goOnLine();
        shutter.open("0A0A15");
        // partner = 3 - holder, so holder 1 pairs with output 2 and holder 2 with output 1.
        const int partner = 3 - holder;
        // Output k's modo is row k+8; its characters 16-23 mark the interlocked output, one
        // character per output.
        shutter.state.module.TABELLA_PUNTI_MODULO.PUNTO_MODO[holder + 8] =
            QStringLiteral("I0000000" "00000000") + (partner == 1 ? "10000000" : "01000000");
        shutter.editor.outputTest(1);
        shutter.editor.outputTest(2);
        QCOMPARE(shutter.editor.output(2).background, Background::Normal);
        QVERIFY(shutter.dialogs.shownTexts().last().contains("INTER-BLOCCATA con l'uscita 1"));
        shutter.editor.outputTest(1);
        shutter.editor.outputTest(2);
        // Output 2 is refused while output 1 is on; after output 1 is off (mask 0), output 2 alone
        // gives mask 2.
        QCOMPARE(shutter.frames(), (QByteArrayList{outputMaskFrame(1), outputMaskFrame(0), outputMaskFrame(2)}));
    }
}

void TestModuleEditor::inputTestOnlyForPlainKinds() {
    EditorHarness h;
    h.goOnLine();
    h.open("0A0A15");
    // Kind 'p' is not a plain push-button or switch, so its test is refused with a message and
    // sends nothing.
    h.editor.inputKindChosen(2, 'p');
    h.editor.inputTest(2);
    QCOMPARE(h.dialogs.shownTexts(), QStringList{"Test attivo solo per pulsanti e interruttori semplici."});
    QCOMPARE(h.dialogs.shown().first().title, QString("           M a r b o l t "));
    QVERIFY(h.frames().isEmpty());

    h.editor.inputTest(1);
    h.editor.inputTest(1);
    // Two tests of the same input send two different event frames, in that order.
    QCOMPARE(h.frames(), (QByteArrayList{inputEventFrame("0A0A", 1, 251), inputEventFrame("0A0A", 1, 9)}));
}

// When ATTESA_CHIUSURA_EDITOR is "SI", a close goes back to the project window, resets the flag to
// "NO" and frees the editor.
void TestModuleEditor::closeReturnsToTheOpener() {
    EditorHarness h;
    h.state.moduleEditor.ATTESA_CHIUSURA_EDITOR = "SI";
    h.open("0A0A15");
    h.editor.close();
    QCOMPARE(h.navigator.calls, QStringList{"showProjectWindow"});
    QCOMPARE(h.state.moduleEntry.EDITOR_OCCUPATO, 0);
    QCOMPARE(h.state.moduleEditor.ATTESA_CHIUSURA_EDITOR, QString("NO"));

    EditorHarness fromLinks;
    // When the link editor opened this editor, the close returns to the link editor instead.
    fromLinks.state.moduleEditor.EDITOR_COLLEGAMENTI_APERTO = "SI";
    fromLinks.open("0A0A15");
    fromLinks.editor.close();
    QCOMPARE(fromLinks.navigator.calls, QStringList{"showLinkEditor"});
}

namespace {

// What the person did in the editor before leaving it, by the name of its row.
void editBeforeLeaving(EditorHarness& h, const QByteArray& what) {
    ModuleEditor& e = h.editor;
    PointTable& table = h.state.module.TABELLA_PUNTI_MODULO;
    // The group sessions need the output names, so they are taken from the editor's output boxes.
    GroupEventsSession::OutputNames names;
    for (int k = 1; k <= GroupEventsSession::outputCount; ++k) {
        names.at(static_cast<std::size_t>(k - 1)) = e.output(k).text;
    }
    if (what == "a name typed") {
        e.inputNameEdited(2, "Puls bagno");
    } else if (what == "a name typed and typed back") {
        const QString name = e.input(2).text;
        // The name is changed and restored, so the net edit is nothing.
        e.inputNameEdited(2, name + "x");
        e.inputNameEdited(2, name);
    } else if (what == "another kind chosen") {
        e.inputKindChosen(1, 'I');
    } else if (what == "the output panel left by Escape") {
        // Output 2 switches on only while output 1 is on: the tick of that condition is taken away.
        QVERIFY(e.openOutputPanel(2));
        e.interlockBoxTicked(1, false);
        // Escape drops the panel's change, so nothing counts as lost.
        e.leaveOutputPanel();
    } else if (what == "the output panel closed without its condition") {
        QVERIFY(e.openOutputPanel(2));
        e.interlockBoxTicked(1, false);
        // Closing with the panel's own on and off values but without the condition keeps the
        // change.
        e.closeOutputPanel({e.outputPanel().onValue, e.outputPanel().offValue, 0, false});
    } else if (what == "the group events left after switching group") {
        // The session ends without a confirm, so the tick never reaches the table.
        GroupEventsSession groups(table, "15", names);
        groups.editor().setOutput(1, true);
        groups.chooseGroup(2);
    } else if (what == "the group events confirmed with a tick") {
        GroupEventsSession groups(table, "15", names);
        groups.editor().setOutput(1, true);
        // The confirm writes the tick into the point table, which a save would then store.
        groups.confirm();
    } else if (what == "an output switched by a test") {
        // Switching an output by test is not an edit.
        e.outputTest(1);
    } else if (what == "a card code being typed") {
        // A partial card code is still being typed.
        e.cardBoxEdited(3, "12");
    } else if (what == "a card added and taken away again") {
        // The same code is entered twice, each followed by the flash ending, so it is added and
        // then removed, leaving no net change.
        e.cardBoxEdited(3, "ABCDEF");
        e.cardFlashEnded();
        e.cardBoxEdited(3, "ABCDEF");
        e.cardFlashEnded();
    }
}

} // namespace

void TestModuleEditor::leavingAsksOnlyWhenSomethingWouldBeLost_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("lost");
    QTest::newRow("nothing done") << "0A0A15" << false;
    QTest::newRow("a name typed") << "0A0A15" << true;
    QTest::newRow("a name typed and typed back") << "0A0A15" << false;
    QTest::newRow("another kind chosen") << "0A0A15" << true;
    QTest::newRow("the output panel left by Escape") << "0A0A15" << false;
    QTest::newRow("the output panel closed without its condition") << "0A0A15" << true;
    QTest::newRow("the group events left after switching group") << "0A0A15" << false;
    QTest::newRow("the group events confirmed with a tick") << "0A0A15" << true;
    QTest::newRow("an output switched by a test") << "0A0A15" << false;
    // A module not yet in the project always has something to lose.
    QTest::newRow("a module not yet in the project") << "012315" << true;
    QTest::newRow("a card code being typed") << "12341A" << true;
    QTest::newRow("a card added and taken away again") << "12341A" << false;
}

// Leaving asks "Vuoi veramente uscire senza salvare  ?" only when it would lose something that a
// save would store, or a card code still being typed.
void TestModuleEditor::leavingAsksOnlyWhenSomethingWouldBeLost() {
    QFETCH(QString, code);
    QFETCH(bool, lost);
    EditorHarness h;
    // Codes ending in "1A" are badge readers; each is saved first so that the card edits are made
    // against a stored module.
    if (code.endsWith("1A")) {
        // A badge reader stored in the project.
        h.open(code);
        QVERIFY(h.editor.save());
        h.dialogs.clear();
    }
    h.open(code);
    // The row's data tag selects which edit editBeforeLeaving performs.
    editBeforeLeaving(h, QTest::currentDataTag());
    // Dialogs from the edits are cleared so that only the leaving question is checked.
    h.dialogs.clear();
    QCOMPARE(h.editor.hasUnsavedChanges(), lost);
    // With No queued, exitConfirmed is false when the question is asked and true when it is not.
    h.dialogs.queueAnswer(DialogService::Answer::No);
    QCOMPARE(h.editor.exitConfirmed(), !lost);
    QCOMPARE(h.dialogs.shownTexts(), lost ? QStringList{"Vuoi veramente uscire senza salvare  ?"} : QStringList{});
}

QTEST_GUILESS_MAIN(TestModuleEditor)
#include "tst_module_editor.moc"
