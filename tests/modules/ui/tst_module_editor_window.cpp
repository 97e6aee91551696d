#include "modules/ui/module_editor_harness.h"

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
    void relayPanelsStoreWhatIsSet();
    void lightAndInputPanelsStoreWhatIsSet_data();
    void lightAndInputPanelsStoreWhatIsSet();
    void badgeReaderCardsAndReaderKind();
    void emergencyValueThroughThePanel();
    void everyTypeShowsAgainWhatWasSet_data();
    void everyTypeShowsAgainWhatWasSet();
    void draggedEmergencyValueStaysAsSet();
    void theDoorPhonePageChosenOpens();
    void aDatabaseFailureLeavesTheEditorUsable();
    void aSaveAfterTheProjectFileWentAwaySaysSo();
    void keysReachOnlyTheBoxWithTheCaret();
    void panelsLeaveTheHeaderAndListsTheirText_data();
    void panelsLeaveTheHeaderAndListsTheirText();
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

// A relay module: its options, an output's AND, interlock and event values, a dimmer output with its
// parameters, an input's kind and values; saved, stored exactly and shown again.
void TestModuleEditorWindow::relayPanelsStoreWhatIsSet() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");

    h.clickButton(ModuleEditor::Options);
    QVERIFY(h.control("Frame7")->isVisible());
    QVERIFY(!h.control("Frame_bottoni")->isVisible());
    QCOMPARE(h.control<QLineEdit>("Text4_2")->text(), QString("020"));
    h.type("Text4_1", "255");
    h.type("Text4_3", "15");
    test::saveScreenshot(*h.editor, QStringLiteral("module_editor_options_panel"));
    h.clickControl("Label9");
    QVERIFY(!h.control("Frame7")->isVisible());
    QVERIFY(h.control("Frame_bottoni")->isVisible());

    // Output 3: AND with output 1, interlock with output 2, its off value.
    h.typeName(h.box("Text1", 3), "FARO");
    h.clickControl("Image8_3");
    QVERIFY(h.control("Frame12")->isVisible());
    QCOMPARE(h.control<QCheckBox>("Check4_2")->text(), QString("RELE 2 ABAT JOUR "));
    h.clickControl("Check4_1");
    h.clickControl("Check4_10");
    h.clickControl("Check4_9"); // interlock with output 1 too: refused, it is already an AND
    QCOMPARE(h.dialogs.shownTexts().last(), QString("Non è possibile assegnare AND e RECIPROCO insieme"));
    QVERIFY(!h.control<QCheckBox>("Check4_9")->isChecked());
    QCOMPARE(h.control<QLineEdit>("Text6")->text(), QString("251"));
    h.type("Text7", "12");
    test::saveScreenshot(*h.editor, QStringLiteral("module_editor_output_panel"));
    h.clickControl("Label36");
    QVERIFY(h.control("Frame2")->isVisible());

    // Output 6 drives a dimmer: input 6 becomes its push-button, whose parameters open from the panel.
    h.typeName(h.box("Text1", 6), "Faretti");
    h.choose("Combo2", 6, contact(point_mode::Contact::Dimmer));
    QCOMPARE(h.box("Text2", 6)->text(), QString("Variatore_Faretti"));
    h.clickControl("Image8_6");
    h.clickControl("Check4_1");
    h.clickControl("Image50");
    QVERIFY(h.control("Frame7")->isVisible());
    QCOMPARE(h.control<QLabel>("Label11")->text(), QString("0A0A15/6  VALORI VALIDI SOLO PER QUESTO INGRESSO"));
    h.type("Text4_0", "20");
    h.clickControl("Label9");

    // Input 2 holds a long press: its time.
    h.choose("Combo1", 2, letter('T'));
    h.clickControl("Image5_2");
    QVERIFY(!h.control("Text4_0")->isVisible());
    h.type("Text4_1", "25");
    test::saveScreenshot(*h.editor, QStringLiteral("module_editor_input_values"));
    h.clickControl("Label9");

    h.save();
    QCOMPARE(h.field("riserva3", "0A0A15", 1).left(26), QString("00000000" "000255020015010000"));
    QCOMPARE(h.field("modo", "0A0A15", 11), QString("P0000000" "10000000" "01000000"));
    QCOMPARE(h.field("riserva2", "0A0A15", 11).left(9), QString("000012000"));
    QCOMPARE(h.field("modo", "0A0A15", 14), QString("PV000000" "10000000" "00000000"));
    QCOMPARE(h.field("nick", "0A0A15", 6), QString("Variatore_Faretti"));
    QCOMPARE(h.field("modo", "0A0A15", 6).left(2), QString("VV"));
    QCOMPARE(h.field("riserva2", "0A0A15", 6).left(9), QString("020002060"));
    QCOMPARE(h.field("modo", "0A0A15", 2).left(1), QString("T"));
    QCOMPARE(h.field("riserva2", "0A0A15", 2).left(9), QString("000025000"));

    h.enter("0A0A15");
    QCOMPARE(h.control<QComboBox>("Combo2_6")->currentData().toInt(), contact(point_mode::Contact::Dimmer));
    QCOMPARE(h.box("Text2", 6)->text(), QString("Variatore_Faretti "));
    QCOMPARE(h.control<QComboBox>("Combo1_2")->currentData().toInt(), letter('T'));
    h.clickControl("Image8_3");
    QVERIFY(h.control<QCheckBox>("Check4_1")->isChecked());
    QVERIFY(h.control<QCheckBox>("Check4_10")->isChecked());
    QCOMPARE(h.control<QLineEdit>("Text7")->text(), QString("12"));
    h.clickControl("Label36");
    h.clickControl("Image5_2");
    QCOMPARE(h.control<QLineEdit>("Text4_1")->text(), QString("25"));
    h.clickControl("Label9");
    h.clickButton(ModuleEditor::Options);
    QCOMPARE(h.control<QLineEdit>("Text4_3")->text(), QString("15"));
}

