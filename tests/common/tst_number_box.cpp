#include "common/number_field.h"
#include "common/ui/number_box.h"
#include "support/refusal_tips.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

using namespace quendel;

Q_DECLARE_METATYPE(quendel::NumberField)

namespace {

const QString rangeMessage = QStringLiteral("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 0 A %1");

// A window with two value boxes (so that a click brings the focus from one to the other), each
// holding `text`.
struct ValueBoxes {
    explicit ValueBoxes(const NumberField& field, const QString& text = QStringLiteral("10")) {
        auto* column = new QVBoxLayout(&window);
        for (QLineEdit* box : {&first, &second}) {
            box->setParent(&window);
            box->setAlignment(Qt::AlignCenter);
            box->setText(text);
            installNumberBox(*box, field, Language::Italian);
            column->addWidget(box);
        }
        window.show();
        window.activateWindow();
        first.setFocus();
    }
    bool shown() { return QTest::qWaitForWindowActive(&window); }
    // A click in the middle of the box, where a centred value's middle digit is.
    void clickInto(QLineEdit& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center()); }

    test::RefusalTipRecorder tips;
    QWidget window;
    QLineEdit first;
    QLineEdit second;
};

// How the keyboard comes back to a box that has it in its window, without the mouse.
enum class Return { DialogClosed, MenuClosed };

