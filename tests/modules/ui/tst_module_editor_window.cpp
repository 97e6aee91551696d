#include "common/language.h"
#include "common/own_texts.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/text_box_guard.h"
#include "modules/ui/module_editor_harness.h"
#include "reports/clone_run.h"
#include "reports/clone_sample.h"
#include "store/punto_modulo.h"
#include "store/record_associazione.h"
#include "support/refusal_tips.h"
#include "support/refused_module_writes.h"

using namespace quendel;
using test::EditorWindowHarness;
using test::contact;
using test::letter;
using test::serial;

class TestModuleEditorWindow : public QObject {
    Q_OBJECT
private slots:
    void everyTypeOpensFromTheProjectWindow();
    void namesAreSavedAndShownAgain();
    void aDuplicateNameKeepsTheWindowOpen();
    void deleteAndReplaceFromTheBar();
    void doubleClicksTestThePoints();
    void groupEventsOpenFromTheBar();
    void groupEventsLeftByEscapeChangeNothing();
    void groupEventsGiveTheKeyboardBackToTheirEntry();
    void aDatabaseFailureLeavesTheEditorUsable();
    void aSaveAfterTheProjectFileWentAwaySaysSo();
    void keysReachOnlyTheBoxWithTheCaret();
    void panelsLeaveTheHeaderAndListsTheirText_data();
    void panelsLeaveTheHeaderAndListsTheirText();
    void aClonedModuleSavedAsItIsWritesNothingNew();
};

void TestModuleEditorWindow::everyTypeOpensFromTheProjectWindow() {
    EditorWindowHarness h(QStringLiteral("every_module_type.sql"));
    const QHash<QString, QString> screenshots{{"11", "relay"}, {"05", "dimmer"}, {"1A", "badge_reader"},
                                              {"19", "light_sensor"}, {"34", "radio_command"}};
    for (const ModuleTypeEntry& type : CATALOGO_TIPI_MODULO()) {
        const QueryResult stored = h.database.query(
            "SELECT codice FROM nick WHERE substr(codice, 5, 2) = ? AND campo = '1' ORDER BY ID", {type.code});
        const QString code = stored.isEmpty() ? QStringLiteral("0180") + type.code : stored.first().text("codice");
        h.enter(code);
        QVERIFY2(h.editor && h.editor->isVisible(), qPrintable(code));
        QVERIFY(h.projectWindow.isNull() || !h.projectWindow->isVisible());
        QCOMPARE(h.state.moduleEntry.EDITOR_OCCUPATO, -1);
        const QString shownCode = type.code == doorPhoneInterfaceType ? QStringLiteral("FFF023") : code;
        QCOMPARE(h.control<QLabel>("Label7")->text(), serial(shownCode));
        if (type.rows > 0) {
            QVERIFY2(!h.control<QLabel>("Label8")->text().isEmpty(), qPrintable(code));
            for (int k = 1; k <= 8; ++k) {
                QCOMPARE(h.control(controlArrayName("Frame_ingressi", k))->isVisible(), h.editor->editor().inputShown(k));
                QCOMPARE(h.control(controlArrayName("Frame_out", k))->isVisible(), h.editor->editor().outputShown(k));
            }
        }
        if (!stored.isEmpty() && type.rows > 0) {
            QCOMPARE(h.box("Text2", 1)->text(), h.rows("SELECT nick AS v FROM nick WHERE codice = '" + code +
                                                       "' AND campo = '1'")
                                                    .value(0));
        }
        // Only the relay modules have group events.
        QCOMPARE(h.control(controlArrayName("Image1", ModuleEditor::GroupEvents))->isVisible(),
                 QStringList({"11", "12", "15", "25", "48", "49"}).contains(type.code));
        if (screenshots.contains(type.code)) {
            test::saveScreenshot(*h.editor, QStringLiteral("module_editor_") + screenshots.value(type.code));
        }
        // Leaving a module not yet in the project is asked first; a stored module left as it was
        // loaded goes at once. Then the project window comes back.
        h.dialogs.clear();
        const bool newModule = h.editor->editor().isNewModule();
        if (newModule) {
            h.dialogs.queueAnswer(DialogService::Answer::No);
            h.clickButton(ModuleEditor::Exit);
            QVERIFY(h.editor->isVisible());
            h.dialogs.queueAnswer(DialogService::Answer::Yes);
        }
        h.clickButton(ModuleEditor::Exit);
        QTRY_VERIFY(h.editor.isNull());
        QCOMPARE(h.dialogs.shownTexts().size(), newModule ? 2 : 0);
        QCOMPARE(h.navigator.calls.last(), QStringLiteral("showProjectWindow"));
        QCOMPARE(h.state.moduleEntry.EDITOR_OCCUPATO, 0);
    }
}

