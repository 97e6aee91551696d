#include "common/own_texts.h"
#include "common/ui/text_box_guard.h"
#include "links/channel_forcing.h"
#include "links/ui/link_editor_harness.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <tuple>

using namespace quendel;
using test::LinkEditorHarness;
using test::clickBand;
using test::column;
using test::storedRow;
using enum test::LinkColumn;

namespace {

// COLLEGA stores the RGB link; its MAX, MIN and START rows hold red, blue and yellow.
void storeAndCheckRedBlueYellow(LinkEditorHarness& h) {
    h.store();
    const QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), 6);
    QCOMPARE(storedRow(rows, On), (QStringList{"255", "0", "0"}));
    QCOMPARE(storedRow(rows, Off), (QStringList{"0", "0", "255"}));
    QCOMPARE(storedRow(rows, Minuto), (QStringList{"255", "255", "0"}));
}

// How the person selects the MIN or the START row and brings the keyboard back to the colour code.
enum class RowWay {
    Band,         // a click on its swatch band, then on the code
    Caption,      // a click on the row's caption, then on the code
    Field,        // a click on a field of the row, then on the code
    FieldThenTab, // a click on a field of the row, Tab to the next, then a click on the code
    TypedInField, // a number typed into the row's red field, then a click on the code
    Keyboard,     // Shift+Tab from the code to the row's band, Space, and Tab on to the code
};

// How the person gives each row its code with the keys alone.
enum class KeyWay {
    OnTheBands,       // Tab to the row's band and the code typed there
    SpaceThenTheCode, // Tab or Shift+Tab to the row's band, Space, Tab on to the code box and the code typed there
};

} // namespace

Q_DECLARE_METATYPE(RowWay)
Q_DECLARE_METATYPE(KeyWay)

class TestAdvancedOptionsFromLinkEditor : public QObject {
    Q_OBJECT
private slots:
    void rgbPresetReachesTheParameterRows();
    void optionsButtonStoresTheAndMask();
    void optionsLeftWithoutConfirmingAreTakenBack();
    void valuesTypedAndLeftWithoutConfirmingAskFirst_data();
    void valuesTypedAndLeftWithoutConfirmingAskFirst();
    void typedColourCodeIsStored_data();
    void typedColourCodeIsStored();
    void storedLinkLeftUnchangedAsksNothing();
    void codeTypedAfterARowIsSelectedGoesIntoThatRow_data();
    void codeTypedAfterARowIsSelectedGoesIntoThatRow();
    void codeShowsTheChosenRowAtOnce_data();
    void codeShowsTheChosenRowAtOnce();
    void aClickOnAChannelBarLeavesTheCodeAlone();
    void everyRowTakesACodeByKeysAlone_data();
    void everyRowTakesACodeByKeysAlone();
    void digitsTypedOnADimmerBandGoIntoItsRow();
};

void TestAdvancedOptionsFromLinkEditor::rgbPresetReachesTheParameterRows() {
    LinkEditorHarness h;
    bool opened = false;
    QString suspended;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        opened = true;
        suspended = h.state.session.RICEZIONE_SOSPESA;
        test::chooseEntry(dialog.findChild<QComboBox*>(QStringLiteral("Combo1")), 2); // "Psyco"
        test::click(dialog.findChild<QCheckBox*>(QStringLiteral("Check1_2")));
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_1")));
    };
    h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    QTRY_VERIFY(opened);
    QCOMPARE(suspended, QString("SI"));
    QCOMPARE(h.state.session.RICEZIONE_SOSPESA, QString("NO"));
    QVERIFY(!h.control(QStringLiteral("Label29_0"))->isVisible());
    h.store();

    const QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), 6);
    const QStringList secondTempo{"20", "40", "120"};
    for (int k = 0; k < 3; ++k) {
        const QString& parameters = rows.at(2 * k + 1);
        QCOMPARE(column(parameters, On), QString("100"));
        QCOMPARE(column(parameters, Off), QString("0"));
        QCOMPARE(column(parameters, TempoOff2), QString("1"));
        QCOMPARE(column(parameters, TempoOff1), secondTempo.at(k));
        QCOMPARE(column(parameters, TempoOn2), QString("251"));
        QCOMPARE(column(parameters, TempoOn1), QString("251"));
        QCOMPARE(column(parameters, Minuto), QString("0"));
        QCOMPARE(column(parameters, Modo), QString("01000000"));
    }
    QCOMPARE(h.state.link.EVENTI_CANALE_BLU, QString("EVENTI"));
}

