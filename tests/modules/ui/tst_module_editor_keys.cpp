#include "common/language.h"
#include "common/own_texts.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/focus_frame.h"
#include "common/ui/focus_return.h"
#include "common/ui/text_box_guard.h"
#include "modules/ui/module_editor_harness.h"
#include "support/focus_audit.h"
#include "support/refusal_tips.h"
#include "support/refused_module_writes.h"

#include <QCheckBox>

#include <algorithm>

using namespace quendel;
using test::EditorWindowHarness;
using test::contact;
using test::letter;
using test::serial;

// The module editor by keyboard: what Tab reaches, what the value boxes take, what a save refuses.
class TestModuleEditorKeys : public QObject {
    Q_OBJECT
private slots:
    void theDuplicateMessageListsOnlyTheCurrentDuplicates();
    void valueBoxesReplaceTheirValueAndRefuseOutOfRange();
    void aZeroThatStandsForTheDefaultIsRefusedSayingSo_data();
    void aZeroThatStandsForTheDefaultIsRefusedSayingSo();
    void nameAndCodeBoxesTellTheKeysTheyDoNotTake();
    void tabReachesEveryListAndKeysChoose();
    void aCardBoxIsReachedBetweenItsNameAndItsList();
    void theHelpButtonComesAfterTheBoxesTypedInto();
    void greyedControlsAreSkippedByTab();
    void boxesThatCannotBeTypedIntoTakeNoKeyboard();
    void outputPanelTakesTheKeyboardAndGivesItBack_data();
    void outputPanelTakesTheKeyboardAndGivesItBack();
    void valuesPanelTakesTheKeyboardAndGivesItBack_data();
    void valuesPanelTakesTheKeyboardAndGivesItBack();
    void escapeLeavesTheFlagAndReplacementPanelsAsTheyWere_data();
    void escapeLeavesTheFlagAndReplacementPanelsAsTheyWere();
    void enterInTheReplacementCodeTriesARefusedStoreAgain();

private:
    const FocusReturn focusReturn_;
    const FocusFrame focusFrame_;
};