void TestModuleEditorWindow::namesAreSavedAndShownAgain() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    h.typeName(h.box("Text2", 2), "Pulsante bagno  ");
    h.typeName(h.box("Text1", 3), "Luce ingresso'#");
    QCOMPARE(h.box("Text1", 3)->text(), QString("Luce ingresso"));
    h.typeName(h.box("Text1", 1), "Luce letto");
    h.clickButton(ModuleEditor::Flags);
    QVERIFY(h.control("Frame3")->isVisible());
    QVERIFY(!h.control("Frame_bottoni")->isVisible());
    h.typeName(h.box("Text1", 10), "Allarme");
    test::click(h.control("Label34"));
    QVERIFY(h.control("Frame_bottoni")->isVisible());
    h.typeName(h.control<QLineEdit>("Text24"), "Camera ospiti°");
    QCOMPARE(h.control<QLineEdit>("Text24")->text(), QString("Camera ospiti"));

    h.clickButton(ModuleEditor::Save);
    QTRY_VERIFY(h.editor.isNull());
    QCOMPARE(h.rows("SELECT nick || '|' || note AS v FROM nick WHERE ID IN (2, 9, 11, 18) ORDER BY ID"),
             (QStringList{"Pulsante bagno|Camera ospiti", "Luce letto |Camera ospiti", "Luce ingresso |Camera ospiti",
                          "Allarme |Camera"}));
    QCOMPARE(h.rows("SELECT nick_ricevente AS v FROM associazioni WHERE ID = 1"), QStringList{"Luce letto "});

    h.enter("0A0A15");
    QCOMPARE(h.box("Text1", 3)->text(), QString("Luce ingresso "));
    QCOMPARE(h.control<QLineEdit>("Text24")->text(), QString("Camera ospiti"));
}

void TestModuleEditorWindow::aDuplicateNameKeepsTheWindowOpen() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    h.typeName(h.box("Text1", 4), "luce sala");
    h.clickButton(ModuleEditor::Save);
    QCOMPARE(h.dialogs.shownTexts().last(),
             QString("Uno o piu' nomi esistono già in questo o in altri moduli del progetto corrente \nUscita 4: luce sala"));
    QVERIFY(h.editor->isVisible());
    QVERIFY(h.box("Text1", 4)->styleSheet().contains("color: #ff0000"));
    QCOMPARE(h.box("Text1", 4)->text(), QString("luce sala"));
    // Typing again clears the mark.
    QTest::keyClicks(h.box("Text1", 4), "2");
    QVERIFY(!h.box("Text1", 4)->styleSheet().contains("color: #ff0000"));

    // A linked name cannot be emptied: the previous one comes back.
    QLineEdit* linked = h.box("Text1", 1);
    test::click(linked);
    QTest::keyClick(linked, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(linked, Qt::Key_Backspace);
    QCOMPARE(linked->text(), QString("LUCE CAMERA "));
    QCOMPARE(h.dialogs.shownTexts().last(), QString("Questo nome non può essere nullo perchè è collegato"));
}

