/*
 * Tests the module editor's options, values, output and card panels through EditorHarness. Each
 * test builds a fresh harness, may change database rows before open() so that loading sees them,
 * and may change the in-memory point table afterwards. It then drives the editor's panel calls and
 * checks three things: the point table, the dialogs the scripted service recorded, and, once
 * save() has succeeded, the rows read back from the nick table.
 */
#include "editor_harness.h"

#include <QTest>

using namespace quendel;
using namespace quendel::test;
using point_mode::Contact;

namespace {

// Dialog text expected each time normally closed is refused because of an interlock; the double
// space and the trailing space must match exactly.
const QString interlockText = QStringLiteral("Non è possibile assegnare un  contatto normalmente chiuso se si usa RECIPROCO ");
// Dialog text expected when one output would hold both an AND and an interlock with the same other
// output.
const QString andWithInterlock = QStringLiteral("Non è possibile assegnare AND e RECIPROCO insieme");

// Reads one entry of a point-table column through a pointer to member, so it sees edits that have
// not been saved yet; at() asserts that the index is in range.
QString row(EditorHarness& h, const QStringList PointTable::*column, int index) {
    return (h.state.module.TABELLA_PUNTI_MODULO.*column).at(index);
}

// Reads one column of the nick row for a module code and field number; %1 and %2 are filled first,
// then %3 with the field. value(0) gives an empty string when no row matches, so a missing row
// compares like an empty stored value.
QString stored(EditorHarness& h, const QString& column, const QString& code, int campo) {
    const QStringList values =
        h.rows(QStringLiteral("SELECT %1 FROM nick WHERE codice = '%2' AND campo = '%3'").arg(column, code).arg(campo));
    return values.value(0);
}

} // namespace

// Each slot builds its own harness, so no state passes from one test to the next; each _data slot
// feeds rows to the slot of the same name without the suffix.
class TestModuleEditorPanels : public QObject {
    Q_OBJECT

private slots:
    void optionsPanelStoresTheFieldsAndTheChoice_data();
    void optionsPanelStoresTheFieldsAndTheChoice();
    void valuesPanelOfAnInput_data();
    void valuesPanelOfAnInput();
    void aNewKindDropsTheValuesOnlyWhenTheUserChoosesIt();
    void linkedInputsKeepTheirKind();
    void outputPanelSectionsAndWhatClosingStores();
    void storedAndWithInterlockLosesTheInterlockOnOpening();
    void normallyClosedIsRefusedOncePerInterlock();
    void dimmerFunctionMakesAndReleasesTheDimmerInput();
    void dimmerParametersPathKeepsThePanelsEdits();
    void emergencyValueAndConsent();
    void unnamedOutputsOpenNothing();
    void cardEntryTogglesAndFlashes();
    void incompleteCardCodesAreNamedAtTheSave();
};

// Each type family's options panel, confirmed with what the user typed, as the project stores it.
void TestModuleEditorPanels::optionsPanelStoresTheFieldsAndTheChoice_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("choice"); // -1 none
    // Compared with the first 26 characters of the stored riserva3 of field 1.
    QTest::addColumn<QString>("riserva3");
    // Stored tipologia of field 9; an empty value skips that check.
    QTest::addColumn<QString>("tipologia9");
    QTest::addColumn<QChar>("connesso1"); // character 2 of row 1

    // Relays: the fields left alone keep what the panel shows (their defaults). The boxes refuse
    // what is out of range; should such a text reach the panel all the same, it is stored within
    // range, and a longer text is taken by its number.
    QTest::newRow("relays") << "123415" << QStringList{"0300", "12"} << -1 << "00000000255012020010010000" << "RELE"
                            << QChar('.');
    // "5" is stored padded as "005" in characters 8 to 10 of riserva3.
    QTest::newRow("dimmer") << "123405" << QStringList{"5"} << -1 << "00000000005000020000000000" << "DIMMER" << QChar('.');
    // No boxes are typed; choice 1 alone sets tipologia to RGB and the connesso mark to 'E'.
    QTest::newRow("LED as RGB") << "123426" << QStringList{} << 1 << "00000000000000020000000000" << "RGB" << QChar('E');
    // "30" becomes "030" in characters 8 to 10, and choice 1 marks the reader as inside with 'I'.
    QTest::newRow("badge reader inside") << "12341A" << QStringList{"30"} << 1 << "00000000030000000000000000"
                                         << "RELE" << QChar('I');
    // Choice 1 sets character 17 of riserva3 to '1'; tipologia is not checked for this module.
    QTest::newRow("radio command, variable code") << "123434" << QStringList{} << 1 << "00000000000000000100000000"
                                                  << "" << QChar('.');
    // The light module's power percentages stop at 100, its lux levels at 255.
    QTest::newRow("light, percentages") << "123424" << QStringList{"300", "150", "20", "101"} << -1
                                        << "00000000255100020100000000" << "" << QChar('.');
    // Nothing is typed or chosen, so only the regulator defaults the panel shows are stored.
    QTest::newRow("light sensor, regulator") << "123419" << QStringList{} << -1 << "00000000000005040125200001"
                                             << "REGOLATORE" << QChar('.');
}