// A person's click on OK in the dialog the window opens over itself, once it is in front.
void confirmWhenShown(QDialog& dialog, QPushButton& ok) {
    QTimer::singleShot(0, &dialog, [&dialog, &ok] {
        QVERIFY(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
        QTest::mouseClick(&ok, Qt::LeftButton);
    });
}

// The keyboard leaves the box's window and comes back to it, the box keeping its window's focus.
void leaveAndComeBack(ValueBoxes& boxes, Return way) {
    switch (way) {
    case Return::DialogClosed: {
        QDialog dialog(&boxes.window);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        confirmWhenShown(dialog, *ok);
        dialog.exec();
        test::backInFront(&boxes.window);
        break;
    }
    case Return::MenuClosed: {
        QMenu menu(&boxes.window);
        menu.addAction(QStringLiteral("Voce"));
        menu.popup(boxes.window.mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(menu.isVisible());
        QTest::keyClick(&menu, Qt::Key_Escape);
        QVERIFY(!menu.isVisible());
        break;
    }
    }
    QVERIFY(QTest::qWaitForWindowActive(&boxes.window));
}

// Where the caret stands before the character at `position` of the box's text (the box's selection
// is lost).
QPoint caretPlace(QLineEdit& box, int position) {
    box.setCursorPosition(position);
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

} // namespace

Q_DECLARE_METATYPE(Return)

class TestNumberBox : public QObject {
    Q_OBJECT
private slots:
    void fieldAcceptsItsValuesOnly_data();
    void fieldAcceptsItsValuesOnly();
    void aClickSelectsTheValueWithOrWithoutTheFocus_data();
    void aClickSelectsTheValueWithOrWithoutTheFocus();
    void aDragSelectsWhatItDrags();
    void theKeyboardComingBackSelectsTheValue_data();
    void theKeyboardComingBackSelectsTheValue();
    void theWindowPlacingTheKeyboardSelectsTheValue();
    void aValueTheWindowPutsInWhileTheBoxHasTheKeyboardIsSelected_data();
    void aValueTheWindowPutsInWhileTheBoxHasTheKeyboardIsSelected();
    void whatTheWindowChangesAsThePersonTypesIsTypedOn_data();
    void whatTheWindowChangesAsThePersonTypesIsTypedOn();
    void whatTheFieldCannotTakeIsRefusedWithItsRange_data();
    void whatTheFieldCannotTakeIsRefusedWithItsRange();
    void aRefusalLeavesTheBoxAsItWas_data();
    void aRefusalLeavesTheBoxAsItWas();
    void aClickWhereTheTipStandsReachesTheBoxUnderIt();
    void theTipStaysWhileThePersonTypesOn_data();
    void theTipStaysWhileThePersonTypesOn();
    void anAddressTakesHexadecimalDigitsInUpperCase();
    void fieldKeepsAndTellsItsRange_data();
    void fieldKeepsAndTellsItsRange();
    void theWindowsOwnTextIsTakenAsItIs();
};

void TestNumberBox::fieldAcceptsItsValuesOnly_data() {
    QTest::addColumn<NumberField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    const NumberField byte{255, 3};
    QTest::newRow("empty") << byte << "" << true;
    QTest::newRow("maximum") << byte << "255" << true;
    QTest::newRow("above") << byte << "256" << false;
    QTest::newRow("leading zeros") << byte << "007" << true;
    QTest::newRow("a digit too many") << byte << "0010" << false;
    QTest::newRow("two-digit field") << NumberField{20, 2} << "21" << false;
    QTest::newRow("letter") << byte << "1a" << false;
    QTest::newRow("sign") << byte << "-1" << false;
    QTest::newRow("digit of another script") << byte << QString(QChar(0x0663)) << false;
    QTest::newRow("address") << busAddressField << "0A1F" << true;
    QTest::newRow("address, lower case") << busAddressField << "0a1f" << false;
    QTest::newRow("address, five digits") << busAddressField << "0A1F0" << false;
    QTest::newRow("address, not hexadecimal") << busAddressField << "0G" << false;
    const NumberField fromOne{.maximum = 255, .digits = 3, .minimum = 1};
    QTest::newRow("from 1: 0") << fromOne << "0" << false;
    QTest::newRow("from 1: zeros") << fromOne << "000" << false;
    QTest::newRow("from 1: 1") << fromOne << "001" << true;
    QTest::newRow("from 1: empty") << fromOne << "" << true;
    NumberField asTyped = fromOne;
    asTyped.leadingZerosKept = true;
    QTest::newRow("as typed: 0 first") << asTyped << "0" << true;
    QTest::newRow("as typed: zeros") << asTyped << "000" << true;
    QTest::newRow("as typed: 07") << asTyped << "07" << true;
    QTest::newRow("as typed: above") << asTyped << "256" << false;
}

// The range a box tells and the range its value is kept in are the field's: what the window or a
// stored value puts there is brought into it, and a box refusing a key names it.
void TestNumberBox::fieldKeepsAndTellsItsRange_data() {
    QTest::addColumn<NumberField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("told");
    const NumberField fromOne{.maximum = 255, .digits = 3, .minimum = 1};
    const NumberField byte{255, 3};
    QTest::newRow("from 1: 0") << fromOne << "0" << "1" << "DA 1 A 255";
    QTest::newRow("from 1: above") << fromOne << "300" << "255" << "DA 1 A 255";
    QTest::newRow("from 1: in range") << fromOne << "07" << "07" << "DA 1 A 255";
    QTest::newRow("from 1: empty") << fromOne << "" << "" << "DA 1 A 255";
    QTest::newRow("from 0: 0") << byte << "0" << "0" << "DA 0 A 255";
    QTest::newRow("from 0: above") << byte << "256" << "255" << "DA 0 A 255";
    NumberField defaultForZero{99, 2};
    defaultForZero.zeroStandsFor = 5;
    QTest::newRow("0 for a default") << defaultForZero << "0" << "1" << "DA 1 A 99";
}

void TestNumberBox::fieldKeepsAndTellsItsRange() {
    QFETCH(NumberField, field);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(QString, told);
    QCOMPARE(field.clamp(text), kept);
    QVERIFY2(field.refusal(Language::Italian, QStringLiteral("7")).endsWith(told),
             qPrintable(field.refusal(Language::Italian, QStringLiteral("7"))));
}

void TestNumberBox::fieldAcceptsItsValuesOnly() {
    QFETCH(NumberField, field);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(field.accepts(text), accepted);
}

void TestNumberBox::aClickSelectsTheValueWithOrWithoutTheFocus_data() {
    QTest::addColumn<bool>("focusBefore");
    QTest::newRow("the focus elsewhere") << false;
    QTest::newRow("the focus in the box, caret placed") << true;
}

// A click selects the value whether the box had the focus or not: what is typed replaces it. A box
// that holds the focus after typing, with its caret inside the value, is no exception.
void TestNumberBox::aClickSelectsTheValueWithOrWithoutTheFocus() {
    QFETCH(bool, focusBefore);
    ValueBoxes boxes(NumberField{255, 3}, QStringLiteral("010"));
    QVERIFY(boxes.shown());
    if (focusBefore) {
        boxes.second.setFocus();
        boxes.second.setCursorPosition(1);
        QVERIFY(!boxes.second.hasSelectedText());
    }
    boxes.clickInto(boxes.second);
    QVERIFY(boxes.second.hasFocus());
    QCOMPARE(boxes.second.selectedText(), QStringLiteral("010"));
    QTest::keyClicks(&boxes.second, QStringLiteral("25"));
    QCOMPARE(boxes.second.text(), QStringLiteral("25"));
    // Clicked again after typing: the next number replaces this one too.
    boxes.clickInto(boxes.second);
    QTest::keyClicks(&boxes.second, QStringLiteral("7"));
    QCOMPARE(boxes.second.text(), QStringLiteral("7"));

    // Tab selects the value as well.
    QTest::keyClick(&boxes.second, Qt::Key_Backtab);
    QVERIFY(boxes.first.hasFocus());
    QTest::keyClicks(&boxes.first, QStringLiteral("8"));
    QCOMPARE(boxes.first.text(), QStringLiteral("8"));
    QVERIFY(boxes.tips.told().isEmpty());
}

// The pointer dragged over two digits of three selects those two: typing replaces them alone.
void TestNumberBox::aDragSelectsWhatItDrags() {
    ValueBoxes boxes(NumberField{255, 3}, QStringLiteral("250"));
    QVERIFY(boxes.shown());
    QLineEdit& box = boxes.second;
    const QPoint from = caretPlace(box, 0);
    const QPoint to = caretPlace(box, 2);
    QTest::mousePress(&box, Qt::LeftButton, {}, from);
    QTest::mouseMove(&box, (from + to) / 2);
    QTest::mouseMove(&box, to);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, to);
    QCOMPARE(box.selectedText(), QStringLiteral("25"));
    QTest::keyClicks(&box, QStringLiteral("1"));
    QCOMPARE(box.text(), QStringLiteral("10"));
}

void TestNumberBox::theKeyboardComingBackSelectsTheValue_data() {
    QTest::addColumn<Return>("way");
    QTest::newRow("a dialog closes, the window in front again") << Return::DialogClosed;
    QTest::newRow("a menu closes") << Return::MenuClosed;
}

// The keyboard comes back to the box that had it, its caret after the digits typed there: the value
// is selected and what is typed next replaces it. A part of the value the person chose by dragging
// stays chosen.
void TestNumberBox::theKeyboardComingBackSelectsTheValue() {
    QFETCH(Return, way);
    ValueBoxes boxes(NumberField{255, 3}, QStringLiteral("0"));
    QVERIFY(boxes.shown());
    boxes.clickInto(boxes.second);
    QTest::keyClicks(&boxes.second, QStringLiteral("12"));
    QVERIFY(!boxes.second.hasSelectedText());
    leaveAndComeBack(boxes, way);
    QVERIFY(boxes.second.hasFocus());
    QCOMPARE(boxes.second.selectedText(), QStringLiteral("12"));
    QTest::keyClicks(&boxes.second, QStringLiteral("7"));
    QCOMPARE(boxes.second.text(), QStringLiteral("7"));

    boxes.clickInto(boxes.second);
    QTest::keyClicks(&boxes.second, QStringLiteral("250"));
    const QPoint from = caretPlace(boxes.second, 0);
    const QPoint to = caretPlace(boxes.second, 2);
    QTest::mousePress(&boxes.second, Qt::LeftButton, {}, from);
    QTest::mouseMove(&boxes.second, to);
    QTest::mouseRelease(&boxes.second, Qt::LeftButton, {}, to);
    leaveAndComeBack(boxes, way);
    QCOMPARE(boxes.second.selectedText(), QStringLiteral("25"));
    QTest::keyClicks(&boxes.second, QStringLiteral("1"));
    QCOMPARE(boxes.second.text(), QStringLiteral("10"));
    QVERIFY(boxes.tips.told().isEmpty());
}

// A tick box whose click gives the keyboard to the value box, as a filter's box takes it when it is
// ticked: the value shows selected and the digits typed at once replace it.
void TestNumberBox::theWindowPlacingTheKeyboardSelectsTheValue() {
    ValueBoxes boxes(busAddressField, QStringLiteral("0000"));
    auto* filter = new QCheckBox(QStringLiteral("FILTRA"), &boxes.window);
    boxes.window.layout()->addWidget(filter);
    QObject::connect(filter, &QCheckBox::clicked, &boxes.second, [&boxes] { boxes.second.setFocus(); });
    QVERIFY(boxes.shown());
    test::click(filter);
    QVERIFY(boxes.second.hasFocus());
    QCOMPARE(boxes.second.selectedText(), QStringLiteral("0000"));
    QTest::keyClicks(&boxes.second, QStringLiteral("0102"));
    QCOMPARE(boxes.second.text(), QStringLiteral("0102"));
    QTest::qWait(20);
    QVERIFY(boxes.tips.told().isEmpty());
}

void TestNumberBox::aValueTheWindowPutsInWhileTheBoxHasTheKeyboardIsSelected_data() {
    QTest::addColumn<bool>("quietly"); // the box's signals blocked while the window sets the value
    QTest::addColumn<bool>("later");   // set while the box has the keyboard, else as it is given it
    QTest::newRow("given the keyboard, then the value") << false << false;
    QTest::newRow("given the keyboard, then the value, quietly") << true << false;
    QTest::newRow("a value restored later") << false << true;
    QTest::newRow("a value restored later, quietly") << true << true;
}

// The window gives the box the keyboard and then a value in one step, or restores a value into the
// box that has it (a stored link's time, say): that value shows selected, and a digit typed replaces
// it instead of joining it.
void TestNumberBox::aValueTheWindowPutsInWhileTheBoxHasTheKeyboardIsSelected() {
    QFETCH(bool, quietly);
    QFETCH(bool, later);
    ValueBoxes boxes(NumberField{23, 2}, QStringLiteral("00"));
    const auto restore = [&boxes, quietly] {
        const QSignalBlocker block(quietly ? &boxes.second : nullptr);
        boxes.second.setText(QStringLiteral("1"));
    };
    // A button that leaves the keyboard where it is, as a picture button does.
    auto* pick = new QPushButton(QStringLiteral("Scegli"), &boxes.window);
    pick->setFocusPolicy(Qt::NoFocus);
    boxes.window.layout()->addWidget(pick);
    QObject::connect(pick, &QPushButton::clicked, &boxes.second, [&boxes, restore, later] {
        if (later) {
            QTimer::singleShot(0, &boxes.second, restore);
        } else {
            boxes.second.setFocus();
            restore();
        }
    });
    QVERIFY(boxes.shown());
    if (later) {
        // The person has the box's keyboard, its caret after the value.
        boxes.clickInto(boxes.second);
        QTest::keyClick(&boxes.second, Qt::Key_End);
    }
    QTest::mouseClick(pick, Qt::LeftButton);
    QVERIFY(boxes.second.hasFocus());
    QTRY_COMPARE(boxes.second.selectedText(), QStringLiteral("1"));
    QTest::keyClicks(&boxes.second, QStringLiteral("2"));
    QCOMPARE(boxes.second.text(), QStringLiteral("2"));
    QTest::qWait(20);
    QVERIFY(boxes.tips.told().isEmpty());
}

void TestNumberBox::whatTheWindowChangesAsThePersonTypesIsTypedOn_data() {
    QTest::addColumn<bool>("quietly");
    QTest::newRow("the text set again on each edit") << false;
    QTest::newRow("the text set again quietly on each change") << true;
}

// A window that shows each edit as it settles (here without its leading zeros) sets the box's text
// while the person types: the digits typed next join it, none replaces the one before.
void TestNumberBox::whatTheWindowChangesAsThePersonTypesIsTypedOn() {
    QFETCH(bool, quietly);
    ValueBoxes boxes(NumberField{255, 3}, QStringLiteral("10"));
    QLineEdit& box = boxes.second;
    const auto settle = [&box, quietly] {
        const QString settled = QString::number(box.text().toInt());
        if (!box.text().isEmpty() && settled != box.text()) {
            const QSignalBlocker block(quietly ? &box : nullptr);
            box.setText(settled);
        }
    };
    if (quietly) {
        QObject::connect(&box, &QLineEdit::textChanged, &box, settle);
    } else {
        QObject::connect(&box, &QLineEdit::textEdited, &box, settle);
    }
    QVERIFY(boxes.shown());
    boxes.clickInto(box);
    QTest::keyClicks(&box, QStringLiteral("0"));
    QTest::keyClicks(&box, QStringLiteral("5"));
    QCOMPARE(box.text(), QStringLiteral("5"));
    QVERIFY(!box.hasSelectedText());
    QTest::keyClicks(&box, QStringLiteral("7"));
    QCOMPARE(box.text(), QStringLiteral("57"));
    // The same with the event loop running between the keys, as a person types.
    boxes.clickInto(box);
    for (const QString& digit : {QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("9")}) {
        QTest::keyClicks(&box, digit);
        QTest::qWait(5);
    }
    QCOMPARE(box.text(), QStringLiteral("39"));
    QVERIFY(boxes.tips.told().isEmpty());
}

// Typed, pasted or beyond the box's digits: what the field cannot take is refused whole. The box keeps
// what it held, with nothing dropped in silence or joined to it, and the user is told the range in a
// tip beside the box, once for each refused key or paste.
void TestNumberBox::whatTheFieldCannotTakeIsRefusedWithItsRange_data() {
    QTest::addColumn<NumberField>("field");
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("caretAtEnd"); // else the value is selected, as a click leaves it
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    const NumberField byte{255, 3};
    QTest::newRow("byte above its maximum") << byte << "10" << false << "256"
                                            << ""
                                            << "25";
    QTest::newRow("event value above its maximum") << NumberField{251, 3} << "10" << false << "252"
                                                   << ""
                                                   << "25";
    QTest::newRow("two-digit field above its maximum") << NumberField{20, 2} << "10" << false << "21"
                                                       << ""
                                                       << "2";
    QTest::newRow("digit into a full box") << NumberField{59, 2} << "00" << true << "3"
                                           << ""
                                           << "00";
    QTest::newRow("digit into a full byte box") << byte << "255" << true << "1"
                                                << ""
                                                << "255";
    QTest::newRow("letter") << byte << "10" << false << "a"
                            << ""
                            << "10";
    QTest::newRow("letter after digits") << byte << "10" << false << "1x"
                                         << ""
                                         << "1";
    QTest::newRow("blank") << byte << "10" << true << " "
                           << ""
                           << "10";
    QTest::newRow("pasted above its maximum") << byte << "10" << false << ""
                                              << "300"
                                              << "10";
    QTest::newRow("pasted with a letter") << byte << "10" << false << ""
                                          << "1a2"
                                          << "10";
    QTest::newRow("pasted too long") << byte << "10" << false << ""
                                     << "1234"
                                     << "10";
    QTest::newRow("address, not hexadecimal") << busAddressField << "0A0B" << false << "G"
                                              << ""
                                              << "0A0B";
    QTest::newRow("address, a fifth digit") << busAddressField << "0A0B" << true << "C"
                                            << ""
                                            << "0A0B";
}

void TestNumberBox::whatTheFieldCannotTakeIsRefusedWithItsRange() {
    QFETCH(NumberField, field);
    QFETCH(QString, held);
    QFETCH(bool, caretAtEnd);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    ValueBoxes boxes(field, held);
    QVERIFY(boxes.shown());
    boxes.clickInto(boxes.second);
    if (caretAtEnd) {
        QTest::keyClick(&boxes.second, Qt::Key_End);
    }
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&boxes.second, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClicks(&boxes.second, typed);
    QCOMPARE(boxes.second.text(), kept);
    QCOMPARE(boxes.tips.told(), QStringList{rangeMessage.arg(QString::number(field.maximum, field.base).toUpper())});
    QCOMPARE(test::refusalTip(&boxes.window), boxes.tips.told().constFirst());
    QVERIFY(boxes.second.hasFocus());
    QCOMPARE(QApplication::activeWindow(), &boxes.window);
}

void TestNumberBox::aRefusalLeavesTheBoxAsItWas_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selectedFrom"); // -1: nothing selected
    QTest::addColumn<int>("selectedLength");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("value");
    QTest::newRow("a letter after the first digit") << "2" << 1 << -1 << 0 << "a" << "5" << "25";
    QTest::newRow("a value past the range") << "25" << 2 << -1 << 0 << "6" << "0" << "250";
    QTest::newRow("a letter with the caret inside") << "15" << 1 << -1 << 0 << "x" << "0" << "105";
    QTest::newRow("a letter over a chosen part") << "250" << 2 << 0 << 2 << "-" << "1" << "10";
    QTest::newRow("a sign over the whole value") << "250" << 3 << 0 << 3 << "+" << "7" << "7";
}

