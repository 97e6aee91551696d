#include "common/ui/refusal_tip.h"
#include "common/ui/text_box_guard.h"
#include "links/link_times.h"
#include "links/ui/link_editor_harness.h"

#include "support/window_test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace quendel;
using namespace quendel::test;

namespace {

const QString pressedNotTyped = QStringLiteral("Qui non si scrive");

QStringList mainRow(const LinkEditorHarness& h) {
    const QStringList rows = h.linkRows();
    return rows.isEmpty() ? QStringList() : rows.first().split(u'|');
}

// A stored time pair as the times panel shows it: "hours:minutes:seconds".
QString shownPair(const QStringList& row, int high, int low) {
    if (row.isEmpty()) {
        return QStringLiteral("nothing stored");
    }
    const TimeBoxes boxes = shownTime(row.at(high), row.at(low)).boxes;
    return boxes.hours + u':' + boxes.minutes + u':' + boxes.seconds;
}

// Types `digits` into `box` after a click into it: they replace what it showed.
void typeInto(QLineEdit* box, const QString& digits) {
    test::click(box);
    QTest::keyClicks(box, digits);
    QCOMPARE(box->text(), digits);
}

// Types `text` wherever the keyboard is, as a person typing on.
void typeOn(const QString& text) {
    QWidget* keyboard = QApplication::focusWidget();
    QVERIFY(keyboard);
    QTest::keyClicks(keyboard, text);
}

} // namespace

// The captions of the link editor's times and blink panels and of the advanced options: a click on the
// words that name a box (or on a row's grey band) gives that box the keyboard with its value selected,
// so that the digits typed next go into it in place of its value, never into the box left behind.
class TestLinkEditorCaptions : public QObject {
    Q_OBJECT
private slots:
    void aTimeCaptionGivesItsBoxTheKeyboard_data();
    void aTimeCaptionGivesItsBoxTheKeyboard();
    void theRetriggerCaptionGivesItsBoxTheKeyboard();
    void aBlinkTimeCaptionGivesItsBoxTheKeyboard_data();
    void aBlinkTimeCaptionGivesItsBoxTheKeyboard();
    void theValueCaptionsOfTheOptionsGiveTheirBoxesTheKeyboard();
    void theThresholdAndVoltageCaptionsOfTheOptions_data();
    void theThresholdAndVoltageCaptionsOfTheOptions();
    void theModeSentenceGivesTheModesTheKeyboard();

private:
    const TextBoxGuard guard_;
};

void TestLinkEditorCaptions::aTimeCaptionGivesItsBoxTheKeyboard_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("activation");
    QTest::addColumn<QString>("delay");
    QTest::newRow("the delay's caption") << "Label10" << "0:0:0" << "5:2:0";
    QTest::newRow("the delay's band") << "Frame7" << "0:0:0" << "5:2:0";
    QTest::newRow("the activation's caption") << "Label3" << "5:0:0" << "0:2:0";
    QTest::newRow("the delay's seconds") << "Label_s1" << "0:0:0" << "0:2:5";
}

// 2 typed into the delay's minutes, a click on a caption or band, then 5: the 5 goes into the box the
// click named, replacing its value, and COLLEGA stores the times as shown.
void TestLinkEditorCaptions::aTimeCaptionGivesItsBoxTheKeyboard() {
    QFETCH(QString, clicked);
    QFETCH(QString, activation);
    QFETCH(QString, delay);
    LinkEditorHarness h;
    openTimes(h);
    typeInto(h.control<QLineEdit>(QStringLiteral("Text5")), QStringLiteral("2"));
    h.clickControl(clicked);
    typeOn(QStringLiteral("5"));
    h.store();
    const QStringList row = mainRow(h);
    QCOMPARE(shownPair(row, TempoOn1, TempoOn2), activation);
    QCOMPARE(shownPair(row, TempoOff1, TempoOff2), delay);
    QVERIFY(h.dialogs.shown().isEmpty());
}