namespace {

QStringList names(const QList<QWidget*>& controls) {
    QStringList out;
    for (const QWidget* control : controls) {
        out.append(control->objectName());
    }
    return out;
}

// Tab from the control in `panel` that has the keyboard until the keyboard has left the panel, then
// on round the window until it is back in it.
void tabOutAndBack(QWidget* panel) {
    const auto inPanel = [panel] { return panel->isAncestorOf(QApplication::focusWidget()); };
    QVERIFY(inPanel());
    for (int presses = 0; presses < 200 && inPanel(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(!inPanel() && QApplication::focusWidget()->isVisible());
    for (int presses = 0; presses < 200 && !inPanel(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(inPanel());
}

} // namespace

// What cannot be used now is greyed and Tab passes it by: deleting or replacing a module not yet
// saved, an output's own AND and interlock boxes and those of outputs without name.
void TestModuleEditorKeys::greyedControlsAreSkippedByTab() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0123" "15");
    QStringList stops = names(test::tabStops(*h.editor));
    QVERIFY(stops.contains("Image1_1") && stops.contains("Image1_8"));
    QVERIFY(!stops.contains("Image1_2"));
    QVERIFY(!stops.contains("Image1_3"));
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickButton(ModuleEditor::Exit);
    QTRY_VERIFY(h.editor.isNull());

    h.enter("0A0A15");
    stops = names(test::tabStops(*h.editor));
    QVERIFY(stops.contains("Image1_2") && stops.contains("Image1_3"));
    h.typeName(h.box("Text1", 3), "FARO");
    h.clickControl("Image8_3");
    stops = names(test::tabStops(*h.editor));
    // Outputs 1 and 2 have names, 4 to 8 none.
    for (int box = 1; box <= 16; ++box) {
        const bool tickable = box == 1 || box == 2 || box == 9 || box == 10;
        QCOMPARE(stops.contains(controlArrayName("Check4", box)), tickable);
        QCOMPARE(h.control(controlArrayName("Check4", box))->isEnabled(), tickable);
    }
}

// The LED driver's emergency value, shown in a box and set by the slider beside it, and the door-phone
// page's module name, which cannot be changed: Tab passes them by; a click takes the keyboard from the
// box the person was typing in (to the slider, for the emergency value; nowhere, for the name) and
// says why at the box, so the digits typed next change no box.
void TestModuleEditorKeys::boxesThatCannotBeTypedIntoTakeNoKeyboard() {
    // The program's guard of every text box, as the application has it.
    const TextBoxGuard guard;
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("018026");
    h.typeName(h.box("Text1", 1), "Luce scala");
    h.clickControl("Image8_1");
    auto* emergency = h.control<QLineEdit>("Text8");
    auto* slider = h.control<QSlider>("Slider1");
    QVERIFY(emergency->isVisible());
    QVERIFY(!names(test::tabStops(*h.editor)).contains("Text8"));
    const QList<QLineEdit*> eventValues{h.control<QLineEdit>("Text6"), h.control<QLineEdit>("Text7")};
    for (QLineEdit* left : eventValues) {
        QVERIFY(left->isVisible());
        test::click(left);
        QCOMPARE(QApplication::focusWidget(), left);
        const QString before = left->text();
        const QString emergencyBefore = emergency->text();
        test::click(emergency);
        QCOMPARE(QApplication::focusWidget(), slider);
        QTRY_COMPARE(tipShownAt(*emergency), ownText(OwnText::ShownValueSetBeside, Language::Italian));
        QTest::keyClicks(QApplication::focusWidget(), "25");
        QCOMPARE(left->text(), before);
        QCOMPARE(emergency->text(), emergencyBefore);
    }
    test::dragSlider(slider, 40);
    QCOMPARE(emergency->text(), QString("40"));
    h.clickControl("Label36");
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickButton(ModuleEditor::Exit);
    QTRY_VERIFY(h.editor.isNull());

    h.enter("018023");
    auto* moduleName = h.control<QLineEdit>("Text24");
    QLineEdit* pageName = h.box("Text2", 1);
    QVERIFY(moduleName->isReadOnly());
    QVERIFY(!names(test::tabStops(*h.editor)).contains("Text24"));
    test::click(pageName);
    const QString typed = pageName->text();
    test::click(moduleName);
    QCOMPARE(h.editor->focusWidget(), nullptr);
    QTRY_COMPARE(tipShownAt(*moduleName), ownText(OwnText::ShownValueOnly, Language::Italian));
    // The keys typed next, which reach no box, are told too.
    const test::RefusalTipRecorder tips;
    QTest::keyClicks(h.editor, "42");
    QCOMPARE(tips.told(), QStringList(2, ownText(OwnText::ShownValueOnly, Language::Italian)));
    QCOMPARE(pageName->text(), typed);
    QCOMPARE(moduleName->isReadOnly(), true);
}

void TestModuleEditorKeys::outputPanelTakesTheKeyboardAndGivesItBack_data() {
    QTest::addColumn<Qt::Key>("open");
    QTest::addColumn<bool>("tabOut");
    QTest::addColumn<Qt::Key>("close");
    QTest::newRow("Space on i, Enter on CHIUDE") << Qt::Key_Space << false << Qt::Key_Return;
    QTest::newRow("Enter on i, Space on CHIUDE") << Qt::Key_Return << false << Qt::Key_Space;
    QTest::newRow("Enter on i, Escape") << Qt::Key_Return << false << Qt::Key_Escape;
    QTest::newRow("Tab out and back, Escape") << Qt::Key_Space << true << Qt::Key_Escape;
    QTest::newRow("Tab out and back, Enter on CHIUDE") << Qt::Key_Return << true << Qt::Key_Return;
}

// The output-options panel takes the keyboard when it opens, by the mouse or the keyboard, and gives
// it back to the "i" it was opened from when it closes, by CHIUDE or Escape, even after Tab has left
// the panel and come back. Escape stores nothing of the panel; CHIUDE stores it.
void TestModuleEditorKeys::outputPanelTakesTheKeyboardAndGivesItBack() {
    QFETCH(Qt::Key, open);
    QFETCH(bool, tabOut);
    QFETCH(Qt::Key, close);
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    h.typeName(h.box("Text1", 3), "FARO");
    QWidget* opener = h.control("Image8_3");
    QWidget* panel = h.control("Frame12");
    test::click(opener);
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), h.control("Check4_1"));
    if (tabOut) {
        tabOutAndBack(panel);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    QCOMPARE(test::focusNotSeenOn(*opener), QString());

    QTest::keyClick(opener, open);
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), h.control("Check4_1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(h.control<QCheckBox>("Check4_1")->isChecked());
    if (tabOut) {
        tabOutAndBack(panel);
    }
    if (close == Qt::Key_Escape) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        QVERIFY(test::tabTo(h.control("Label36")));
        QTest::keyClick(QApplication::focusWidget(), close);
    }
    QVERIFY(!panel->isVisible());
    QCOMPARE(test::focusNotSeenOn(*opener), QString());

    // What the panel holds when it opens again: the tick unless Escape left it.
    test::click(opener);
    QCOMPARE(h.control<QCheckBox>("Check4_1")->isChecked(), close != Qt::Key_Escape);
}

void TestModuleEditorKeys::valuesPanelTakesTheKeyboardAndGivesItBack_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("open");
    QTest::addColumn<bool>("tabOut");
    QTest::addColumn<Qt::Key>("close");
    QTest::addColumn<QString>("firstBox");
    QTest::newRow("OPZIONI by Enter, CONFERMA by Space") << "Image1_4" << "Enter" << false << Qt::Key_Space << "Text4_0";
    QTest::newRow("an input's values by Space, CONFERMA by Enter") << "Image5_2" << "Space" << false << Qt::Key_Return << "Text4_1";
    QTest::newRow("OPZIONI, Tab out and back, CONFERMA") << "Image1_4" << "Space" << true << Qt::Key_Space << "Text4_0";
    QTest::newRow("an input's values by a click, Tab out and back, CONFERMA") << "Image5_2" << "click" << true << Qt::Key_Return << "Text4_1";
    QTest::newRow("OPZIONI by Enter, Escape") << "Image1_4" << "Enter" << false << Qt::Key_Escape << "Text4_0";
    QTest::newRow("an input's values by a click, Tab out and back, Escape") << "Image5_2" << "click" << true << Qt::Key_Escape << "Text4_1";
}