void TestModuleEditorWindow::deleteAndReplaceFromTheBar() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    // A new module offers neither.
    h.enter("0123" "15");
    h.clickButton(ModuleEditor::Delete);
    h.clickButton(ModuleEditor::Replace);
    QCOMPARE(h.dialogs.shownTexts(), QStringList{});
    QVERIFY(!h.control("Frame5")->isVisible());
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickButton(ModuleEditor::Exit);
    QTRY_VERIFY(h.editor.isNull());

    h.dialogs.clear();
    h.enter("0A0A15");
    h.clickButton(ModuleEditor::Replace);
    QVERIFY(h.control("Frame5")->isVisible());
    QVERIFY(!h.control("Frame1")->isVisible());
    // The bar is inert while the panel is open.
    h.clickButton(ModuleEditor::Exit);
    QVERIFY(h.dialogs.shown().isEmpty());
    QTest::keyClicks(h.control<QLineEdit>("Text3"), serial("0B0B11"));
    QCOMPARE(h.dialogs.shownTexts().last(), QString("Tipo di modulo non compatibile "));
    QVERIFY(h.control<QLineEdit>("Text3")->text().isEmpty());
    QTest::keyClicks(h.control<QLineEdit>("Text3"), serial("0D1015").toLower());
    QCOMPARE(h.dialogs.shownTexts().last(), QString("Sostituzione avvenuta con successo  "));
    QTRY_VERIFY(h.editor.isNull());
    QCOMPARE(h.rows("SELECT count(*) AS v FROM nick WHERE codice = '0D1015'"), QStringList{"32"});
    QCOMPARE(h.rows("SELECT identificativoRX AS v FROM associazioni WHERE ID = 1"), QStringList{"0D1015/1"});

    h.enter("0D1015");
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickButton(ModuleEditor::Delete);
    QTRY_VERIFY(h.editor.isNull());
    QCOMPARE(h.rows("SELECT DISTINCT codice || riserva AS v FROM nick WHERE ID <= 32"), QStringList{"0D10FFK"});
    QCOMPARE(h.rows("SELECT count(*) AS v FROM associazioni"), QStringList{"0"});
}

void TestModuleEditorWindow::doubleClicksTestThePoints() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.state.bus.PORTA_COM = 1;
    h.link.setPortNumber(1);
    h.enter("0A0A15");
    QTest::mouseDClick(h.box("Text1", 1), Qt::LeftButton);
    QTest::mouseDClick(h.box("Text1", 3), Qt::LeftButton);
    QTest::mouseDClick(h.box("Text2", 1), Qt::LeftButton);
    QVERIFY(h.box("Text1", 1)->styleSheet().contains("background: #ff0000"));
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickButton(ModuleEditor::Exit);
    QTRY_VERIFY(h.editor.isNull());
    QByteArrayList frames;
    for (const test::FakeTransport::Write& write : h.transport.writes()) {
        frames.append(write.bytes);
    }
    QCOMPARE(frames, (QByteArrayList{registerWriteFrame("0A0A", "67", 1), registerWriteFrame("0A0A", "67", 5),
                                     inputEventFrame("0A0A", 1, 251), registerWriteFrame("0A0A", "67", 0)}));
}

// How the group-events dialog is left.
enum class Leaving { Confirm, Escape };

// Runs `inDialog` on the group-events dialog once the bar's button 5 has opened it, then confirms it
// or leaves it by Escape; returns whether the dialog opened.
bool useGroupEvents(EditorWindowHarness& h, const std::function<void(ASSOCIA&)>& inDialog,
                    Leaving leaving = Leaving::Confirm) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ASSOCIA*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        opened = true;
        if (inDialog) {
            inDialog(*dialog);
        }
        if (leaving == Leaving::Escape) {
            QTest::keyClick(dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog, Qt::Key_Escape);
            return;
        }
        // The confirm of the layout shown: the groups' or the list's.
        auto* groups = dialog->findChild<QWidget*>(QStringLiteral("Label35"));
        test::click(groups && groups->isVisible() ? groups
                                                  : dialog->findChild<QWidget*>(QStringLiteral("Label37")));
    });
    h.clickButton(ModuleEditor::GroupEvents);
    return opened;
}