// New modules of the light, LED, input and radio families: options, kinds and values through the
// panels, as stored.
void TestModuleEditorWindow::lightAndInputPanelsStoreWhatIsSet_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind"); // letter for input 1, 0 none
    QTest::addColumn<QStringList>("options"); // box=value pairs, "Option2" to pick a choice
    QTest::addColumn<QString>("values"); // value 1 typed into input 1's panel, "" none
    QTest::addColumn<QString>("riserva3");
    QTest::addColumn<QString>("input1");      // modo character 1 and riserva2 1-9
    QTest::addColumn<QString>("tipologia9");

    QTest::newRow("dimmer, pulse counter") << "018005" << letter('N') << QStringList{"Text4_0=30"} << "7"
                                           << "00000000030000020000000000" << "N|007030000" << "DIMMER";
    QTest::newRow("LED driver as RGB") << "018026" << 0 << QStringList{"Option2"} << "" << "00000000000000020000000000"
                                       << "P|000000000" << "RGB";
    QTest::newRow("six inputs, analog") << "018014" << letter('A') << QStringList{} << "9"
                                        << "00000000000000020000000000" << "A|009000000" << "";
    QTest::newRow("light sensor read at intervals") << "018019" << letter('L') << QStringList{"Text4_1=50"} << ""
                                                    << "00000000000050040125200001" << "L|000000000" << "";
    QTest::newRow("radio command, variable code") << "018034" << 0 << QStringList{"Option2"} << ""
                                                  << "00000000000000000100000000" << "R|000000000" << "";
}