void TestModuleEditorPanels::optionsPanelStoresTheFieldsAndTheChoice() {
    QFETCH(QString, code);
    QFETCH(QStringList, typed);
    QFETCH(int, choice);
    QFETCH(QString, riserva3);
    QFETCH(QString, tipologia9);
    QFETCH(QChar, connesso1);

    EditorHarness h;
    h.open(code);
    ModuleEditor& e = h.editor;
    // The panel must be opened before parameterEntries() so that the entries start from the
    // panel's defaults.
    e.openOptions();
    ParameterEntries entries = e.parameterEntries();
    // Only the first typed.size() boxes are overwritten; the rest keep the defaults.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        entries.boxes.at(static_cast<std::size_t>(i)) = typed.at(i);
    }
    // -1 leaves the selection the panel already had.
    if (choice >= 0) {
        entries.selected = static_cast<PanelChoice>(choice);
    }
    e.confirmPanel(entries);
    // stored() reads the database, so the save must succeed before the checks.
    QVERIFY(e.save());
    QCOMPARE(stored(h, "riserva3", code, 1).left(26), riserva3);
    if (!tipologia9.isEmpty()) {
        QCOMPARE(stored(h, "tipologia", code, 9), tipologia9);
    }
    // Character 1 of the connesso of field 1 holds the mark set by the choice.
    QCOMPARE(stored(h, "connesso", code, 1).at(1), connesso1);
}

void TestModuleEditorPanels::valuesPanelOfAnInput_data() {
    QTest::addColumn<QChar>("kind");
    // Written into characters 11 to 13 of riserva3 of row 1, the module's options, before the
    // input kind is chosen.
    QTest::addColumn<QString>("interval"); // parameter field 2
    // Text of each box as the panel shows it, or empty for a hidden box.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("riserva2");
    // Number of dialogs shown by the time the values panel has opened.
    QTest::addColumn<int>("messages");

    // Kind T shows only the second box, holding "010"; the three typed values are stored as three
    // groups of three digits.
    QTest::newRow("hold time default") << QChar('T') << "000" << QStringList{"", "010", ""} << QStringList{"0", "010", "0"}
                                       << "000010000" << 0;
    // "0015" is taken as 15, "999" is capped to 255, and "60" is padded to 060.
    QTest::newRow("dimmer, long and oversized texts") << QChar('V') << "000" << QStringList{"010", "002", "060"}
                                                      << QStringList{"0015", "999", "60"} << "015255060" << 0;
    QTest::newRow("pulses") << QChar('N') << "000" << QStringList{"004", "030", ""} << QStringList{"7", "30", "0"}
                            << "007030000" << 0;
    QTest::newRow("analog") << QChar('A') << "000" << QStringList{"005", "", ""} << QStringList{"5", "0", "0"}
                            << "005000000" << 0;
    // With a nonzero interval in the module options, the analog panel shows one message and no box
    // defaults, yet the typed values are still stored.
    QTest::newRow("analog on a timer") << QChar('A') << "010" << QStringList{"", "", ""} << QStringList{"5", "0", "0"}
                                       << "005000000" << 1;
    // A push-button shows no boxes; all zeros means inputHasValues() is false.
    QTest::newRow("push-button") << QChar('P') << "000" << QStringList{"", "", ""} << QStringList{"0", "0", "0"}
                                 << "000000000" << 0;
}