void TestModuleEditorWindow::groupEventsOpenFromTheBar() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    // A name typed but not saved labels its output in the dialog.
    h.typeName(h.box("Text1", 2), "Luce studio");
    bool panelsHidden = false;
    QString caption;
    QVERIFY(useGroupEvents(h, [&](ASSOCIA& dialog) {
        panelsHidden = !h.control("Frame_bottoni")->isVisible() && !h.control("Frame1")->isVisible();
        caption = dialog.findChild<QCheckBox*>("Check2_26")->text();
        test::click(dialog.findChild<QCheckBox*>("Check2_2"));
        QTest::keyClicks(dialog.findChild<QLineEdit*>("Text5"), "STUDIO");
    }));
    QVERIFY(panelsHidden);
    QCOMPARE(caption, QString("Relè 2 Luce studio"));
    QVERIFY(h.control("Frame_bottoni")->isVisible());
    QVERIFY(h.control("Frame1")->isVisible());
    h.clickButton(ModuleEditor::Save);
    QTRY_VERIFY(h.editor.isNull());
    QCOMPARE(h.rows("SELECT substr(riserva3, 1, 3) || '|' || riserva AS v FROM nick WHERE ID = 2"),
             QStringList{"010|STUDIO"});

    // A list-layout module ticks its relay outputs.
    EditorWindowHarness list(QStringLiteral("every_module_type.sql"));
    list.enter("001248");
    bool listShown = false;
    QVERIFY(useGroupEvents(list, [&](ASSOCIA& dialog) {
        listShown = dialog.findChild<QWidget*>("Frame11")->isVisible();
        test::click(dialog.findChild<QCheckBox*>("Check1_1"));
    }));
    QVERIFY(listShown);
    list.clickButton(ModuleEditor::Save);
    QTRY_VERIFY(list.editor.isNull());
    QCOMPARE(list.rows("SELECT substr(riserva3, 1, 8) AS v FROM nick WHERE codice = '001248' AND campo = '1'"),
             QStringList{"10000000"});
}

// The group-events dialog left by Escape changes nothing, even after a group was switched (which keeps
// the group shown): leaving the editor then asks nothing. Once the dialog confirms a change, leaving
// asks, and the save stores it.
void TestModuleEditorWindow::groupEventsLeftByEscapeChangeNothing() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    QVERIFY(useGroupEvents(h, {}, Leaving::Escape));
    QVERIFY(h.control("Frame_bottoni")->isVisible());
    h.clickButton(ModuleEditor::Exit);
    QTRY_VERIFY(h.editor.isNull());
    QCOMPARE(h.dialogs.shownTexts(), QStringList{});

    const auto tickOutput2 = [](ASSOCIA& dialog) { test::click(dialog.findChild<QCheckBox*>("Check2_2")); };
    h.enter("0A0A15");
    QVERIFY(useGroupEvents(
        h,
        [&](ASSOCIA& dialog) {
            tickOutput2(dialog);
            test::click(dialog.findChild<QRadioButton*>("Option5_2"));
            tickOutput2(dialog);
        },
        Leaving::Escape));
    h.clickButton(ModuleEditor::Exit);
    QTRY_VERIFY(h.editor.isNull());
    QCOMPARE(h.dialogs.shownTexts(), QStringList{});

    h.enter("0A0A15");
    QVERIFY(useGroupEvents(h, tickOutput2));
    h.dialogs.queueAnswer(DialogService::Answer::No);
    h.clickButton(ModuleEditor::Exit);
    QCOMPARE(h.dialogs.shownTexts(), QStringList{"Vuoi veramente uscire senza salvare  ?"});
    QVERIFY(h.editor && h.editor->isVisible());
    h.save();
    QCOMPARE(h.rows("SELECT substr(riserva3, 1, 3) AS v FROM nick WHERE codice = '0A0A15' AND campo IN ('2', '4')"),
             (QStringList{"010", "000"}));
}

// The keyboard in an input's name, a click on "ASSOCIAZIONI", the dialog left either way: the
// keyboard is back on "ASSOCIAZIONI", and a letter typed at once is told there, never typed into the
// module's name or into the input's name.
void TestModuleEditorWindow::groupEventsGiveTheKeyboardBackToTheirEntry() {
    const TextBoxGuard guard;
    for (const Leaving leaving : {Leaving::Confirm, Leaving::Escape}) {
        EditorWindowHarness h(QStringLiteral("module_editor.sql"));
        h.enter("0A0A15");
        QLineEdit* input = h.box("Text2", 1);
        h.typeName(input, "Luce");
        QLineEdit* moduleName = h.control<QLineEdit>("Text24");
        const QString moduleNameBefore = moduleName->text();
        QVERIFY(useGroupEvents(h, {}, leaving));
        // The window system brings the editor back in front as the dialog goes.
        h.editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.editor));
        QWidget* entry = h.control(controlArrayName("Image1", ModuleEditor::GroupEvents));
        QTRY_COMPARE(QApplication::focusWidget(), entry);
        const test::RefusalTipRecorder tips;
        QTest::keyClicks(QApplication::focusWidget(), "Z");
        QCOMPARE(tips.told(), QStringList{ownText(OwnText::PressedNotTyped, Language::Italian)});
        QCOMPARE(moduleName->text(), moduleNameBefore);
        QCOMPARE(input->text(), QString("Luce"));
    }
}