// The options and values panel takes the keyboard when it opens, on its first value box with the
// value selected, so that typing replaces it; CONFERMA or Escape gives the keyboard back to the entry
// the panel was opened from, even after Tab has left the panel and come back. CONFERMA keeps what was
// typed, Escape leaves the panel as it was.
void TestModuleEditorKeys::valuesPanelTakesTheKeyboardAndGivesItBack() {
    QFETCH(QString, opener);
    QFETCH(QString, open);
    QFETCH(bool, tabOut);
    QFETCH(Qt::Key, close);
    QFETCH(QString, firstBox);
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    // Input 2 holds a long press: its time is the one value it has.
    h.choose("Combo1", 2, letter('T'));
    QWidget* from = h.control(opener);
    QWidget* panel = h.control("Frame7");
    auto* box = h.control<QLineEdit>(firstBox);

    // A click on the entry, or Tab to it and the key.
    const auto openPanel = [from, open] {
        if (open == u"click") {
            test::click(from);
        } else {
            QVERIFY(test::tabTo(from));
            QTest::keyClick(from, open == u"Space" ? Qt::Key_Space : Qt::Key_Return);
        }
    };
    openPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(!box->text().isEmpty());
    QCOMPARE(box->selectedText(), box->text());
    const QString before = box->text();
    QVERIFY(before.toInt() != 25);
    QTest::keyClicks(QApplication::focusWidget(), "25");
    QCOMPARE(box->text(), QString("25"));
    if (tabOut) {
        tabOutAndBack(panel);
    }
    if (close != Qt::Key_Escape) {
        QVERIFY(test::tabTo(h.control("Label9")));
    }
    QTest::keyClick(QApplication::focusWidget(), close);
    QVERIFY(!panel->isVisible());
    QCOMPARE(test::focusNotSeenOn(*from), QString());

    // The value typed was confirmed, or left: the panel shows which when it opens again.
    openPanel();
    QCOMPARE(QApplication::focusWidget(), box);
    if (close == Qt::Key_Escape) {
        QCOMPARE(box->text(), before);
    } else {
        QCOMPARE(box->text().toInt(), 25);
    }
}