// After a refused key the box is exactly as it was before it: its text, its caret and what was
// selected, the keyboard still in it and its window in front. The keys typed next carry on from there
// as if the refused key had not been typed, the tip still telling it.
void TestNumberBox::aRefusalLeavesTheBoxAsItWas() {
    QFETCH(QString, held);
    QFETCH(int, caret);
    QFETCH(int, selectedFrom);
    QFETCH(int, selectedLength);
    QFETCH(QString, refused);
    QFETCH(QString, next);
    QFETCH(QString, value);
    ValueBoxes boxes(NumberField{255, 3}, QStringLiteral("0"));
    QVERIFY(boxes.shown());
    QLineEdit& box = boxes.second;
    boxes.clickInto(box);
    QTest::keyClicks(&box, held);
    if (selectedFrom >= 0) {
        box.setSelection(selectedFrom, selectedLength);
    } else {
        box.setCursorPosition(caret);
    }
    QTest::keyClicks(&box, refused);
    QCOMPARE(box.text(), held);
    QCOMPARE(box.cursorPosition(), caret);
    QCOMPARE(box.selectionStart(), selectedFrom);
    QCOMPARE(box.selectionLength(), selectedLength);
    QCOMPARE(test::refusalTip(&boxes.window), rangeMessage.arg(255));
    // The tip took nothing: the person's window and box keep the keyboard, even once events have run.
    QTest::qWait(50);
    QVERIFY(box.hasFocus());
    QCOMPARE(QApplication::activeWindow(), &boxes.window);
    QCOMPARE(box.selectionLength(), selectedLength);

    QTest::keyClicks(&box, next);
    QCOMPARE(box.text(), value);
    QCOMPARE(boxes.first.text(), QStringLiteral("0"));
    QCOMPARE(test::refusalTip(&boxes.window), rangeMessage.arg(255));
    QCOMPARE(boxes.tips.told().size(), 1);
}