// The project file goes away while the editor is open (its folder deleted): the save says so instead
// of writing into a file that no longer has a name, and the editor stays with the typed name.
void TestModuleEditorWindow::aSaveAfterTheProjectFileWentAwaySaysSo() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    h.typeName(h.box("Text1", 4), "Luce studio");
    QVERIFY(QFile::remove(h.state.project.PERCORSO_PROGETTO));
    h.clickButton(ModuleEditor::Save);
    QVERIFY2(h.dialogs.shownTexts().last().startsWith("Il file del progetto " + h.state.project.PERCORSO_PROGETTO +
                                                      " non esiste più"),
             qPrintable(h.dialogs.shownTexts().last()));
    QVERIFY(h.editor && h.editor->isVisible());
    QCOMPARE(h.box("Text1", 4)->text(), QString("Luce studio"));
}

// A project that refuses writes to its points: save, delete and replace say why, and the window, what
// was typed in it and the project stay as they were; once writes go through again the same save stores
// the name.
void TestModuleEditorWindow::aDatabaseFailureLeavesTheEditorUsable() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    h.typeName(h.box("Text1", 4), "Luce studio");
    h.clickButton(ModuleEditor::Options);
    test::retype(h.control<QLineEdit>("Text4_1"), "77");
    h.clickControl("Label9");
    const QStringList before = h.rows("SELECT group_concat(nick, '|') AS v FROM nick");
    test::refuseModuleWrites(h.database);
    h.clickButton(ModuleEditor::Save);
    QVERIFY(h.dialogs.shownTexts().last().contains("disco pieno"));
    QVERIFY(h.editor && h.editor->isVisible());
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickButton(ModuleEditor::Delete);
    QVERIFY(h.dialogs.shownTexts().last().contains("disco pieno"));
    QVERIFY(h.editor && h.editor->isVisible());
    h.clickButton(ModuleEditor::Replace);
    auto* replacement = h.control<QLineEdit>("Text3");
    QTest::keyClicks(replacement, serial("0D1015"));
    QVERIFY(h.dialogs.shownTexts().last().contains("disco pieno"));
    QVERIFY(h.editor && h.editor->isVisible());
    // The serial code typed stays, to be tried again.
    QCOMPARE(replacement->text(), serial("0D1015"));
    QCOMPARE(QApplication::focusWidget(), replacement);
    h.clickControl("Label15");
    QCOMPARE(h.rows("SELECT group_concat(nick, '|') AS v FROM nick"), before);
    QCOMPARE(h.box("Text1", 4)->text(), QString("Luce studio"));
    h.clickButton(ModuleEditor::Options);
    QCOMPARE(h.control<QLineEdit>("Text4_1")->text(), QString("77"));
    h.clickControl("Label9");

    test::allowModuleWrites(h.database);
    h.save();
    QCOMPARE(h.field("nick", "0A0A15", 12), QString("Luce studio "));
    QCOMPARE(h.field("riserva3", "0A0A15", 1).mid(11, 3), QString("077"));
}

namespace {

bool looksWhite(QWidget* box) {
    return box->grab().toImage().pixelColor(box->width() / 2, box->height() - 4) == QColor(Qt::white);
}

} // namespace