void TestModuleEditorKeys::escapeLeavesTheFlagAndReplacementPanelsAsTheyWere_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("byKeys"); // opened by Tab and Enter, else by a click
    QTest::newRow("FLAG by a click") << int(ModuleEditor::Flags) << "Frame3" << false;
    QTest::newRow("FLAG by keys") << int(ModuleEditor::Flags) << "Frame3" << true;
    QTest::newRow("SOSTITUISCI MODULO by a click") << int(ModuleEditor::Replace) << "Frame5" << false;
    QTest::newRow("SOSTITUISCI MODULO by keys") << int(ModuleEditor::Replace) << "Frame5" << true;
}

// Escape on the flag panel and on the replacement panel leaves the panel as Escape leaves the options
// panel: the editor stays open with its point panels and its bar, the keyboard back on the button that
// opened the panel, and nothing typed in the panel is kept (the flag names are back as they were, no
// module is replaced), so that the panel opens again as it was and leaving the editor loses nothing.
void TestModuleEditorKeys::escapeLeavesTheFlagAndReplacementPanelsAsTheyWere() {
    QFETCH(int, button);
    QFETCH(QString, panel);
    QFETCH(bool, byKeys);
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    const QStringList stored = h.rows("SELECT codice || '|' || nick AS v FROM nick ORDER BY ID");
    QWidget* opener = h.control(controlArrayName("Image1", button));
    QWidget* shown = h.control(panel);
    const bool flags = button == ModuleEditor::Flags;
    const QString firstFlag = h.box("Text1", 9)->text();
    QCOMPARE(firstFlag.trimmed(), QString("NOTTE"));
    const auto openPanel = [&] {
        if (byKeys) {
            QVERIFY(test::tabTo(opener));
            QTest::keyClick(opener, Qt::Key_Return);
        } else {
            test::click(opener);
        }
        QVERIFY(shown->isVisible());
        QVERIFY(!h.control("Frame1")->isVisible());
        // The panel takes the keyboard: the first flag's name, the box of the serial code.
        QCOMPARE(QApplication::focusWidget(), flags ? h.box("Text1", 9) : h.control("Text3"));
        // The bar the replacement leaves in view does nothing meanwhile: it is greyed and takes no
        // keyboard.
        if (!flags) {
            const QStringList stops = names(test::tabStops(*h.editor));
            QVERIFY2(std::none_of(stops.cbegin(), stops.cend(),
                                  [](const QString& stop) { return stop.startsWith(u"Image1_"); }),
                     qPrintable(stops.join(u' ')));
            QVERIFY(!opener->isEnabled());
        }
    };
    openPanel();
    if (flags) {
        h.typeName(h.box("Text1", 9), "GIORNO");
        h.typeName(h.box("Text1", 10), "SVEGLIA");
    } else {
        QTest::keyClicks(QApplication::focusWidget(), serial("0D1015").left(5));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!shown->isVisible());
    QVERIFY(h.editor && h.editor->isVisible());
    for (const char* kept : {"Frame1", "Frame2", "Frame_bottoni"}) {
        QVERIFY2(h.control(kept)->isVisible(), kept);
    }
    QCOMPARE(test::focusNotSeenOn(*opener), QString());
    QVERIFY(h.dialogs.shown().isEmpty());

    openPanel();
    if (flags) {
        QCOMPARE(h.box("Text1", 9)->text(), firstFlag);
        QCOMPARE(h.box("Text1", 10)->text(), QString());
    } else {
        QCOMPARE(h.control<QLineEdit>("Text3")->text(), QString());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!shown->isVisible());
    // The bar takes clicks again; leaving asks nothing, for nothing would be lost.
    h.clickButton(ModuleEditor::Exit);
    QTRY_VERIFY(h.editor.isNull());
    QVERIFY(h.dialogs.shown().isEmpty());
    QCOMPARE(h.rows("SELECT codice || '|' || nick AS v FROM nick ORDER BY ID"), stored);
}