void TestAdvancedOptionsFromLinkEditor::optionsButtonStoresTheAndMask() {
    LinkEditorHarness h;
    QStringList captions;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        for (int k = 1; k <= 3; ++k) {
            captions.append(dialog.findChild<QCheckBox*>(QStringLiteral("Check4_%1").arg(k))->text());
        }
        test::click(dialog.findChild<QCheckBox*>(QStringLiteral("Check4_2")));
        test::saveScreenshot(dialog, QStringLiteral("AVANZATE_over_Form9"));
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
    };
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    QWidget* options = h.control(QStringLiteral("Label29_0"));
    QVERIFY(options->isVisible());
    test::saveScreenshot(*h.window, QStringLiteral("Form9_times_with_options"));
    QTest::mouseClick(options, Qt::LeftButton, {}, options->rect().center());
    QTRY_COMPARE(captions, (QStringList{"Luce sala ", "Luce cucina ", "Flag nove "}));
    QCOMPARE(h.control<QLabel>(QStringLiteral("Label19"))->text(), QString("Ci sono opzioni selezionate"));
    QVERIFY(options->isVisible());
    h.store();
    const QStringList rows = h.linkRows();
    QVERIFY(!rows.isEmpty());
    QCOMPARE(column(rows.first(), And), QString("01000000"));
}

// Escape and the close box leave the dialog with the options as they were when it opened, the link
// still pending; Enter confirms as OK does.
void TestAdvancedOptionsFromLinkEditor::optionsLeftWithoutConfirmingAreTakenBack() {
    LinkEditorHarness h;
    std::function<void(AVANZATE&)> leave;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        auto* second = dialog.findChild<QCheckBox*>(QStringLiteral("Check4_2"));
        test::click(second);
        QVERIFY(second->isChecked());
        leave(dialog);
    };
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    QWidget* options = h.control(QStringLiteral("Label29_0"));
    const QString noteBefore = h.control<QLabel>(QStringLiteral("Label19"))->text();

    const std::function<void(AVANZATE&)> ways[] = {
        [](AVANZATE& dialog) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Escape); },
        [](AVANZATE& dialog) { dialog.close(); }, // the close box
    };
    for (const auto& way : ways) {
        leave = way;
        QTest::mouseClick(options, Qt::LeftButton, {}, options->rect().center());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(h.state.link.LINK_CORRENTE.LINK_AND, QString("00000000"));
        QCOMPARE(h.control<QLabel>(QStringLiteral("Label19"))->text(), noteBefore);
        QVERIFY(h.control<QTimer>("Timer1")->isActive());
    }

    leave = [](AVANZATE& dialog) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Return);
    };
    QTest::mouseClick(options, Qt::LeftButton, {}, options->rect().center());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(h.control<QLabel>(QStringLiteral("Label19"))->text(), QString("Ci sono opzioni selezionate"));
    h.store();
    const QStringList rows = h.linkRows();
    QVERIFY(!rows.isEmpty());
    QCOMPARE(column(rows.first(), And), QString("01000000"));
}

void TestAdvancedOptionsFromLinkEditor::valuesTypedAndLeftWithoutConfirmingAskFirst_data() {
    QTest::addColumn<bool>("escape"); // Escape, or the close box
    QTest::newRow("Escape") << true;
    QTest::newRow("the close box") << false;
}

// A value typed into the light effects, then Escape or the close box: the person is asked whether to
// leave without saving. No keeps the dialog open with the value typed; Yes leaves it, taking it back.
void TestAdvancedOptionsFromLinkEditor::valuesTypedAndLeftWithoutConfirmingAskFirst() {
    QFETCH(bool, escape);
    LinkEditorHarness h;
    bool acted = false;
    bool openAfterNo = false;
    QString keptAfterNo;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (acted) {
            return;
        }
        acted = true;
        const auto leave = [&] {
            if (escape) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                dialog.close();
            }
        };
        auto* redMin = dialog.findChild<QLineEdit*>(QStringLiteral("Text9_1"));
        test::retype(redMin, QStringLiteral("100"));
        h.dialogs.queueAnswer(DialogService::Answer::No);
        leave();
        openAfterNo = dialog.isVisible();
        keptAfterNo = redMin->text();
        h.dialogs.queueAnswer(DialogService::Answer::Yes);
        leave();
    };
    h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    QTRY_VERIFY(acted && !QApplication::activeModalWidget());
    QVERIFY(openAfterNo);
    QCOMPARE(keptAfterNo, QString("100"));
    const QString question = h.texts.text(128);
    QCOMPARE(h.dialogs.shownTexts(), (QStringList{question, question}));
    h.store();
    QCOMPARE(storedRow(h.linkRows(), Off), (QStringList{"0", "0", "0"})); // the 100 was taken back
}