// The badge reader: its first relay's name box is disabled by the layout and looks it; a click on it
// takes the caret away from the box that had it, so nothing typed next lands there (no card added, no
// name lengthened) and each character is told; a card box flashing after a code keeps the caret and
// drops the keys.
void TestModuleEditorWindow::keysReachOnlyTheBoxWithTheCaret() {
    // The program's guard of every text box, as the application has it.
    const TextBoxGuard guard;
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("01801A");
    QLineEdit* relay = h.box("Text1", 1);
    QVERIFY(relay->isVisible() && !relay->isEnabled());
    QVERIFY(!looksWhite(relay));
    QVERIFY(looksWhite(h.box("Text2", 1)));

    QLineEdit* cards = h.box("Text9", 3);
    test::click(cards);
    QTest::keyClicks(cards, "EE");
    test::click(relay);
    QTRY_COMPARE(tipShownAt(*relay), ownText(OwnText::ShownValueOnly, Language::Italian));
    // Keys go where the caret is, as the keyboard sends them.
    const test::RefusalTipRecorder tips;
    QTest::keyClicks(nullptr, "Serratura AEC");
    QCOMPARE(tips.told(), QStringList(13, ownText(OwnText::ShownValueOnly, Language::Italian)));
    QCOMPARE(cards->text(), QString("EE"));
    QCOMPARE(h.editor->editor().cardList(3), QStringList{});
    QVERIFY(relay->text().isEmpty());

    QLineEdit* guest = h.box("Text2", 2);
    test::click(guest);
    QTest::keyClicks(guest, "Ospite");
    test::click(relay);
    QTest::keyClicks(nullptr, "Serratura");
    QCOMPARE(guest->text(), QString("Ospite"));

    // A complete code flashes and keeps the caret; the keys typed on while it flashes are the next
    // code, of the same box and no other.
    QLineEdit* fourth = h.box("Text9", 4);
    test::click(fourth);
    QTest::keyClicks(nullptr, QStringLiteral("A1B2C3"));
    QCOMPARE(h.editor->editor().cardList(4), QStringList{"A1B2C3"});
    QCOMPARE(QApplication::focusWidget(), fourth);
    QTest::keyClicks(nullptr, QStringLiteral("D4E5F6"));
    QCOMPARE(fourth->text(), QString("D4E5F6"));
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(h.editor->editor().cardList(k), k == 4 ? (QStringList{"A1B2C3", "D4E5F6"}) : QStringList{});
    }
    h.clock.advance(ModuleEditor::cardFlashMs);
    QCOMPARE(fourth->text(), QString("n° CARD"));
}

void TestModuleEditorWindow::panelsLeaveTheHeaderAndListsTheirText_data() {
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("design size") << false;
    QTest::newRow("full screen") << true;
}

// The covering panels keep the title, serial and module name readable and end inside the window,
// at design size and once the window is scaled; the lists show their entries whole.
void TestModuleEditorWindow::panelsLeaveTheHeaderAndListsTheirText() {
    QFETCH(bool, fullScreen);
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.state.display.SCHERMO_INTERO = fullScreen;
    h.state.display.SCALA_X = 125;
    h.state.display.SCALA_Y = 133;
    const int windowHeight = fullScreen ? 600 * 133 / 100 : 600;
    const auto header = [&h] {
        return h.control("Label8")->geometry().united(h.control("Label7")->geometry()).united(h.control("Text24")->geometry());
    };
    const auto listsShowTheirText = [&h] {
        for (int k = 1; k <= 8; ++k) {
            auto* list = h.control<QComboBox>(controlArrayName("Combo1", k));
            if (list->isVisible()) {
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->currentText()) + 24 <= list->width(),
                         qPrintable(list->currentText()));
            }
        }
    };

    // A relay output with AND and interlock, event values and the emergency value: the tallest panel.
    h.enter("018025");
    h.typeName(h.box("Text1", 1), "Luce scala");
    h.clickControl("Image8_1");
    QWidget* outputPanel = h.control("Frame12");
    QVERIFY(h.control("Frame8")->isVisible() && h.control("Slider1")->isVisible());
    QVERIFY(outputPanel->y() > header().bottom());
    QVERIFY(outputPanel->geometry().bottom() < windowHeight);
    QWidget* close = h.control("Label36");
    QVERIFY(close->geometry().bottom() < outputPanel->height());
    QVERIFY(!close->geometry().intersects(h.control("Slider1")->geometry()));
    QVERIFY(!close->geometry().intersects(h.control("Check1")->geometry()));
    if (fullScreen) {
        // The picture at the size of a screen the factors were taken from.
        h.editor->resize(1279, 798);
        test::saveScreenshot(*h.editor, QStringLiteral("module_editor_output_panel_full_screen"));
    }
    h.clickControl("Label36");
    h.clickButton(ModuleEditor::Options);
    QVERIFY(h.control("Frame7")->y() > header().bottom());
    h.clickControl("Label9");
    listsShowTheirText();
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickButton(ModuleEditor::Exit);
    QTRY_VERIFY(h.editor.isNull());

    // The badge reader's card lists and the light sensor's kinds, also after a panel was confirmed.
    for (const char* code : {"01801A", "018019"}) {
        h.enter(code);
        listsShowTheirText();
        h.clickButton(ModuleEditor::Options);
        h.clickControl("Label9");
        listsShowTheirText();
        QVERIFY(!h.control("Frame1")->geometry().intersects(h.control("Frame2")->geometry()));
        if (fullScreen) {
            h.editor->resize(1279, 798);
            test::saveScreenshot(*h.editor, QStringLiteral("module_editor_full_screen_") + code);
        }
        h.dialogs.queueAnswer(DialogService::Answer::Yes);
        h.clickButton(ModuleEditor::Exit);
        QTRY_VERIFY(h.editor.isNull());
    }
}