void TestModuleEditorPanels::valuesPanelOfAnInput() {
    QFETCH(QChar, kind);
    QFETCH(QString, interval);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QString, riserva2);
    QFETCH(int, messages);

    EditorHarness h;
    h.open("0A0A15");
    PointTable& table = h.state.module.TABELLA_PUNTI_MODULO;
    // Sets the module's interval before the kind is chosen, so the panel opens against it.
    table.PUNTO_RISERVA3[1].replace(11, 3, interval);
    ModuleEditor& e = h.editor;
    // The kind is chosen before the panel opens so that the panel's boxes match that kind.
    e.inputKindChosen(3, kind);
    e.openInputValues(3);
    QVERIFY(e.valuesPanelOpen());
    QCOMPARE(h.dialogs.shown().size(), messages);
    QStringList boxes;
    for (const ParameterBox& box : e.valuesPanel().boxes) {
        boxes.append(box.shown ? box.text : QString());
    }
    QCOMPARE(boxes, shown);

    // Entries are built fresh rather than taken from the panel, so every box is set from typed.
    ParameterEntries entries;
    for (int i = 0; i < 3; ++i) {
        entries.boxes.at(static_cast<std::size_t>(i)) = typed.at(i);
    }
    e.confirmPanel(entries);
    QVERIFY(!e.valuesPanelOpen());
    // riserva2 is 50 characters long: the nine value digits followed by 41 zeros.
    QCOMPARE(row(h, &PointTable::PUNTO_RISERVA2, 3), riserva2 + QString(41, u'0'));
    QCOMPARE(e.inputHasValues(3), riserva2 != u"000000000");
    // The module's options are untouched by an input's values.
    QCOMPARE(row(h, &PointTable::PUNTO_RISERVA3, 1).mid(11, 3), interval);
}

void TestModuleEditorPanels::aNewKindDropsTheValuesOnlyWhenTheUserChoosesIt() {
    EditorHarness h;
    // Before loading, field 3 gets kind T and the values 000015000 through SQLite's ||
    // concatenation, with the rest of each column kept by substr().
    h.database.execute("UPDATE nick SET modo = 'T' || substr(modo, 2), riserva2 = '000015000' || substr(riserva2, 10) "
                       "WHERE codice = '0A0A15' AND campo = '3'");
    h.open("0A0A15");
    ModuleEditor& e = h.editor;
    // Loading keeps them.
    QCOMPARE(row(h, &PointTable::PUNTO_RISERVA2, 3).left(9), QString("000015000"));
    QVERIFY(e.inputHasValues(3));
    // The same kind chosen again keeps them; another kind drops them at once.
    e.inputKindChosen(3, u'T');
    QCOMPARE(row(h, &PointTable::PUNTO_RISERVA2, 3).left(9), QString("000015000"));
    e.inputKindChosen(3, u'P');
    QCOMPARE(row(h, &PointTable::PUNTO_RISERVA2, 3).left(9), QString("000000000"));
    QVERIFY(!e.inputHasValues(3));
}

// Input 1 of this module is linked, so its kind list is refused with one dialog naming what it
// commands; the unlinked input 2 may open.
void TestModuleEditorPanels::linkedInputsKeepTheirKind() {
    EditorHarness h;
    h.open("0B0B11");
    // "PORTA" commands the bedroom light.
    QVERIFY(!h.editor.inputKindListMayOpen(1));
    QCOMPARE(h.dialogs.shown().size(), 1);
    QCOMPARE(h.dialogs.shown().at(0).text, QString("LUCE CAMERA \nCancellare prima il collegamento "));
    QCOMPARE(h.dialogs.shown().at(0).title, QString(" Questo ingresso è gia collegato a "));
    QVERIFY(h.editor.inputKindListMayOpen(2));
}