void TestAdvancedOptionsFromLinkEditor::typedColourCodeIsStored_data() {
    QTest::addColumn<bool>("clickBesideFirst"); // a click on an empty spot of the panel first
    QTest::addColumn<bool>("selectAll");        // Ctrl+A after the click into the code
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter"); // Enter in the code box, or Tab out of it and OK
    QTest::newRow("Enter") << false << true << "FF7800" << true;
    QTest::newRow("Tab, then OK") << false << true << "FF7800" << false;
    // Lower-case letters are taken as capitals; a key that is no hexadecimal digit is told.
    QTest::newRow("lower case, a refused key, Enter") << false << true << "ffG7800" << true;
    // The click selects the code: what is typed replaces it.
    QTest::newRow("typed after the click alone") << false << false << "FF7800" << true;
    // The click beside the rows took the selection off the MAX row: the code goes there still.
    QTest::newRow("after a click beside the rows") << true << true << "FF7800" << true;
}

// The light effects of a new RGB link opened by its mode: the colour code shows the MAX row, and a
// code typed there is the MAX row stored, whether it is taken with Enter in the box or not.
void TestAdvancedOptionsFromLinkEditor::typedColourCodeIsStored() {
    QFETCH(bool, clickBesideFirst);
    QFETCH(bool, selectAll);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    LinkEditorHarness h;
    QString codeShown;
    QString tipShown;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        auto* code = dialog.findChild<QLineEdit*>(QStringLiteral("Text10"));
        codeShown = code->text();
        if (clickBesideFirst) {
            auto* panel = dialog.findChild<QWidget*>(QStringLiteral("Frame8"));
            const QPoint empty(panel->width() * 3 / 4, panel->height() / 2);
            QCOMPARE(panel->childAt(empty), nullptr);
            QTest::mouseClick(panel, Qt::LeftButton, {}, empty);
        }
        if (selectAll) {
            test::retype(code, typed);
        } else {
            test::click(code);
            QTest::keyClicks(code, typed);
        }
        QCOMPARE(code->text(), QString("FF7800"));
        tipShown = test::refusalTip(&dialog);
        if (enter) {
            // Enter takes the code and leaves the light effects open for the next row.
            QTest::keyClick(code, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QCOMPARE(code->selectedText(), QString("FF7800"));
        } else {
            QTest::keyClick(code, Qt::Key_Tab);
        }
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_1")));
    };
    h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    QTRY_VERIFY(!codeShown.isEmpty() && !QApplication::activeModalWidget());
    QCOMPARE(codeShown, QString("FFFFFF"));
    QCOMPARE(tipShown, typed.contains(u'G') ? ownText(OwnText::ColourCodeRefused, Language::Italian) : QString());
    h.store();
    const QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), 6);
    QStringList max;
    for (int k = 0; k < 3; ++k) {
        max.append(column(rows.at(2 * k + 1), On));
    }
    QCOMPARE(max, (QStringList{"255", "120", "0"}));
}

// A stored link chosen again in its own mode and its light effects left with Escape is as it is
// stored: leaving the editor asks nothing. Changed afterwards, it asks.
void TestAdvancedOptionsFromLinkEditor::storedLinkLeftUnchangedAsksNothing() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    QCOMPARE(h.linkRows().size(), 6);

    h.onAdvancedOptions = [](AVANZATE& dialog) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Escape);
    };
    auto* blinking = h.control<QTimer>("Timer1");
    const auto reviewAndEscape = [&] {
        h.pickCommand(QStringLiteral("Puls sala")); // the stored pair chosen again
        QTRY_VERIFY(h.option(1)->isVisible());
        h.clickOption(1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(blinking->isActive()); // still the link COLLEGA stores
        h.dialogs.clear();
    };
    reviewAndEscape();
    h.pickCommand(QStringLiteral("Interruttore"));
    QCOMPARE(h.dialogs.shown().size(), 0);
    QCOMPARE(h.commands()->currentText(), QStringLiteral("Interruttore"));

    reviewAndEscape();
    h.clickControl(QStringLiteral("Check1")); // no longer retriggerable
    h.dialogs.queueAnswer(DialogService::Answer::No);
    h.clickControl(QStringLiteral("Image4_2"));
    QCOMPARE(h.dialogs.shownTexts(),
             QStringList{"Non hai confermato il collegamento\r\nSei sicuro di non volerlo confermare?"});
    QVERIFY(h.window->isVisible());
}