// "Ricaricabile" names its box: a click on it gives the box the keyboard, a digit typed then is told
// there and changes no time, and Space switches the box.
void TestLinkEditorCaptions::theRetriggerCaptionGivesItsBoxTheKeyboard() {
    LinkEditorHarness h;
    openTimes(h);
    auto* minutes = h.control<QLineEdit>(QStringLiteral("Text5"));
    typeInto(minutes, QStringLiteral("2"));
    auto* retrigger = h.control<QCheckBox>(QStringLiteral("Check1"));
    const bool before = retrigger->isChecked();
    h.clickControl(QStringLiteral("Label1"));
    QCOMPARE(QApplication::focusWidget(), retrigger);
    typeOn(QStringLiteral("5"));
    QCOMPARE(minutes->text(), QStringLiteral("2"));
    QVERIFY2(tipShownAt(*retrigger).startsWith(pressedNotTyped), qPrintable(tipShownAt(*retrigger)));
    QTest::keyClick(retrigger, Qt::Key_Space);
    QCOMPARE(retrigger->isChecked(), !before);
}

void TestLinkEditorCaptions::aBlinkTimeCaptionGivesItsBoxTheKeyboard_data() {
    QTest::addColumn<QString>("typedFirstIn");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("onTime");
    QTest::addColumn<QString>("offTime");
    QTest::newRow("T on, after T off") << "Text23" << "Label_Ton" << "5" << "30";
    QTest::newRow("T off, after T on") << "Text22" << "Label_Toff" << "30" << "5";
}

// The simple blink: 30 typed into one time, a click on the other one's caption, then 5: the 5 replaces
// the time named, and COLLEGA stores both as shown.
void TestLinkEditorCaptions::aBlinkTimeCaptionGivesItsBoxTheKeyboard() {
    QFETCH(QString, typedFirstIn);
    QFETCH(QString, clicked);
    QFETCH(QString, onTime);
    QFETCH(QString, offTime);
    LinkEditorHarness h;
    test::backInFront(h.window);
    h.openAlarmLightBlink();
    typeInto(h.control<QLineEdit>(typedFirstIn), QStringLiteral("30"));
    h.clickControl(clicked);
    typeOn(QStringLiteral("5"));
    QCOMPARE(h.control<QLineEdit>(QStringLiteral("Text22"))->text(), onTime);
    QCOMPARE(h.control<QLineEdit>(QStringLiteral("Text23"))->text(), offTime);
    h.store();
    const QStringList row = mainRow(h);
    QVERIFY(!row.isEmpty());
    QCOMPARE(row.at(TempoOn2), onTime);
    QCOMPARE(row.at(TempoOff2), offTime);
    QVERIFY(h.dialogs.shown().isEmpty());
}

// An indicator light's options: the value at switching on typed, a click on the caption of the value
// at switching off, digits; then back by the other caption. Each number goes into the box its caption
// names, and the link stores both.
void TestLinkEditorCaptions::theValueCaptionsOfTheOptionsGiveTheirBoxesTheKeyboard() {
    LinkEditorHarness h;
    test::backInFront(h.window);
    QStringList shown;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (shown.isEmpty()) {
            auto* on = dialog.findChild<QLineEdit*>(QStringLiteral("Text2"));
            auto* off = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
            QTest::keyClicks(on, QStringLiteral("200"));
            test::click(dialog.findChild<QLabel*>(QStringLiteral("Label4")));
            typeOn(QStringLiteral("7"));
            test::click(dialog.findChild<QLabel*>(QStringLiteral("Label5")));
            typeOn(QStringLiteral("99"));
            shown = QStringList{on->text(), off->text()};
        }
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
    };
    h.openAlarmLightBlink();
    h.clickControl(QStringLiteral("Label29_1"));
    QTRY_VERIFY(!shown.isEmpty() && !QApplication::activeModalWidget());
    QCOMPARE(shown, (QStringList{QStringLiteral("99"), QStringLiteral("7")}));
    test::backInFront(h.window);
    h.store();
    const QStringList row = mainRow(h);
    QVERIFY(!row.isEmpty());
    QCOMPARE(row.at(On), QStringLiteral("99"));
    QCOMPARE(row.at(Off), QStringLiteral("7"));
}