void TestModuleEditorWindow::lightAndInputPanelsStoreWhatIsSet() {
    QFETCH(QString, code);
    QFETCH(int, kind);
    QFETCH(QStringList, options);
    QFETCH(QString, values);
    QFETCH(QString, riserva3);
    QFETCH(QString, input1);
    QFETCH(QString, tipologia9);

    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter(code);
    QVERIFY(h.editor);
    if (kind != 0) {
        h.choose("Combo1", 1, kind);
    }
    if (!values.isEmpty()) {
        h.clickControl("Image5_1");
        h.type("Text4_0", values);
        h.clickControl("Label9");
    }
    h.clickButton(ModuleEditor::Options);
    for (const QString& option : options) {
        if (option.contains(u'=')) {
            h.type(option.section(u'=', 0, 0), option.section(u'=', 1));
        } else {
            h.clickControl(option);
        }
    }
    h.clickControl("Label9");
    h.typeName(h.box("Text2", 1), "Ingresso prova");
    h.save();

    QCOMPARE(h.field("riserva3", code, 1).left(26), riserva3);
    QCOMPARE(h.field("modo", code, 1).left(1) + u'|' + h.field("riserva2", code, 1).left(9), input1);
    if (!tipologia9.isEmpty()) {
        QCOMPARE(h.field("tipologia", code, 9), tipologia9);
    }

    // Reopened, the options show what was stored.
    h.enter(code);
    if (kind != 0) {
        QCOMPARE(h.control<QComboBox>("Combo1_1")->currentData().toInt(), kind);
    }
    h.clickButton(ModuleEditor::Options);
    for (const QString& option : options) {
        if (option.contains(u'=')) {
            QCOMPARE(h.control<QLineEdit>(option.section(u'=', 0, 0))->text(), option.section(u'=', 1));
        } else {
            QVERIFY(h.control<QRadioButton>(option)->isChecked());
        }
    }
}

// The badge reader: cards typed into an event's box toggle in its list with a one-second flash; the
// reader kind is an option; the save stores the lists.
void TestModuleEditorWindow::badgeReaderCardsAndReaderKind() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("01801A");
    auto* box = h.box("Text9", 2);
    QCOMPARE(box->text(), QString("n° CARD"));
    test::click(box);
    QTest::keyClicks(box, "a1b2c3");
    QCOMPARE(box->text(), QString("A1B2C3"));
    QVERIFY(box->styleSheet().contains("#00ff00"));
    QCOMPARE(h.control<QComboBox>("Combo1_2")->count(), 2);
    h.clock.advance(ModuleEditor::cardFlashMs);
    QCOMPARE(box->text(), QString("n° CARD"));
    QTest::keyClicks(box, "000001");
    QCOMPARE(box->text(), QString("000001"));
    h.clock.advance(ModuleEditor::cardFlashMs);
    QTest::keyClicks(box, "A1B2C3");
    QVERIFY(box->styleSheet().contains("#ff0000"));
    h.clock.advance(ModuleEditor::cardFlashMs);
    QTest::keyClicks(h.box("Text9", 5), "FFFFFF");
    h.clock.advance(ModuleEditor::cardFlashMs);

    h.clickButton(ModuleEditor::Options);
    QVERIFY(h.control<QRadioButton>("Option4")->isChecked());
    h.clickControl("Option1");
    h.type("Text4_0", "45");
    h.clickControl("Label9");
    // A refused save leaves the reader's options panel open, as it was confirmed; "CONFERMA" returns.
    h.typeName(h.box("Text2", 1), "porta");
    h.clickButton(ModuleEditor::Save);
    QCOMPARE(h.dialogs.shownTexts().last(),
             QString("Uno o piu' nomi esistono già in questo o in altri moduli del progetto corrente \nIngresso 1: porta"));
    QVERIFY(h.editor && h.control("Frame7")->isVisible());
    QVERIFY(!h.control("Frame_bottoni")->isVisible());
    QVERIFY(!h.control("Frame1")->isVisible());
    QVERIFY(h.control<QRadioButton>("Option1")->isChecked());
    QCOMPARE(h.control<QLineEdit>("Text4_0")->text(), QString("45"));
    h.clickControl("Label9");
    QVERIFY(!h.control("Frame7")->isVisible());
    QVERIFY(h.control("Frame_bottoni")->isVisible());
    QCOMPARE(h.box("Text2", 1)->text(), QString("porta"));
    h.typeName(h.box("Text2", 1), "Ingresso");
    h.save();
    QCOMPARE(h.field("dati_aggiuntivi1", "01801A", 2), QString("000001"));
    QCOMPARE(h.field("dati_aggiuntivi1", "01801A", 5), QString("FFFFFF"));
    QCOMPARE(h.field("connesso", "01801A", 1), QString(".E......"));
    QCOMPARE(h.field("riserva3", "01801A", 1).left(26), QString("00000000" "045000000000000000"));

    h.enter("01801A");
    QCOMPARE(h.control<QComboBox>("Combo1_2")->itemText(1), QString("000001"));
    h.clickButton(ModuleEditor::Options);
    QVERIFY(h.control<QRadioButton>("Option1")->isChecked());
}