void TestModuleEditorPanels::outputPanelSectionsAndWhatClosingStores() {
    EditorHarness h;
    h.open("0A0A15");
    ModuleEditor& e = h.editor;
    // The output is named first, because an unnamed output opens no panel.
    e.outputNameEdited(3, "FARO");
    QVERIFY(e.openOutputPanel(3));
    // Opening the panel records the current output in the editor state.
    QCOMPARE(h.state.moduleEditor.USCITA_CORRENTE, 3);
    const ModuleEditor::OutputPanel& panel = e.outputPanel();
    QVERIFY(panel.interlocksShown && panel.eventValuesShown && !panel.dimmerOpenerShown && !panel.emergencyShown);
    QCOMPARE(panel.onValue, QString("251"));
    QCOMPARE(panel.offValue, QString("9"));
    // Caption 2 shows output 2's name; the unnamed output 4 shows dots.
    QCOMPARE(e.interlocks()->caption(2), QString("RELE 2 ABAT JOUR "));
    QCOMPARE(e.interlocks()->caption(4), QString("......."));

    e.interlockBoxTicked(1, true);  // AND with output 1
    e.interlockBoxTicked(10, true); // interlock with output 2
    e.interlockBoxTicked(3, true);  // its own box
    e.interlockBoxTicked(4, true);  // unnamed
    e.interlockBoxTicked(9, true);  // interlock with output 1, which is already an AND: refused
    // The own box and the unnamed box are ignored without a message; only the AND with interlock
    // conflict shows one.
    QCOMPARE(h.dialogs.shownTexts(), QStringList{andWithInterlock});
    // The off value "12" is stored as "000012000" in riserva2 of output 3's row.
    e.closeOutputPanel({"251", "12", 0, false});
    // Row 11 holds output 3. Character 0 is the kind, characters 8 to 15 the AND boxes and 16 to
    // 23 the interlock boxes, so only the AND with output 1 and the interlock with output 2 were
    // kept.
    QCOMPARE(row(h, &PointTable::PUNTO_MODO, 11), QString("P0000000" "10000000" "01000000"));
    QCOMPARE(row(h, &PointTable::PUNTO_RISERVA2, 11).left(9), QString("000012000"));
    QCOMPARE(e.outputLook(3), ModuleEditor::OutputLook::Conditions);
    QVERIFY(e.save());
    QCOMPARE(stored(h, "modo", "0A0A15", 11), QString("P0000000" "10000000" "01000000"));
    QCOMPARE(stored(h, "riserva2", "0A0A15", 11).left(9), QString("000012000"));
}

void TestModuleEditorPanels::storedAndWithInterlockLosesTheInterlockOnOpening() {
    EditorHarness h;
    // Stores output 2 (row 10) with both an AND and an interlock with output 1.
    h.database.execute("UPDATE nick SET modo = 'P0000000' || '10000000' || '10000000' WHERE ID = 10");
    h.open("0A0A15");
    // Opening keeps the AND, drops the interlock and shows the conflict message once.
    QVERIFY(h.editor.openOutputPanel(2));
    QCOMPARE(h.dialogs.shownTexts(), QStringList{andWithInterlock});
    QVERIFY(h.editor.interlocks()->ticked(1));
    QVERIFY(!h.editor.interlocks()->ticked(9));
    h.editor.closeOutputPanel({"251", "9", 0, false});
    // Closing the panel writes the dropped interlock back to the row.
    QCOMPARE(row(h, &PointTable::PUNTO_MODO, 10), QString("P0000000" "10000000" "00000000"));
}