void TestAdvancedOptionsFromLinkEditor::codeTypedAfterARowIsSelectedGoesIntoThatRow_data() {
    QTest::addColumn<RowWay>("way");
    QTest::addColumn<bool>("stored"); // the light effects of a stored link opened again
    QTest::newRow("a click on the band, then on the code") << RowWay::Band << false;
    QTest::newRow("a click on the row's caption, then on the code") << RowWay::Caption << false;
    QTest::newRow("a click on a field of the row, then on the code") << RowWay::Field << false;
    QTest::newRow("a click on a field, Tab, a click on the code") << RowWay::FieldThenTab << false;
    QTest::newRow("a number typed into the row, then the code") << RowWay::TypedInField << false;
    QTest::newRow("Shift+Tab into the row, back to the code") << RowWay::Keyboard << false;
    QTest::newRow("stored link: a click on the band, then on the code") << RowWay::Band << true;
    QTest::newRow("stored link: a click on a field, then on the code") << RowWay::Field << true;
    QTest::newRow("stored link: Shift+Tab into the row, back to the code") << RowWay::Keyboard << true;
}

// On line, a red MAX typed into the code box, then MIN and START each selected and their codes typed
// where the keyboard is, with Enter after the last: the code box shows the row as it stands when the
// keyboard reaches it, each code is sent to the lamp as it is completed, the dialog stays open after
// Enter, and the link stores the three rows as typed.
void TestAdvancedOptionsFromLinkEditor::codeTypedAfterARowIsSelectedGoesIntoThatRow() {
    QFETCH(RowWay, way);
    QFETCH(bool, stored);
    const TextBoxGuard guard;
    LinkEditorHarness h;
    h.goOnLine();
    h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
    h.pickCommand(QStringLiteral("Puls sala"));
    if (stored) {
        h.onAdvancedOptions = [](AVANZATE& dialog) { test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_1"))); };
        h.clickOption(1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        h.store();
        QCOMPARE(h.linkRows().size(), 6);
        h.pickCommand(QStringLiteral("Puls sala")); // the stored pair chosen again
        QTRY_VERIFY(h.option(1)->isVisible());
    }
    const qsizetype sentBefore = h.transport.writes().size();
    QList<QList<QByteArray>> sentOnCode; // what each code typed sent
    QStringList shownOnSelection;
    bool openAfterEnter = false;
    bool done = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        // A moment passes between the person's steps, and the line carries each colour before the
        // next (frames waiting for the line give way to newer ones).
        const auto lineCarries = [&] {
            QTest::qWait(20);
            h.clock.runUntilIdle();
        };
        lineCarries(); // the MAX row shown at the opening
        auto* code = dialog.findChild<QLineEdit*>(QStringLiteral("Text10"));
        const auto child = [&](const QString& name) { return dialog.findChild<QWidget*>(name); };
        test::click(code);
        QTest::keyClicks(code, QStringLiteral("ff0000"));
        lineCarries();
        // MIN then START: the band, the caption, the red field and the blue field of each.
        const std::array<std::array<const char*, 4>, 2> rows{
            {{"Picture3", "Label7_1", "Text9_1", "Text9_19"}, {"Picture4", "Label7_6", "Text9_6", "Text9_24"}}};
        const QStringList codes{"0000ff", "ffff00"};
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto name = [&](std::size_t i) { return QString::fromLatin1(rows.at(r).at(i)); };
            switch (way) {
            case RowWay::Band:
                // The band takes the keyboard, as a button does; the code is typed in its box.
                clickBand(child(name(0)));
                QCOMPARE(QApplication::focusWidget(), child(name(0)));
                test::click(code);
                break;
            case RowWay::Caption: {
                // The caption gives the row's band the keyboard, as a click on the band does.
                QWidget* caption = child(name(1));
                QCOMPARE(caption->parentWidget()->childAt(caption->geometry().center()), caption);
                test::click(caption);
                QCOMPARE(QApplication::focusWidget(), child(name(0)));
                test::click(code);
                break;
            }
            case RowWay::Field:
                test::click(child(name(2)));
                test::click(code);
                break;
            case RowWay::FieldThenTab:
                test::click(child(name(2)));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                test::click(code);
                break;
            case RowWay::TypedInField:
                test::click(child(name(2)));
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
                test::click(code);
                break;
            case RowWay::Keyboard:
                // Passing the rows on the way, back and forth, chooses none of them.
                QVERIFY(test::keysTo(child(name(0)), Qt::Key_Backtab));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                QVERIFY(test::keysTo(code, Qt::Key_Tab));
                break;
            }
            QCOMPARE(QApplication::focusWidget(), code);
            lineCarries();
            shownOnSelection.append(code->text());
            const qsizetype beforeCode = h.transport.writes().size();
            QTest::keyClicks(QApplication::focusWidget(), codes.at(static_cast<qsizetype>(r)));
            lineCarries();
            sentOnCode.append(h.sentSince(beforeCode));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        lineCarries();
        openAfterEnter = dialog.isVisible();
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_1")));
        done = true;
    };
    h.clickOption(1);
    QTRY_VERIFY(done && !QApplication::activeModalWidget());
    const QString rowShown = way == RowWay::TypedInField ? QStringLiteral("070000") : QStringLiteral("000000");
    QCOMPARE(shownOnSelection, (QStringList{rowShown, rowShown}));

    const QString& address = h.state.link.LINK_CORRENTE.LINK_ID_RX;
    const auto frames = [&](Rgb colour) { return forcingFrames(6, address, QStringLiteral("1"), colour); };
    QCOMPARE(sentOnCode, (QList<QList<QByteArray>>{frames({0, 0, 255}), frames({255, 255, 0})}));
    if (way == RowWay::Band) {
        // Every colour the person saw, in order: the opening's MAX, the code typed, each row as it
        // was selected and the code typed into it; Enter sends nothing again.
        QList<QByteArray> expected = frames({255, 255, 255}) + frames({255, 0, 0});
        expected += frames({0, 0, 0}) + frames({0, 0, 255});
        expected += frames({0, 0, 0}) + frames({255, 255, 0});
        QCOMPARE(h.sentSince(sentBefore), expected);
    }
    QVERIFY(openAfterEnter);

    storeAndCheckRedBlueYellow(h);
}

void TestAdvancedOptionsFromLinkEditor::codeShowsTheChosenRowAtOnce_data() {
    QTest::addColumn<QString>("field");   // the field of the row clicked
    QTest::addColumn<QString>("typed");   // then typed there
    QTest::addColumn<QString>("shown");   // the code shown at once
    QTest::newRow("START's green field") << "Text9_15" << "" << "000000";
    QTest::newRow("MIN's red field, a number typed") << "Text9_1" << "9" << "090000";
}

// MAX made red through the code box, then a click on a field of a row: the code box shows that row's
// code at once, before the keyboard comes back to it.
void TestAdvancedOptionsFromLinkEditor::codeShowsTheChosenRowAtOnce() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
    h.pickCommand(QStringLiteral("Puls sala"));
    QString seen;
    bool done = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        auto* code = dialog.findChild<QLineEdit*>(QStringLiteral("Text10"));
        const auto child = [&](const QString& name) { return dialog.findChild<QWidget*>(name); };
        test::click(code);
        QTest::keyClicks(code, QStringLiteral("ff0000"));
        test::click(child(QStringLiteral("Text9_6"))); // START's red field first: the code leaves MAX
        test::click(child(field));
        QTest::keyClicks(QApplication::focusWidget(), typed);
        seen = code->text();
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_1")));
        done = true;
    };
    h.clickOption(1);
    QTRY_VERIFY(done && !QApplication::activeModalWidget());
    QCOMPARE(seen, shown);
}