// The emergency slider of an LED output and of a relay output (which is either off or fully on).
void TestModuleEditorWindow::emergencyValueThroughThePanel() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("018026");
    h.typeName(h.box("Text1", 1), "Luce scala");
    h.clickControl("Image8_1");
    QVERIFY(!h.control("Frame8")->isVisible());
    test::dragSlider(h.control<QSlider>("Slider1"), 60);
    QCOMPARE(h.control<QLineEdit>("Text8")->text(), QString("60"));
    h.clickControl("Check1");
    test::saveScreenshot(*h.editor, QStringLiteral("module_editor_emergency"));
    h.clickControl("Label36");
    h.save();
    QCOMPARE(h.field("riserva2", "018026", 9).mid(6, 3), QString("153"));
    QCOMPARE(h.field("connesso", "018026", 9), QString(".e......"));

    h.enter("018026");
    h.clickControl("Image8_1");
    QCOMPARE(h.control<QSlider>("Slider1")->value(), 60);
    QVERIFY(h.control<QCheckBox>("Check1")->isChecked());

    EditorWindowHarness relay(QStringLiteral("module_editor.sql"));
    relay.enter("018025");
    relay.typeName(relay.box("Text1", 2), "Luce emergenza");
    relay.clickControl("Image8_2");
    test::dragSlider(relay.control<QSlider>("Slider1"), 30);
    QCOMPARE(relay.control<QSlider>("Slider1")->value(), 0);
    test::dragSlider(relay.control<QSlider>("Slider1"), 51);
    QCOMPARE(relay.control<QLineEdit>("Text8")->text(), QString("100"));
    relay.clickControl("Label36");
    relay.save();
    QCOMPARE(relay.field("riserva2", "018025", 10).mid(6, 3), QString("255"));
}

namespace {

// What a panel of the editor shows: the visible value boxes, the ticked choices and boxes, the slider.
QStringList shownIn(QWidget* panel) {
    QStringList shown;
    for (QLineEdit* box : panel->findChildren<QLineEdit*>()) {
        if (box->isVisible()) {
            // A value is compared as a number: some boxes show their stored leading zeros ("062").
            bool number = false;
            const int value = box->text().toInt(&number);
            shown.append(box->objectName() + u'=' + (number ? QString::number(value) : box->text()));
        }
    }
    for (QAbstractButton* choice : panel->findChildren<QAbstractButton*>()) {
        if (choice->isVisible() && choice->isCheckable()) {
            shown.append(choice->objectName() + (choice->isChecked() ? u'+' : u'-'));
        }
    }
    for (QSlider* slider : panel->findChildren<QSlider*>()) {
        if (slider->isVisible()) {
            shown.append(slider->objectName() + u'=' + QString::number(slider->value()));
        }
    }
    shown.sort();
    return shown;
}

} // namespace

void TestModuleEditorWindow::everyTypeShowsAgainWhatWasSet_data() {
    QTest::addColumn<QString>("code");
    for (const ModuleTypeEntry& type : CATALOGO_TIPI_MODULO()) {
        if (type.rows > 0) {
            QTest::newRow(qPrintable(type.code)) << QStringLiteral("0190") + type.code;
        }
    }
}