void TestModuleEditorPanels::normallyClosedIsRefusedOncePerInterlock() {
    EditorHarness h;
    // Output 1 is interlocked with output 3, output 3 with output 1 and output 4 with output 1.
    h.database.execute("UPDATE nick SET modo = 'P0000000' || '00000000' || '00100000' WHERE ID = 9");
    // Outputs 3 and 4 (rows 11 and 12) are named and interlocked with output 1, so both count.
    h.database.execute("UPDATE nick SET modo = 'P0000000' || '00000000' || '10000000', nick = 'FARO ' "
                       "WHERE ID IN (11, 12)");
    h.open("0A0A15");
    ModuleEditor& e = h.editor;
    // The refusal returns NormallyOpen as the contact that stays in force.
    QCOMPARE(e.outputContactChosen(1, Contact::NormallyClosed), Contact::NormallyOpen);
    // One message per interlock involving output 1: its own with output 3, and those of outputs 3
    // and 4 with it, three in all.
    QCOMPARE(h.dialogs.shownTexts(), QStringList(3, interlockText));
    QCOMPARE(e.outputLook(1), ModuleEditor::OutputLook::Conditions);
    // Cleared so that the checks below see only new dialogs.
    h.dialogs.clear();
    // Output 2 has no interlock: normally closed stays, its picture turns dark and its panel is closed.
    QCOMPARE(e.outputContactChosen(2, Contact::NormallyClosed), Contact::NormallyClosed);
    QVERIFY(h.dialogs.shown().isEmpty());
    QCOMPARE(e.outputLook(2), ModuleEditor::OutputLook::Closed);
    QVERIFY(!e.openOutputPanel(2));
}

void TestModuleEditorPanels::dimmerFunctionMakesAndReleasesTheDimmerInput() {
    EditorHarness h;
    // Gives input 6 nonzero values, which choosing dimmer must clear (checked below).
    h.database.execute("UPDATE nick SET riserva2 = '005005005' || substr(riserva2, 10) WHERE ID = 6");
    h.open("0A0A15");
    ModuleEditor& e = h.editor;
    e.outputNameEdited(6, "Faretti");
    QCOMPARE(e.outputContactChosen(6, Contact::Dimmer), Contact::Dimmer);
    // The dimmer input is named "Variatore_" followed by the output's name.
    QCOMPARE(e.input(6).text, QString("Variatore_Faretti"));
    QCOMPARE(e.inputKind(6), QChar('V'));
    QCOMPARE(row(h, &PointTable::PUNTO_MODO, 6).left(2), QString("VV"));
    QCOMPARE(row(h, &PointTable::PUNTO_RISERVA2, 6).left(9), QString("000000000"));
    QVERIFY(e.save());
    QCOMPARE(stored(h, "nick", "0A0A15", 6), QString("Variatore_Faretti"));
    QCOMPARE(stored(h, "modo", "0A0A15", 6).left(2), QString("VV"));
    // Row 14 holds output 6, whose kind pair becomes PV.
    QCOMPARE(stored(h, "modo", "0A0A15", 14).left(2), QString("PV"));

    // Reopened, the dimmer input follows the output's name; normally open releases it.
    EditorHarness again;
    // A stored dimmer whose output name ends in a space; the input's text carries that space
    // along.
    again.database.execute("UPDATE nick SET nick = 'Faretti ', modo = 'PV' || substr(modo, 3) WHERE ID = 14");
    again.database.execute("UPDATE nick SET modo = 'VV' || substr(modo, 3) WHERE ID = 6");
    again.open("0A0A15");
    QCOMPARE(again.editor.input(6).text, QString("Variatore_Faretti "));
    // Normally open releases the dimmer input: its name is cleared, its kind goes back to P and
    // its modo to "P0".
    QCOMPARE(again.editor.outputContactChosen(6, Contact::NormallyOpen), Contact::NormallyOpen);
    QCOMPARE(again.editor.input(6).text, QString());
    QCOMPARE(again.editor.inputKind(6), QChar('P'));
    QCOMPARE(row(again, &PointTable::PUNTO_MODO, 6).left(2), QString("P0"));

    // While a link uses the dimmer input, the output stays a dimmer and the input keeps its name.
    EditorHarness linked;
    linked.database.execute("UPDATE nick SET nick = 'Faretti ', modo = 'PV' || substr(modo, 3) WHERE ID = 14");
    linked.database.execute("UPDATE nick SET nick = 'Variatore_Faretti', modo = 'VV' || substr(modo, 3) WHERE ID = 6");
    // A link with input 6 as the transmitter; while it exists, normally open is refused silently
    // and the output stays a dimmer.
    linked.database.execute("UPDATE associazioni SET nick_trasmittente = 'Variatore_Faretti', identificativoTX = "
                            "'0A0A15/6' WHERE ID = 1");
    linked.open("0A0A15");
    QCOMPARE(linked.editor.outputContactChosen(6, Contact::NormallyOpen), Contact::Dimmer);
    QCOMPARE(linked.editor.input(6).text, QString("Variatore_Faretti "));
    QVERIFY(linked.dialogs.shown().isEmpty());
}