QTEST_MAIN(TestModuleEditorWindow)
#include "tst_module_editor_window.moc"

// A module cloned from a sample, opened and saved without a change: its rows and its links' rows
// stay byte for byte as the clone wrote them, the names of its inputs and outputs included.
void TestModuleEditorWindow::aClonedModuleSavedAsItIsWritesNothingNew() {
    EditorWindowHarness h(QStringLiteral("empty.sql"));
    // The sample: a module named in the editor, its input linked to its output.
    h.enter("010211");
    h.typeName(h.box("Text2", 1), "Puls sala");
    h.typeName(h.box("Text1", 1), "Luce sala");
    h.typeName(h.control<QLineEdit>("Text24"), "Sala");
    h.save();
    h.database.execute(
        "INSERT INTO associazioni (ID, identificativoRX, numero_uscita, nick_ricevente, identificativoTX, "
        "numero_ingresso, nick_trasmittente, opzione, tempo_on1, tempo_on2, modo_, on_, off_, note, tempo_off1, "
        "tempo_off2, \"and\", minuto, ora, giorno, settimana, dato13, dato14) VALUES "
        "(1, '010211/1', '1', 'Luce sala ', '010211/1', '1', 'Puls sala', 'P', '0', '0', '000000001', '251', '9', '', "
        " '0', '0', '00000000', '00', '00', '00', '00000000', '000000', ''),"
        "(2, '', '', '', '', '', '', '', '', '', '', '', '', 'SECONDA PAGINA', '', '', '', '', '', '', '', "
        " '000000', '')");
    const QString samplePath = h.folder.filePath("Campione.MRB");
    h.database.execute("VACUUM INTO ?", {samplePath});
    CloneSample sample;
    QCOMPARE(sample.open(samplePath), QString());
    const CloneOutcome outcome =
        CloneRun(h.database, h.state, h.texts)
            .CLONA_MODULI(sample, {sample.ELENCO_MODULI_IMPORTATI().rows, {serial("020211")}, "GRP", "1"});
    QVERIFY2(outcome.done, qPrintable(outcome.error));
    // Every value of both tables, each row's values joined by "|".
    const auto everyRow = [&h] {
        QStringList lines;
        const std::pair<QString, QString> tables[] = {
            {QStringLiteral("nick"), PuntoModulo::columnList()},
            {QStringLiteral("associazioni"), RecordAssociazione::columnList()}};
        for (const auto& [table, columns] : tables) {
            const QueryResult rows = h.database.query("SELECT " + columns + " FROM " + table + " ORDER BY ID");
            for (const ResultRow row : rows) {
                QStringList values;
                for (const QString& column : columns.split(QStringLiteral(", "))) {
                    values.append(row.text(QString(column).remove(u'"')));
                }
                lines.append(values.join(u'|'));
            }
        }
        return lines;
    };
    const QStringList cloned = everyRow();
    QVERIFY(cloned.join(u'\n').contains("|020211/1|1|Luce sala>GRP 1 |020211/1|1|Puls sala>GRP 1|"));
    h.enter("020211");
    QCOMPARE(h.box("Text1", 1)->text().trimmed(), QString("Luce sala>GRP 1"));
    h.save();
    QCOMPARE(everyRow(), cloned);
}