namespace {

// The voltage typed, a click on `clicked` (the upper threshold's caption or its box) and a digit,
// Space, then a click on the voltage's caption and a new voltage.
void clickThresholdAndVoltageCaptions(AVANZATE& dialog, const QString& clicked) {
    auto* voltage = dialog.findChild<QLineEdit*>(QStringLiteral("Text3"));
    auto* upper = dialog.findChild<QLineEdit*>(QStringLiteral("Text7"));
    auto* plus = dialog.findChild<QPushButton*>(QStringLiteral("Command1_0"));
    QVERIFY(voltage && voltage->isVisible() && upper && upper->isVisible() && plus);
    typeInto(voltage, QStringLiteral("230"));
    test::click(dialog.findChild<QWidget*>(clicked));
    QCOMPARE(QApplication::focusWidget(), plus);
    const QString threshold = upper->text();
    typeOn(QStringLiteral("5"));
    QCOMPARE(voltage->text(), QStringLiteral("230"));
    QVERIFY2(tipShownAt(*plus).startsWith(pressedNotTyped), qPrintable(tipShownAt(*plus)));
    QTest::keyClick(plus, Qt::Key_Space);
    QVERIFY(upper->text() != threshold);

    test::click(dialog.findChild<QLabel*>(QStringLiteral("Label10")));
    QCOMPARE(QApplication::focusWidget(), voltage);
    typeOn(QStringLiteral("240"));
    QCOMPARE(voltage->text(), QStringLiteral("240"));
}

} // namespace

void TestLinkEditorCaptions::theThresholdAndVoltageCaptionsOfTheOptions_data() {
    QTest::addColumn<QString>("clicked");
    QTest::newRow("the upper threshold's caption") << "Label6";
    // The box only shows the threshold.
    QTest::newRow("the upper threshold's box") << "Text7";
}

// The power thresholds: a threshold is changed by its buttons, so its caption, or its box, gives the
// keyboard to the first of them, where a digit is told and Space presses it; the voltage keeps what
// was typed, and its caption gives its box the keyboard with the voltage selected.
void TestLinkEditorCaptions::theThresholdAndVoltageCaptionsOfTheOptions() {
    QFETCH(QString, clicked);
    LinkEditorHarness h(QStringLiteral("link_editor.sql"), nullptr, {QStringLiteral("window_walk_sensors.sql")});
    test::backInFront(h.window);
    bool acted = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (!acted) {
            acted = true;
            clickThresholdAndVoltageCaptions(dialog, clicked);
        }
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
    };
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Corrente forno"));
    h.clickOption(1);
    QTRY_VERIFY(acted && !QApplication::activeModalWidget());
}

// The pair chosen, the keyboard left in the command list: a click on the mode sentence over the modes
// ("Seleziona come vuoi che ...") gives the first mode offered the keyboard. A letter typed then is
// told there and chooses no other command point; Space chooses that mode.
void TestLinkEditorCaptions::theModeSentenceGivesTheModesTheKeyboard() {
    LinkEditorHarness h;
    test::backInFront(h.window);
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    QCOMPARE(QApplication::focusWidget(), h.commands());
    QRadioButton* first = h.option(1)->isVisible() ? h.option(1) : h.option(2);
    h.clickControl(QStringLiteral("Label9"));
    QCOMPARE(QApplication::focusWidget(), first);
    typeOn(QStringLiteral("T"));
    QCOMPARE(h.commands()->currentText(), QStringLiteral("Puls sala"));
    QVERIFY2(tipShownAt(*first).startsWith(pressedNotTyped), qPrintable(tipShownAt(*first)));
    QTest::keyClick(first, Qt::Key_Space);
    QVERIFY(first->isChecked());
    QVERIFY(h.control(QStringLiteral("Frame9"))->isVisible());
}

QTEST_MAIN(TestLinkEditorCaptions)
#include "tst_link_editor_captions.moc"