void TestModuleEditorPanels::dimmerParametersPathKeepsThePanelsEdits() {
    EditorHarness h;
    h.database.execute("UPDATE nick SET nick = 'Faretti ', modo = 'PV' || substr(modo, 3) WHERE ID = 14");
    h.database.execute("UPDATE nick SET modo = 'VV' || substr(modo, 3) WHERE ID = 6");
    h.open("0A0A15");
    ModuleEditor& e = h.editor;
    QVERIFY(e.openOutputPanel(6));
    // A dimmer output's panel shows the dimmer parameters opener in place of the event values.
    QVERIFY(e.outputPanel().dimmerOpenerShown);
    QVERIFY(!e.outputPanel().eventValuesShown);
    e.interlockBoxTicked(1, true);
    // Leaving through the dimmer parameters stores the panel's boxes before the values panel
    // opens, as the row-14 check shows.
    e.openDimmerParameters({});
    // The AND ticked before leaving through the dimmer parameters is kept.
    QCOMPARE(row(h, &PointTable::PUNTO_MODO, 14).mid(8, 8), QString("10000000"));
    QVERIFY(e.valuesPanelOpen());
    // The values panel opens on point 6, the dimmer input.
    QCOMPARE(e.valuesPoint(), 6);
    QCOMPARE(e.valuesPanel().boxes[0].text, QString("010"));
    // "15", "2" and "60" are padded to 015, 002 and 060; nullopt leaves no choice selected.
    e.confirmPanel(ParameterEntries{{"15", "2", "60"}, std::nullopt});
    QCOMPARE(row(h, &PointTable::PUNTO_RISERVA2, 6).left(9), QString("015002060"));
}

void TestModuleEditorPanels::emergencyValueAndConsent() {
    struct Case {
        const char* type;
        int slider;
        bool consent;
        const char* value;
        const char* connesso;
    };
    // Traced results in characters 6 to 8 of riserva2 of field 9 (output 1): type 25 gives 000 at
    // 30 % and 255 at 60 %, and type 26 gives 128 at 50 % and 151 at 59 %. Consent turns the mark
    // at connesso character 1 from 'E' to 'e'.
    for (const Case c : {Case{"25", 30, false, "000", ".E......"}, Case{"25", 60, true, "255", ".e......"},
                         Case{"26", 50, false, "128", ".E......"}, Case{"26", 59, false, "151", ".E......"}}) {
        EditorHarness h;
        // The type is appended to "1234", giving module codes 123425 and 123426.
        const QString code = QStringLiteral("1234") + c.type;
        h.open(code);
        ModuleEditor& e = h.editor;
        e.outputNameEdited(1, "LUCE EMERGENZA");
        QVERIFY(e.openOutputPanel(1));
        QVERIFY(e.outputPanel().emergencyShown);
        QCOMPARE(e.outputPanel().emergencyPercent, 0);
        // The value emergencySliderMoved returns is passed on as the panel's emergency percentage.
        e.closeOutputPanel({"251", "9", e.emergencySliderMoved(c.slider), c.consent});
        QVERIFY(e.save());
        QCOMPARE(stored(h, "riserva2", code, 9).mid(6, 3), QString(c.value));
        QCOMPARE(stored(h, "connesso", code, 9), QString(c.connesso));
    }
    // Stored 128 shows as 50 %; without an emergency mark no section.
    EditorHarness h;
    h.open("123426");
    // Sets output 1's stored emergency value directly in the table.
    h.state.module.TABELLA_PUNTI_MODULO.PUNTO_RISERVA2[9].replace(6, 3, "128");
    // Row 10 (output 2) gets no emergency mark.
    h.state.module.TABELLA_PUNTI_MODULO.PUNTO_CONNESSO[10] = "........";
    h.editor.outputNameEdited(1, "A");
    h.editor.outputNameEdited(2, "B");
    QVERIFY(h.editor.openOutputPanel(1));
    QCOMPARE(h.editor.outputPanel().emergencyPercent, 50);
    // Closed without moving the slider, the stored value stays as it was, not 50 % stored again.
    h.editor.closeOutputPanel({"251", "9", 50, false});
    QCOMPARE(h.state.module.TABELLA_PUNTI_MODULO.PUNTO_RISERVA2[9].mid(6, 3), QString("128"));
    QVERIFY(h.editor.openOutputPanel(2));
    QVERIFY(!h.editor.outputPanel().emergencyShown);
}