// The channel bars show the chosen colour: a click on one takes the keyboard from the colour code and
// says why, so that the digits typed next change no colour.
void TestAdvancedOptionsFromLinkEditor::aClickOnAChannelBarLeavesTheCodeAlone() {
    const TextBoxGuard guard;
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
    h.pickCommand(QStringLiteral("Puls sala"));
    QStringList seen; // the code before and after, the control with the keyboard, the tip
    bool done = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        done = true;
        auto* code = dialog.findChild<QLineEdit*>(QStringLiteral("Text10"));
        QWidget* bar = dialog.findChild<QWidget*>(QStringLiteral("Shape7_1"));
        test::click(code);
        seen.append(code->text());
        if (bar->isVisible()) {
            test::clickOnScreen(bar->mapToGlobal(bar->rect().center()));
        }
        seen.append(dialog.focusWidget() != nullptr ? dialog.focusWidget()->objectName() : QString());
        QTest::keyClicks(&dialog, QStringLiteral("00ff00"));
        seen.append(code->text());
        // The tip is read below whether or not it came in time.
        std::ignore = QTest::qWaitFor([&] { return !test::refusalTip(&dialog).isEmpty(); }, 1000);
        seen.append(test::refusalTip(&dialog));
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_1")));
    };
    h.clickOption(1);
    QTRY_VERIFY(done && !QApplication::activeModalWidget());
    QCOMPARE(seen, (QStringList{"FFFFFF", QString(), "FFFFFF", ownText(OwnText::ShownValueOnly, Language::Italian)}));
}