namespace {

// Where the refusal tip stands on the screen; an empty place when none is shown.
QRect shownTipPlace() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("refusalTip") && window->isVisible()) {
            return window->geometry();
        }
    }
    return {};
}

} // namespace

// The tip under the first box covers part of the second. A click there reaches the second box, as if
// the tip were not there: the box takes the keyboard, the tip goes, and the digits typed next go into
// that box.
void TestNumberBox::aClickWhereTheTipStandsReachesTheBoxUnderIt() {
    ValueBoxes boxes(NumberField{255, 3});
    QVERIFY(boxes.shown());
    boxes.clickInto(boxes.first);
    QTest::keyClicks(&boxes.first, QStringLiteral("300"));
    QCOMPARE(boxes.first.text(), QStringLiteral("30"));
    const QRect covered = shownTipPlace() & QRect(boxes.second.mapToGlobal(QPoint(0, 0)), boxes.second.size());
    QVERIFY2(!covered.isEmpty(), "the tip covers no part of the second box");

    test::clickOnScreen(covered.center());
    QVERIFY(boxes.second.hasFocus());
    QVERIFY(test::refusalTip(&boxes.window).isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    QCOMPARE(boxes.second.text(), QStringLiteral("12"));
    QCOMPARE(boxes.first.text(), QStringLiteral("30"));
}

namespace {

// What the person does after a refusal: typing on in the box leaves the tip up; the keyboard going to
// another box, a click anywhere else, the wheel turned or the window moved sends it away.
enum class AfterRefusal { TypingOn, TabToTheNextBox, ClickBesideTheBoxes, WheelTurned, WindowMoved };

} // namespace

Q_DECLARE_METATYPE(AfterRefusal)

void TestNumberBox::theTipStaysWhileThePersonTypesOn_data() {
    QTest::addColumn<AfterRefusal>("after");
    QTest::addColumn<bool>("stays");
    QTest::newRow("a digit taken out and another typed") << AfterRefusal::TypingOn << true;
    QTest::newRow("Tab to the next box") << AfterRefusal::TabToTheNextBox << false;
    QTest::newRow("a click on the window beside the boxes") << AfterRefusal::ClickBesideTheBoxes << false;
    QTest::newRow("the wheel turned over the window") << AfterRefusal::WheelTurned << false;
    QTest::newRow("the window moved") << AfterRefusal::WindowMoved << false;
}

void TestNumberBox::theTipStaysWhileThePersonTypesOn() {
    QFETCH(AfterRefusal, after);
    QFETCH(bool, stays);
    ValueBoxes boxes(NumberField{255, 3});
    QVERIFY(boxes.shown());
    boxes.clickInto(boxes.first);
    QTest::keyClicks(&boxes.first, QStringLiteral("300"));
    QCOMPARE(test::refusalTip(&boxes.window), rangeMessage.arg(255));
    switch (after) {
    case AfterRefusal::TypingOn:
        QTest::keyClick(&boxes.first, Qt::Key_Backspace);
        QTest::keyClicks(&boxes.first, QStringLiteral("1"));
        QCOMPARE(boxes.first.text(), QStringLiteral("31"));
        break;
    case AfterRefusal::TabToTheNextBox:
        QTest::keyClick(&boxes.first, Qt::Key_Tab);
        QVERIFY(boxes.second.hasFocus());
        break;
    case AfterRefusal::ClickBesideTheBoxes:
        test::clickOnScreen(boxes.window.mapToGlobal(QPoint(2, 2)));
        QVERIFY(boxes.first.hasFocus());
        break;
    case AfterRefusal::WheelTurned:
        test::turnWheel(&boxes.window, -1);
        QVERIFY(boxes.first.hasFocus());
        break;
    case AfterRefusal::WindowMoved:
        boxes.window.move(boxes.window.pos() + QPoint(40, 30));
        break;
    }
    if (stays) {
        QCOMPARE(test::refusalTip(&boxes.window), rangeMessage.arg(255));
    } else {
        QTRY_VERIFY(test::refusalTip(&boxes.window).isEmpty());
    }
    QCOMPARE(boxes.tips.told().size(), 1);
}

// An address box takes hexadecimal letters in either case and shows them in upper case.
void TestNumberBox::anAddressTakesHexadecimalDigitsInUpperCase() {
    ValueBoxes boxes(busAddressField, QStringLiteral("0000"));
    QVERIFY(boxes.shown());
    boxes.clickInto(boxes.second);
    QTest::keyClicks(&boxes.second, QStringLiteral("0a1F"));
    QCOMPARE(boxes.second.text(), QStringLiteral("0A1F"));
    QTest::qWait(20);
    QVERIFY(boxes.tips.told().isEmpty());
}

// What the window puts into a box is shown as it is, even a value the user could not type, and
// draws no message.
void TestNumberBox::theWindowsOwnTextIsTakenAsItIs() {
    ValueBoxes boxes(NumberField{100, 3});
    QVERIFY(boxes.shown());
    boxes.second.setText(QStringLiteral("150"));
    QCOMPARE(boxes.second.text(), QStringLiteral("150"));
    QTest::keyClick(&boxes.second, Qt::Key_Return);
    QTest::qWait(20);
    QVERIFY(boxes.tips.told().isEmpty());
}

QTEST_MAIN(TestNumberBox)
#include "tst_number_box.moc"