// A replacement the project refused to store (its disk full) keeps the serial code typed in its box.
// Enter there with the code complete tries the replacement again, as typing its last character does:
// refused again while the disk is still full, done once there is room. Enter on a code not yet
// complete tries nothing.
void TestModuleEditorKeys::enterInTheReplacementCodeTriesARefusedStoreAgain() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    QWidget* replace = h.control(controlArrayName("Image1", ModuleEditor::Replace));
    QVERIFY(test::tabTo(replace));
    QTest::keyClick(replace, Qt::Key_Return);
    auto* code = h.control<QLineEdit>("Text3");
    QCOMPARE(QApplication::focusWidget(), code);
    const QString replacement = serial("0D1015");
    QTest::keyClicks(code, replacement.left(7));
    QTest::keyClick(code, Qt::Key_Return);
    QVERIFY(h.dialogs.shown().isEmpty());

    test::refuseModuleWrites(h.database);
    QTest::keyClicks(code, replacement.right(1));
    QCOMPARE(h.dialogs.shownTexts().size(), 1);
    QVERIFY(h.dialogs.shownTexts().last().contains("disco pieno"));
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(h.dialogs.shownTexts().size(), 2);
    QVERIFY(h.dialogs.shownTexts().last().contains("disco pieno"));
    QVERIFY(h.editor && h.control("Frame5")->isVisible());
    QCOMPARE(code->text(), replacement);
    QCOMPARE(h.rows("SELECT count(*) AS v FROM nick WHERE codice = '0A0A15'"), QStringList{"32"});

    test::allowModuleWrites(h.database);
    QTest::keyClick(code, Qt::Key_Return);
    QTRY_VERIFY(h.editor.isNull());
    QCOMPARE(h.dialogs.shownTexts().last(), QString("Sostituzione avvenuta con successo  "));
    QCOMPARE(h.rows("SELECT count(*) AS v FROM nick WHERE codice = '0A0A15'"), QStringList{"0"});
    QCOMPARE(h.rows("SELECT count(*) AS v FROM nick WHERE codice = '0D1015'"), QStringList{"32"});
    QCOMPARE(h.rows("SELECT identificativoRX AS v FROM associazioni WHERE ID = 1"), QStringList{"0D1015/1"});
}

// A name whose duplicate was renamed is no longer listed, nor marked, at the next save.
void TestModuleEditorKeys::theDuplicateMessageListsOnlyTheCurrentDuplicates() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    h.typeName(h.box("Text1", 4), "DOPPIO");
    h.typeName(h.box("Text1", 5), "DOPPIO");
    h.clickButton(ModuleEditor::Save);
    QVERIFY(h.dialogs.shownTexts().last().endsWith("\nUscita 4: DOPPIO\nUscita 5: DOPPIO"));

    h.typeName(h.box("Text1", 5), "UNICO");
    h.typeName(h.box("Text1", 6), "luce sala");
    h.clickButton(ModuleEditor::Save);
    QVERIFY(h.editor->isVisible());
    QCOMPARE(h.dialogs.shownTexts().last(),
             QString("Uno o piu' nomi esistono già in questo o in altri moduli del progetto corrente \nUscita 6: luce sala"));
    QVERIFY(!h.box("Text1", 4)->styleSheet().contains("color: #ff0000"));
    QVERIFY(h.box("Text1", 6)->styleSheet().contains("color: #ff0000"));
}