void TestAdvancedOptionsFromLinkEditor::everyRowTakesACodeByKeysAlone_data() {
    QTest::addColumn<KeyWay>("way");
    QTest::newRow("typed on each row's band") << KeyWay::OnTheBands;
    QTest::newRow("Space on each row's band, then Tab to the code box") << KeyWay::SpaceThenTheCode;
}

// On line, by Tab, Shift+Tab, Space and typing alone, from where the keyboard is as the light effects
// open: MAX, MIN and START each given a code, then OK. Typed on a band, a code goes into its row with
// the keyboard left on the band, four Tabs from the next row's band, and a key no code takes is told
// there. Space on a band chooses its row for the code box, whatever rows Tab passes on its way there.
// Each row is sent to the lamp as it is chosen and its code once complete, and the link stores the
// three rows as typed.
void TestAdvancedOptionsFromLinkEditor::everyRowTakesACodeByKeysAlone() {
    QFETCH(KeyWay, way);
    LinkEditorHarness h;
    h.goOnLine();
    h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
    h.pickCommand(QStringLiteral("Puls sala"));
    const qsizetype sentBefore = h.transport.writes().size();
    QList<int> tabsBetweenBands;
    QString refused;       // the tip of a key typed on a band that no code takes
    QStringList codeShown; // the code box after each code typed on a band
    bool done = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        const auto lineCarries = [&] {
            QTest::qWait(20);
            h.clock.runUntilIdle();
        };
        lineCarries();
        auto* code = dialog.findChild<QLineEdit*>(QStringLiteral("Text10"));
        const std::array<const char*, 3> bands{"Picture2", "Picture3", "Picture4"};
        const QStringList codes{"ff0000", "0000ff", "ffff00"};
        for (std::size_t r = 0; r < bands.size(); ++r) {
            QWidget* band = dialog.findChild<QWidget*>(QString::fromLatin1(bands.at(r)));
            const QString& typed = codes.at(static_cast<qsizetype>(r));
            if (way == KeyWay::OnTheBands) {
                int tabs = 0;
                for (; QApplication::focusWidget() != band && tabs < 60; ++tabs) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                }
                QCOMPARE(QApplication::focusWidget(), band);
                if (r > 0) {
                    tabsBetweenBands.append(tabs);
                }
                if (r == 1) {
                    QTest::keyClick(band, 'g');
                    refused = test::refusalTip(&dialog);
                }
                for (const QChar digit : typed) {
                    QTest::keyClick(band, digit.toLatin1());
                    lineCarries(); // the line carries the row chosen by the first key before the code
                }
                QCOMPARE(QApplication::focusWidget(), band);
                codeShown.append(code->text());
            } else {
                QVERIFY(test::keysTo(band, r == 0 ? Qt::Key_Tab : Qt::Key_Backtab));
                QTest::keyClick(band, Qt::Key_Space);
                lineCarries();
                QVERIFY(test::keysTo(code, Qt::Key_Tab));
                QTest::keyClicks(code, typed);
            }
            lineCarries();
        }
        QVERIFY(test::keysTo(dialog.findChild<QWidget*>(QStringLiteral("Label29_1")), Qt::Key_Tab));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        done = true;
    };
    h.clickOption(1);
    QTRY_VERIFY(done && !QApplication::activeModalWidget());
    if (way == KeyWay::OnTheBands) {
        QCOMPARE(tabsBetweenBands, (QList<int>{4, 4}));
        QCOMPARE(refused, ownText(OwnText::ColourCodeRefused, Language::Italian));
        QCOMPARE(codeShown, (QStringList{"FF0000", "0000FF", "FFFF00"}));
    }

    const QString& address = h.state.link.LINK_CORRENTE.LINK_ID_RX;
    const auto frames = [&](Rgb colour) { return forcingFrames(6, address, QStringLiteral("1"), colour); };
    // The opening's MAX (pressed again by Space, where the code box is the way), its code, then each
    // row as it is chosen and its code.
    QList<QByteArray> expected = frames({255, 255, 255});
    if (way == KeyWay::SpaceThenTheCode) {
        expected += frames({255, 255, 255});
    }
    expected += frames({255, 0, 0});
    expected += frames({0, 0, 0}) + frames({0, 0, 255});
    expected += frames({0, 0, 0}) + frames({255, 255, 0});
    QCOMPARE(h.sentSince(sentBefore), expected);

    storeAndCheckRedBlueYellow(h);
}