void TestModuleEditorPanels::unnamedOutputsOpenNothing() {
    EditorHarness h;
    h.open("0A0A15");
    // No panel opens for an unnamed output, yet it still becomes the current output.
    QVERIFY(!h.editor.openOutputPanel(4));
    QCOMPARE(h.state.moduleEditor.USCITA_CORRENTE, 4);
    QVERIFY(!h.editor.outputContactListMayOpen(4));
    // Across both calls exactly one message was shown.
    QCOMPARE(h.dialogs.shownTexts(), QStringList{"Assegnare prima un nick-name"});
    QCOMPARE(h.editor.outputContact(4), Contact::NormallyOpen);
    QVERIFY(h.editor.outputContactListMayOpen(1));
}

void TestModuleEditorPanels::cardEntryTogglesAndFlashes() {
    EditorHarness h;
    h.open("12341A");
    ModuleEditor& e = h.editor;
    // An empty box shows the placeholder text.
    QCOMPARE(e.cardBox(2).text, QString("n° CARD"));
    // Five characters are incomplete: false is returned, nothing joins the list and event 2 is
    // counted as incomplete.
    QVERIFY(!e.cardBoxEdited(2, "A1B2C"));
    QVERIFY(e.cardList(2).isEmpty());
    QCOMPARE(e.incompleteCardCodes(), QList<int>{2});
    // The sixth character completes the code: it is added, true is returned and the box flashes
    // Added.
    QVERIFY(e.cardBoxEdited(2, "A1B2C3"));
    QCOMPARE(e.cardBox(2).flash, ModuleEditor::CardFlash::Added);
    QCOMPARE(e.cardList(2), QStringList{"A1B2C3"});
    QVERIFY(e.incompleteCardCodes().isEmpty());
    // A code completed in another box within the flash flashes without a second timer; the end of
    // the flash leaves a box being typed into as it is.
    QVERIFY(!e.cardBoxEdited(3, "000001"));
    QCOMPARE(e.cardList(3), QStringList{"000001"});
    QVERIFY(!e.cardBoxEdited(5, "12"));
    // The end of the flash resets box 2 to the placeholder and clears box 3's flash, while box 5
    // keeps its partial text.
    e.cardFlashEnded();
    QCOMPARE(e.cardBox(2).text, QString("n° CARD"));
    QCOMPARE(e.cardBox(3).flash, ModuleEditor::CardFlash::None);
    QCOMPARE(e.cardBox(5).text, QString("12"));
    // The same code again leaves the list. Typing on into the flashing box ends every flash at once.
    QVERIFY(e.cardBoxEdited(2, "A1B2C3"));
    QCOMPARE(e.cardBox(2).flash, ModuleEditor::CardFlash::Removed);
    QVERIFY(e.cardList(2).isEmpty());
    QVERIFY(!e.cardBoxEdited(6, "FFFFFF"));
    // Typing into the flashing box ends every flash: box 6 goes back to the placeholder and box 2
    // keeps "F".
    QVERIFY(!e.cardBoxEdited(2, "F"));
    QVERIFY(!e.cardFlashing());
    QCOMPARE(e.cardBox(2).text, QString("F"));
    QCOMPARE(e.cardBox(6).text, QString("n° CARD"));
    QCOMPARE(e.incompleteCardCodes(), (QList<int>{2, 5}));
    // Emptying a box drops its event from the incomplete list.
    QVERIFY(!e.cardBoxEdited(2, ""));
    QVERIFY(!e.cardBoxEdited(5, ""));
    QVERIFY(e.incompleteCardCodes().isEmpty());
    // Forty cards fill an event: the next is refused with a message.
    for (int i = 0; i < badge_cards::maximumCards; ++i) {
        // Codes are six-digit uppercase hex, e.g. i = 26 gives "00001A"; ending the flash after
        // each add keeps every add independent of the previous one.
        e.cardBoxEdited(4, QStringLiteral("%1").arg(i, 6, 16, QLatin1Char('0')).toUpper());
        e.cardFlashEnded();
    }
    // One more than maximumCards is refused with the full-list message, the box is reset and the
    // list size is unchanged.
    QVERIFY(!e.cardBoxEdited(4, "ABCDEF"));
    QCOMPARE(h.dialogs.shownTexts(), QStringList{badge_cards::fullListMessage(Language::Italian)});
    QCOMPARE(e.cardBox(4).text, QString("n° CARD"));
    QCOMPARE(e.cardList(4).size(), badge_cards::maximumCards);
    QVERIFY(e.save());
    QCOMPARE(stored(h, "dati_aggiuntivi1", "12341A", 3), QString("000001"));
    // Event 2's code was removed, so nothing is stored for it.
    QCOMPARE(stored(h, "dati_aggiuntivi1", "12341A", 2), QString());
    QCOMPARE(stored(h, "dati_aggiuntivi1", "12341A", 6), QString("FFFFFF"));
}