// Every catalogue type, entered new: the names, the options, the first output's panel and the first
// input's values are set as a person sets them, saved, and shown again the same on reopening; a
// second save without touching anything stores exactly the same rows.
void TestModuleEditorWindow::everyTypeShowsAgainWhatWasSet() {
    QFETCH(QString, code);
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter(code);
    QVERIFY(h.editor && h.editor->isVisible());
    const bool doorPhone = code.endsWith(doorPhoneInterfaceType);
    const QString stored = doorPhone ? QStringLiteral("FFF023") : code;
    const auto names = [&h] {
        QStringList shown;
        for (int k = 1; k <= 8; ++k) {
            for (QLineEdit* box : {h.box("Text2", k), h.box("Text1", k)}) {
                if (box->isVisible()) {
                    // An output's name is kept with a blank after it.
                    shown.append(box->objectName() + u'=' + box->text().trimmed());
                }
            }
        }
        return shown;
    };
    for (int k = 1; k <= 8; ++k) {
        if (h.box("Text2", k)->isVisible()) {
            h.typeName(h.box("Text2", k), QStringLiteral("Ingresso %1 %2").arg(code).arg(k));
        }
        if (h.box("Text1", k)->isVisible() && h.box("Text1", k)->isEnabled()) {
            h.typeName(h.box("Text1", k), QStringLiteral("Uscita %1 %2").arg(code).arg(k));
        }
    }
    const QStringList namesSet = names();

    QStringList optionsSet;
    if (h.control(controlArrayName("Image1", ModuleEditor::Options))->isVisible()) {
        h.clickButton(ModuleEditor::Options);
        for (int i = 0; i < 6; ++i) {
            auto* box = h.control<QLineEdit>(controlArrayName("Text4", i));
            if (box->isVisible()) {
                h.type(box->objectName(), QString::number(11 + 17 * i));
            }
        }
        for (const char* choice : {"Option4", "Option2", "Option1"}) {
            if (h.control(choice)->isVisible()) {
                h.clickControl(choice);
                break;
            }
        }
        optionsSet = shownIn(h.control("Frame7"));
        h.clickControl("Label9");
    }

    QStringList outputSet;
    const bool outputPanel = h.control("Image8_1")->isVisible() && !h.box("Text1", 1)->text().isEmpty();
    if (outputPanel) {
        h.clickControl("Image8_1");
    }
    const bool outputPanelOpened = outputPanel && h.control("Frame12")->isVisible();
    if (outputPanelOpened) {
        for (const char* box : {"Text6", "Text7"}) {
            if (h.control(box)->isVisible()) {
                h.type(box, box == QByteArray("Text6") ? "200" : "30");
            }
        }
        if (h.control("Slider1")->isVisible()) {
            test::dragSlider(h.control<QSlider>("Slider1"), 37);
            h.clickControl("Check1");
        }
        if (h.control("Frame8")->isVisible()) {
            h.clickControl("Check4_10");
        }
        outputSet = shownIn(h.control("Frame12"));
        h.clickControl("Label36");
    }

    QStringList valuesSet;
    const bool inputValues = h.control("Image5_1")->isVisible();
    if (inputValues) {
        h.clickControl("Image5_1");
        for (int i = 0; i < 3; ++i) {
            auto* box = h.control<QLineEdit>(controlArrayName("Text4", i));
            if (box->isVisible()) {
                h.type(box->objectName(), QString::number(5 + 3 * i));
            }
        }
        valuesSet = shownIn(h.control("Frame7"));
        h.clickControl("Label9");
    }
    h.save();
    const QStringList rowsSaved =
        h.rows("SELECT nick || '|' || modo || '|' || riserva2 || '|' || riserva3 || '|' || connesso || '|' || "
               "tipologia AS v FROM nick WHERE codice = '" + stored + "' ORDER BY ID");
    QVERIFY(!rowsSaved.isEmpty());

    // Reopened: the same shown everywhere; saved again untouched: the same stored.
    h.enter(code);
    QCOMPARE(names(), namesSet);
    if (!optionsSet.isEmpty()) {
        h.clickButton(ModuleEditor::Options);
        QCOMPARE(shownIn(h.control("Frame7")), optionsSet);
        h.clickControl("Label9");
    }
    if (outputPanelOpened) {
        h.clickControl("Image8_1");
        QCOMPARE(shownIn(h.control("Frame12")), outputSet);
        h.clickControl("Label36");
    }
    if (inputValues) {
        h.clickControl("Image5_1");
        QCOMPARE(shownIn(h.control("Frame7")), valuesSet);
        h.clickControl("Label9");
    }
    h.save();
    QCOMPARE(h.rows("SELECT nick || '|' || modo || '|' || riserva2 || '|' || riserva3 || '|' || connesso || '|' || "
                    "tipologia AS v FROM nick WHERE codice = '" + stored + "' ORDER BY ID"),
             rowsSaved);
}