// Every kind of value box of the module editor (module options, a percentage, an input's values, an
// output's event values): a click selects the value, whether the box had the focus or not, so that
// typing replaces it; a fourth digit and a value past the box's range are refused with a tip naming
// the range, and are not stored; the digits typed after a refusal carry on the value.
void TestModuleEditorKeys::valueBoxesReplaceTheirValueAndRefuseOutOfRange() {
    const auto retype = [](QLineEdit* box, const QString& typed) {
        QVERIFY(box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QCOMPARE(box->selectedText(), box->text());
        QTest::keyClicks(box, typed);
    };
    // Told beside the box, which keeps the keyboard and what it held.
    const auto refused = [](EditorWindowHarness& h, QLineEdit* box, const QString& kept, int maximum, int minimum = 0) {
        QCOMPARE(box->text(), kept);
        QCOMPARE(test::refusalTip(box->window()),
                 QString("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA %1 A %2").arg(minimum).arg(maximum));
        QVERIFY(box->hasFocus());
        QVERIFY(h.dialogs.shown().isEmpty());
    };

    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    h.clickButton(ModuleEditor::Options);
    QLineEdit* debounce = h.control<QLineEdit>("Text4_2");
    QCOMPARE(debounce->text(), QString("020"));
    retype(debounce, "25");
    QCOMPARE(debounce->text(), QString("25"));
    QTest::keyClicks(debounce, "01");
    // The fourth digit is refused in words, not dropped in silence; a 0 would leave the debounce
    // time's default, so the range told starts at 1.
    refused(h, debounce, "250", 255, 1);
    // A click into the box that kept the focus, its caret inside the value, selects it again.
    QTest::keyClick(debounce, Qt::Key_Left);
    retype(debounce, "205");
    QTest::keyClick(debounce, Qt::Key_Left);
    retype(debounce, "250");
    QCOMPARE(debounce->text(), QString("250"));
    retype(h.control<QLineEdit>("Text4_1"), "256");
    refused(h, h.control<QLineEdit>("Text4_1"), "25", 255);
    h.clickControl("Label9");

    // Input 2 holds a long press: its time.
    h.choose("Combo1", 2, letter('T'));
    h.clickControl("Image5_2");
    retype(h.control<QLineEdit>("Text4_1"), "300");
    refused(h, h.control<QLineEdit>("Text4_1"), "30", 255);
    h.clickControl("Label9");

    h.typeName(h.box("Text1", 3), "FARO");
    h.clickControl("Image8_3");
    retype(h.control<QLineEdit>("Text7"), "252");
    refused(h, h.control<QLineEdit>("Text7"), "25", 251, 1);
    h.clickControl("Label36");

    h.save();
    QCOMPARE(h.field("riserva3", "0A0A15", 1).mid(8, 9), QString("000025250"));
    QCOMPARE(h.field("riserva2", "0A0A15", 2).left(9), QString("000030000"));
    QCOMPARE(h.field("riserva2", "0A0A15", 11).mid(3, 3), QString("025"));

    // The light module's percentages end at 100.
    EditorWindowHarness light(QStringLiteral("every_module_type.sql"));
    light.enter("000D24");
    light.clickButton(ModuleEditor::Options);
    retype(light.control<QLineEdit>("Text4_1"), "101");
    refused(light, light.control<QLineEdit>("Text4_1"), "10", 100);
    // After a refused key the digits typed next carry on the value.
    retype(light.control<QLineEdit>("Text4_1"), "1a");
    refused(light, light.control<QLineEdit>("Text4_1"), "1", 100);
    QTest::keyClicks(light.control<QLineEdit>("Text4_1"), "2");
    QCOMPARE(light.control<QLineEdit>("Text4_1")->text(), QString("12"));
}

// A box whose stored 0 leaves the module its own default, which the box then shows in its place: an
// output's on or off event value (251 on, 9 off) and a module option with a default (the debounce
// time, 20). A 0 typed there, however many zeros, is refused with a tip that says so and tells the
// range from 1, the box keeping what it held and the keyboard; the digits typed next carry on and are
// stored. An option without a default takes 0 and keeps it.
void TestModuleEditorKeys::aZeroThatStandsForTheDefaultIsRefusedSayingSo_data() {
    QTest::addColumn<bool>("option"); // a module option, or a value of output 3
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("standsFor");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("storedAt");
    QTest::newRow("on") << false << "Text6" << "251" << 251 << 0;
    QTest::newRow("off") << false << "Text7" << "9" << 251 << 3;
    QTest::newRow("option with a default") << true << "Text4_2" << "20" << 255 << 14;
    QTest::newRow("option without a default") << true << "Text4_0" << "" << 255 << 8;
}

void TestModuleEditorKeys::aZeroThatStandsForTheDefaultIsRefusedSayingSo() {
    QFETCH(bool, option);
    QFETCH(QString, name);
    QFETCH(QString, standsFor);
    QFETCH(int, maximum);
    QFETCH(int, storedAt);
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    if (option) {
        h.clickButton(ModuleEditor::Options);
    } else {
        h.typeName(h.box("Text1", 3), "FARO");
        h.clickControl("Image8_3");
    }
    auto* box = h.control<QLineEdit>(qPrintable(name));
    QVERIFY(box->isVisible());
    const QString held = box->text();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCOMPARE(box->selectedText(), held);
    QTest::keyClicks(box, "0");
    if (standsFor.isEmpty()) {
        QCOMPARE(box->text(), QString("0"));
        QCOMPARE(test::refusalTip(box->window()), QString());
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QCOMPARE(box->text(), held);
        QVERIFY(box->hasFocus());
        QCOMPARE(test::refusalTip(box->window()),
                 QString("VALORE NON AMMESSO: 0 VALE IL VALORE PREDEFINITO DEL MODULO (%1); SCRIVERE UN NUMERO DA 1 A %2")
                     .arg(standsFor)
                     .arg(maximum));
    }
    QTest::keyClicks(box, "5");
    QTest::keyClicks(box, "0");
    QCOMPARE(box->text(), QString("50"));
    h.clickControl(option ? "Label9" : "Label36");
    h.save();
    const QString stored = option ? h.field("riserva3", "0A0A15", 1) : h.field("riserva2", "0A0A15", 11);
    QCOMPARE(stored.mid(storedAt, 3), QString("050"));
}

// A key a name or code box does not take is told beside the box, naming what it takes; the box keeps
// the keyboard and what it held, and the keys typed next carry on the text under the tip: the project window's
// serial-code box, a point's name, the module's name.
void TestModuleEditorKeys::nameAndCodeBoxesTellTheKeysTheyDoNotTake() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    const auto typeOn = [](QLineEdit* box, const QString& before, const QString& refused, const QString& after,
                           OwnText told) {
        test::retype(box, before);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, refused, Qt::NoModifier);
        QCOMPARE(box->text(), before);
        QCOMPARE(test::refusalTip(box->window()), ownText(told, Language::Italian));
        QVERIFY(box->hasFocus());
        QTest::keyClicks(box, after);
        QCOMPARE(box->text(), before + after);
        QCOMPARE(test::refusalTip(box->window()), ownText(told, Language::Italian));
    };
    test::click(h.projectWindow->findChild<QWidget*>("Image1_0"));
    auto* serialBox = h.projectWindow->findChild<QLineEdit*>("Text3");
    QVERIFY(QTest::qWaitForWindowActive(h.projectWindow));
    typeOn(serialBox, "0A", "g", "0A", OwnText::HexadecimalDigitsOnly);
    test::retype(serialBox, "");
    QTest::keyClick(serialBox, Qt::Key_Backspace);

    h.enter("0A0A15");
    typeOn(h.box("Text1", 3), "Lumi", QString(QChar(0xE8)), "re bureau", OwnText::NameCharactersOnly);
    typeOn(h.box("Text1", 1), "Sala d", "'", "ingresso", OwnText::NameCharactersOnly);
    typeOn(h.control<QLineEdit>("Text24"), "Sonda 20", QString(QChar(0xB0)), "C", OwnText::ModuleNameCharactersOnly);
    QVERIFY(h.dialogs.shown().isEmpty());
}

