#include "common/own_texts.h"
#include "links/channel_forcing.h"
#include "links/ui/link_editor_harness.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>

using namespace quendel;
using test::LinkEditorHarness;

namespace {

QString column(const QString& row, int index) {
    return row.section(u'|', index, index);
}

// Columns of a row of LinkEditorHarness::linkRows().
enum Column { TempoOn1 = 8, TempoOn2 = 9, Modo = 10, On = 11, Off = 12, TempoOff1 = 14, TempoOff2 = 15, And = 16,
              Minuto = 17 };

// The link editor on line: the bus link open on a device of the test's folder.
void goOnLine(LinkEditorHarness& h) {
    const QString device = h.folder.filePath(QStringLiteral("tty-bus"));
    QFile file(device);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(h.catalogue.addDevicePath(device));
    h.link.setPortNumber(1);
    QVERIFY(h.link.open());
}

// A click on the part of a swatch band that shows beside its row of fields, where a person clicks it.
void clickBand(QWidget* band) {
    QVERIFY(band && band->isVisible());
    const QPoint at(3, band->height() / 2);
    QCOMPARE(band->parentWidget()->childAt(band->mapToParent(at)), band);
    QTest::mouseClick(band, Qt::LeftButton, {}, at);
}

// The colour of a row of the stored RGB link, from its three parameter rows.
QStringList storedRow(const QStringList& rows, int column) {
    QStringList colour;
    for (int k = 0; k < 3 && 2 * k + 1 < rows.size(); ++k) {
        colour.append(rows.at(2 * k + 1).section(u'|', column, column));
    }
    return colour;
}

// How the person selects the MIN or the START row and brings the keyboard back to the colour code.
enum class RowWay {
    Band,         // a click on its swatch band; the keyboard stays in the code
    Caption,      // a click on the row's caption; the keyboard stays in the code
    Field,        // a click on a field of the row, then on the code
    FieldThenTab, // a click on a field of the row, Tab to the next, then a click on the code
    TypedInField, // a number typed into the row's red field, then a click on the code
    Keyboard,     // Shift+Tab from the code into the row; Tab on to the code, or a click on it
};

} // namespace

Q_DECLARE_METATYPE(RowWay)

class TestAdvancedOptionsFromLinkEditor : public QObject {
    Q_OBJECT
private slots:
    void rgbPresetReachesTheParameterRows();
    void optionsButtonStoresTheAndMask();
    void optionsLeftWithoutConfirmingAreTakenBack();
    void typedColourCodeIsStored_data();
    void typedColourCodeIsStored();
    void storedLinkLeftUnchangedAsksNothing();
    void codeTypedAfterARowIsSelectedGoesIntoThatRow_data();
    void codeTypedAfterARowIsSelectedGoesIntoThatRow();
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
    QTest::newRow("a click on the band, the keyboard left in the code") << RowWay::Band << false;
    QTest::newRow("a click on the row's caption") << RowWay::Caption << false;
    QTest::newRow("a click on a field of the row, then on the code") << RowWay::Field << false;
    QTest::newRow("a click on a field, Tab, a click on the code") << RowWay::FieldThenTab << false;
    QTest::newRow("a number typed into the row, then the code") << RowWay::TypedInField << false;
    QTest::newRow("Shift+Tab into the row, back to the code") << RowWay::Keyboard << false;
    QTest::newRow("stored link: a click on the band") << RowWay::Band << true;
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
    LinkEditorHarness h;
    goOnLine(h);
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
    const auto sentSince = [&](qsizetype from) {
        QList<QByteArray> sent;
        for (qsizetype i = from; i < h.transport.writes().size(); ++i) {
            sent.append(h.transport.writes().at(i).bytes);
        }
        return sent;
    };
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
                clickBand(child(name(0)));
                break;
            case RowWay::Caption: {
                QWidget* caption = child(name(1));
                QCOMPARE(caption->parentWidget()->childAt(caption->geometry().center()), caption);
                test::click(caption);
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
                for (int keys = 0; QApplication::focusWidget() != child(name(3)) && keys < 12; ++keys) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                }
                QCOMPARE(QApplication::focusWidget(), child(name(3)));
                if (r + 1 == rows.size()) {
                    // From the last row Tab goes on to the code, past the level slider and a time row.
                    for (int keys = 0; QApplication::focusWidget() != code && keys < 8; ++keys) {
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    }
                } else {
                    test::click(code); // Tab would pass the next row on its way
                }
                break;
            }
            QCOMPARE(QApplication::focusWidget(), code);
            lineCarries();
            shownOnSelection.append(code->text());
            const qsizetype beforeCode = h.transport.writes().size();
            QTest::keyClicks(QApplication::focusWidget(), codes.at(static_cast<qsizetype>(r)));
            lineCarries();
            sentOnCode.append(sentSince(beforeCode));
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
        QCOMPARE(sentSince(sentBefore), expected);
    }
    QVERIFY(openAfterEnter);

    h.store();
    const QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), 6);
    QCOMPARE(storedRow(rows, On), (QStringList{"255", "0", "0"}));
    QCOMPARE(storedRow(rows, Off), (QStringList{"0", "0", "255"}));
    QCOMPARE(storedRow(rows, Minuto), (QStringList{"255", "255", "0"}));
}

QTEST_MAIN(TestAdvancedOptionsFromLinkEditor)
#include "tst_advanced_options_from_link_editor.moc"