// An emergency level dragged to a value that is no multiple of 20 stays exactly as set through
// closing and opening the panel, saving and reopening; one nobody moves keeps its stored byte.
void TestModuleEditorWindow::draggedEmergencyValueStaysAsSet() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("018026");
    h.typeName(h.box("Text1", 1), "Luce scala");
    h.clickControl("Image8_1");
    auto* slider = h.control<QSlider>("Slider1");
    test::dragSlider(slider, 59);
    const int set = slider->value();
    QVERIFY2(set > 0 && set < 100 && set % 20 != 0, qPrintable(QString::number(set)));
    QCOMPARE(h.control<QLineEdit>("Text8")->text(), QString::number(set));
    for (int round = 0; round < 5; ++round) {
        h.clickControl("Label36");
        h.clickControl("Image8_1");
        QCOMPARE(slider->value(), set);
    }
    h.clickControl("Label36");
    h.save();
    const QString stored = h.field("riserva2", "018026", 9).mid(6, 3);

    h.enter("018026");
    for (int round = 0; round < 5; ++round) {
        h.clickControl("Image8_1");
        QCOMPARE(h.control<QSlider>("Slider1")->value(), set);
        QCOMPARE(h.control<QLineEdit>("Text8")->text(), QString::number(set));
        h.clickControl("Label36");
    }
    h.save();
    QCOMPARE(h.field("riserva2", "018026", 9).mid(6, 3), stored);
}

// Each page of the video door-phone interface opens when chosen from the project's list of modules;
// the interface entered by the device's serial opens on page 1.
void TestModuleEditorWindow::theDoorPhonePageChosenOpens() {
    EditorWindowHarness h(QStringLiteral("every_module_type.sql"));
    for (const QString page : {"FFF123", "FFF223", "FFF323", "FFF023"}) {
        h.choose(page);
        QCOMPARE(h.control<QLabel>("Label7")->text(), serial(page));
        QCOMPARE(h.control<QLabel>(controlArrayName("Label6", 1))->text(),
                 *doorPhoneOutputCaption(page, 1));
        // The long event captions of the points are shown whole (the test screen is smaller than
        // the window, which the audit reports too).
        QStringList faults = test::layoutFaults(*h.editor);
        faults.removeIf([](const QString& fault) { return !fault.contains("Label5_") && !fault.contains("Label6_"); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        test::saveScreenshot(*h.editor, QStringLiteral("module_editor_door_phone_") + page);
        h.dialogs.queueAnswer(DialogService::Answer::Yes);
        h.clickButton(ModuleEditor::Exit);
        QTRY_VERIFY(h.editor.isNull());
    }
    h.enter("018023");
    QCOMPARE(h.control<QLabel>("Label7")->text(), serial("FFF023"));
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
    for (const char* when : {"UPDATE", "DELETE", "INSERT"}) {
        h.database.execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON nick BEGIN SELECT RAISE(ABORT, "
                                          "'disco pieno'); END")
                               .arg(QString::fromLatin1(when)));
    }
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

    for (const char* when : {"UPDATE", "DELETE", "INSERT"}) {
        h.database.execute(QStringLiteral("DROP TRIGGER refuse_%1").arg(QString::fromLatin1(when)));
    }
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
// name lengthened); a card box flashing after a code keeps the caret and drops the keys.
void TestModuleEditorWindow::keysReachOnlyTheBoxWithTheCaret() {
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
    // Keys go where the caret is, as the keyboard sends them.
    QTest::keyClicks(nullptr, "Serratura AEC");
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