// Tab, from the box that has the caret when the window opens, reaches every input's kind list right
// after the input's name and every output's contact list right after the output's name; the arrow
// keys then choose, with the same rules as a click.
// A badge reader's event rows read name, card box, card list: Tab goes along each row in turn and
// then on to the outputs, never back up to the first row's card box.
void TestModuleEditorKeys::aCardBoxIsReachedBetweenItsNameAndItsList() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("01801A");
    const QStringList stops = names(test::tabStops(*h.editor));
    int rows = 0;
    for (int k = 1; k <= 8; ++k) {
        if (!h.box("Text9", k)->isVisible()) {
            continue;
        }
        ++rows;
        const qsizetype name = stops.indexOf(controlArrayName("Text2", k));
        QVERIFY2(name >= 0, qPrintable(stops.join(u' ')));
        QCOMPARE(stops.mid(name, 3), (QStringList{controlArrayName("Text2", k), controlArrayName("Text9", k),
                                                  controlArrayName("Combo1", k)}));
    }
    QVERIFY(rows > 1);
}

// Tab from the module's name goes on to the first input's name, as a person reads; the help button "i"
// comes after every box a person types into, and Tab goes from it round to the bar.
void TestModuleEditorKeys::theHelpButtonComesAfterTheBoxesTypedInto() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    test::click(h.control("Text24"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.box("Text2", 1));

    QVERIFY(test::tabTo(h.control("Image13")));
    QTest::keyClick(h.control("Image13"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->parentWidget(), h.control("Frame_bottoni"));
    // Round the window from there, the help button is the last stop.
    const QList<QWidget*> stops = test::tabStops(*h.editor);
    QCOMPARE(stops.last(), h.control("Image13"));
    QCOMPARE(test::tabFaults(*h.editor), QStringList{});
}

void TestModuleEditorKeys::tabReachesEveryListAndKeysChoose() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    QHash<QWidget*, QWidget*> next;
    QWidget* focused = first;
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        next.insert(focused, now);
        focused = now;
        if (focused == first) {
            break;
        }
    }
    QCOMPARE(focused, first);
    int lists = 0;
    for (int k = 1; k <= 8; ++k) {
        for (const auto& [name, list] : {std::pair{"Text2", "Combo1"}, std::pair{"Text1", "Combo2"}}) {
            QWidget* choices = h.control(controlArrayName(list, k));
            if (choices->isVisible()) {
                QCOMPARE(next.value(h.box(name, k)), choices);
                ++lists;
            }
        }
    }
    QCOMPARE(lists, 8 + 4); // eight inputs, four relays

    // Input 2 becomes a switch, output 2 a normally closed contact, by keys alone.
    auto* kinds = h.control<QComboBox>("Combo1_2");
    QCOMPARE(kinds->currentIndex(), 0);
    kinds->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kinds, Qt::Key_Down);
    QCOMPARE(kinds->currentIndex(), 1);
    QTest::keyClick(kinds, Qt::Key_Up);
    QCOMPARE(kinds->currentIndex(), 0);
    QTest::keyClicks(kinds, "I");
    QVERIFY(kinds->currentText().startsWith(u'I'));
    const QChar chosen(static_cast<char16_t>(kinds->currentData().toInt()));
    auto* contacts = h.control<QComboBox>("Combo2_2");
    contacts->setFocus(Qt::TabFocusReason);
    QTest::keyClick(contacts, Qt::Key_Down);
    QCOMPARE(contacts->currentData().toInt(), contact(point_mode::Contact::NormallyClosed));

    // An unnamed output has no contact to choose, by keys as by the pointer.
    auto* unnamed = h.control<QComboBox>("Combo2_4");
    h.dialogs.clear();
    unnamed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(unnamed, Qt::Key_Down);
    QCOMPARE(unnamed->currentData().toInt(), contact(point_mode::Contact::NormallyOpen));
    QCOMPARE(h.dialogs.shownTexts().size(), 1);

    h.save();
    QCOMPARE(h.field("modo", "0A0A15", 2).left(1), QString(chosen));
    QCOMPARE(h.field("modo", "0A0A15", 10).left(2), QString("PI"));
}

QTEST_MAIN(TestModuleEditorKeys)
#include "tst_module_editor_keys.moc"