// On line, a dimmer's light effects by keys alone: digits typed on the MAX, MIN and START bands go
// into each row's level field with the keyboard left on the band, Backspace takes one back, and a
// key no level takes (a letter, a fourth digit) is told at the band. The levels typed reach the lamp
// when their row is chosen again, by Space on its band, and the link stores them.
void TestAdvancedOptionsFromLinkEditor::digitsTypedOnADimmerBandGoIntoItsRow() {
    LinkEditorHarness h;
    h.goOnLine();
    h.pickUser(QStringLiteral("Dimmer sala"));
    h.pickCommand(QStringLiteral("Puls sala"));
    QStringList tips;
    QStringList levelsShown;
    QList<QByteArray> sentByTyping;
    QList<QByteArray> sentBySpace;
    bool done = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        const auto lineCarries = [&] {
            QTest::qWait(20);
            h.clock.runUntilIdle();
        };
        const auto child = [&](const char* name) { return dialog.findChild<QWidget*>(QString::fromLatin1(name)); };
        lineCarries();
        const qsizetype beforeTyping = h.transport.writes().size();
        QVERIFY(test::keysTo(child("Picture2"), Qt::Key_Tab));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2x"));
        tips.append(test::refusalTip(&dialog));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("009"));
        tips.append(test::refusalTip(&dialog));
        QVERIFY(test::keysTo(child("Picture3"), Qt::Key_Tab));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
        QVERIFY(test::keysTo(child("Picture4"), Qt::Key_Tab));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("60"));
        QCOMPARE(QApplication::focusWidget(), child("Picture4"));
        for (const char* field : {"Text9_0", "Text9_1", "Text9_6"}) {
            levelsShown.append(static_cast<QLineEdit*>(child(field))->text());
        }
        lineCarries();
        sentByTyping = h.sentSince(beforeTyping);
        const qsizetype beforeSpace = h.transport.writes().size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        lineCarries();
        sentBySpace = h.sentSince(beforeSpace);
        QVERIFY(test::keysTo(child("Label29_1"), Qt::Key_Tab));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        done = true;
    };
    h.clickOption(1);
    QTRY_VERIFY(done && !QApplication::activeModalWidget());
    const QString range = effectNumberField(effect::index(0, effect::Max))->refusal(Language::Italian);
    QCOMPARE(tips, (QStringList{range, range}));
    QCOMPARE(levelsShown, (QStringList{"200", "30", "60"}));
    QCOMPARE(sentByTyping, QList<QByteArray>());
    const LinkState& link = h.state.link;
    QCOMPARE(sentBySpace, forcingFrames(7, link.LINK_CORRENTE.LINK_ID_RX, link.LINK_CORRENTE.LINK_NUMERO_USCITA, {60, 60, 60}));

    h.store();
    const QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(column(rows.at(1), On), QString("200"));
    QCOMPARE(column(rows.at(1), Off), QString("30"));
    QCOMPARE(column(rows.at(1), Minuto), QString("60"));
}

QTEST_MAIN(TestAdvancedOptionsFromLinkEditor)
#include "tst_advanced_options_from_link_editor.moc"