// A save with card codes left incomplete names each of their events, as the window shows it, with
// what its box holds; going back to complete them is the safe answer and stores nothing, the other
// answer saves the module without them.
void TestModuleEditorPanels::incompleteCardCodesAreNamedAtTheSave() {
    EditorHarness h;
    h.open("12341A");
    ModuleEditor& e = h.editor;
    // A named input adds its name in parentheses to that event's line in the question.
    e.inputNameEdited(5, "Porta ufficio");
    e.cardBoxEdited(1, "ABCDEF");
    e.cardFlashEnded();
    // Events 2 and 5 are left with incomplete codes while event 1 holds a complete one.
    e.cardBoxEdited(2, "1234");
    e.cardBoxEdited(5, "5678");

    // With no answer queued, the save is refused and the result is recorded as "NO".
    // cardToComplete points at the first incomplete event, and even event 1's complete code is not
    // stored.
    QVERIFY(!e.save());
    QCOMPARE(h.state.moduleEntry.ESITO_AZIONE, QString("NO"));
    QCOMPARE(e.cardToComplete(), 2);
    QCOMPARE(h.dialogs.shown().size(), 1);
    const ScriptedDialogService::Shown question = h.dialogs.shown().first();
    QVERIFY2(question.text.startsWith("Codice card incompleto in Evento lettura 2: 1234\n"
                                      "Codice card incompleto in Evento lettura 5 (Porta ufficio): 5678\n"),
             qPrintable(question.text));
    QCOMPARE(question.buttons, DialogService::Buttons::YesNo);
    QCOMPARE(question.safeAnswer, DialogService::Answer::Yes);
    QCOMPARE(stored(h, "dati_aggiuntivi1", "12341A", 1), QString());

    // Answering No saves the module: the complete code is stored, the incomplete ones are not, and
    // cardToComplete resets to 0.
    h.dialogs.queueAnswer(DialogService::Answer::No);
    QVERIFY(e.save());
    QCOMPARE(e.cardToComplete(), 0);
    QCOMPARE(stored(h, "dati_aggiuntivi1", "12341A", 1), QString("ABCDEF"));
    QCOMPARE(stored(h, "dati_aggiuntivi1", "12341A", 2), QString());
    QCOMPARE(stored(h, "dati_aggiuntivi1", "12341A", 5), QString());
}

// Runs the tests without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestModuleEditorPanels)
#include "tst_module_editor_panels.moc"
