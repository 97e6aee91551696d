#include "modules/ui/module_editor_harness.h"

using namespace quendel;
using test::EditorWindowHarness;
using test::contact;
using test::letter;
using test::serial;

// The panels of the module editor: what is set in them is stored, and shown again when the module is
// opened again.
class TestModuleEditorWindowPanels : public QObject {
    Q_OBJECT
private slots:
    void relayPanelsStoreWhatIsSet();
    void lightAndInputPanelsStoreWhatIsSet_data();
    void lightAndInputPanelsStoreWhatIsSet();
    void badgeReaderCardsAndReaderKind();
    void emergencyValueThroughThePanel();
    void everyTypeShowsAgainWhatWasSet_data();
    void everyTypeShowsAgainWhatWasSet();
    void draggedEmergencyValueStaysAsSet();
    void theDoorPhonePageChosenOpens();
};

// A relay module: its options, an output's AND, interlock and event values, a dimmer output with its
// parameters, an input's kind and values; saved, stored exactly and shown again.
void TestModuleEditorWindowPanels::relayPanelsStoreWhatIsSet() {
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
void TestModuleEditorWindowPanels::lightAndInputPanelsStoreWhatIsSet_data() {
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

void TestModuleEditorWindowPanels::lightAndInputPanelsStoreWhatIsSet() {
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
void TestModuleEditorWindowPanels::badgeReaderCardsAndReaderKind() {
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
void TestModuleEditorWindowPanels::emergencyValueThroughThePanel() {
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

void TestModuleEditorWindowPanels::everyTypeShowsAgainWhatWasSet_data() {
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
void TestModuleEditorWindowPanels::everyTypeShowsAgainWhatWasSet() {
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
void TestModuleEditorWindowPanels::draggedEmergencyValueStaysAsSet() {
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
void TestModuleEditorWindowPanels::theDoorPhonePageChosenOpens() {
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

QTEST_MAIN(TestModuleEditorWindowPanels)
#include "tst_module_editor_window_panels.moc"
