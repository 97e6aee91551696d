#include "links/link_times.h"
#include "links/ui/link_editor_harness.h"

#include "support/refusal_tips.h"
#include "support/window_test_support.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace quendel;
using test::LinkEditorHarness;
using test::openTimes;

namespace {

// The columns of a link's main row that hold its times.
constexpr int tempoOn1 = 8;
constexpr int tempoOn2 = 9;
constexpr int tempoOff1 = 14;
constexpr int tempoOff2 = 15;
constexpr int dato13 = 21;
// The column of the value sent at switching on.
constexpr int onValueColumn = 11;

// The link of `user` and the push-button in its second mode, chosen as a person does; a dimmer's
// light-effect dialog is confirmed as it shows, and the link editor is then in front again.
void chooseSecondMode(LinkEditorHarness& h, const QString& user) {
    h.pickUser(user);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(2);
    test::backInFront(h.window);
}

QStringList mainRow(const LinkEditorHarness& h) {
    const QStringList rows = h.linkRows();
    return rows.isEmpty() ? QStringList() : rows.first().split(u'|');
}

// Where a number box of the link editor stands.
enum class Panel { Times, Blink, LightEffect, IndicatorOptions };
// What the stored link keeps of a box: a column as it is, one part of a time pair (the activation
// and delay pairs in two columns, the switch-off pair in one), or a column of the red channel's
// parameter row of an RGB link.
enum class Stored { Column, Hours, Minutes, Seconds, SwitchOffHours, SwitchOffSeconds, RedParameter };

// Opens the panel of the box, lets `act` work on the box as a person does, and leaves the panel with
// what it holds kept for the link.
void withBox(LinkEditorHarness& h, Panel panel, const QString& name, const std::function<void(QLineEdit*)>& act) {
    test::backInFront(h.window);
    if (panel == Panel::Times || panel == Panel::Blink) {
        if (panel == Panel::Times) {
            openTimes(h);
        } else {
            h.openAlarmLightBlink();
        }
        act(h.control<QLineEdit>(name));
        return;
    }
    bool acted = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        act(dialog.findChild<QLineEdit*>(name));
        test::click(dialog.findChild<QWidget*>(panel == Panel::LightEffect ? QStringLiteral("Label29_1")
                                                                            : QStringLiteral("Label29_0")));
        acted = true;
    };
    if (panel == Panel::LightEffect) {
        h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
        h.pickCommand(QStringLiteral("Puls sala"));
        h.clickOption(1);
    } else {
        h.openAlarmLightBlink();
        h.clickControl(QStringLiteral("Label29_1"));
    }
    QTRY_VERIFY(acted && !QApplication::activeModalWidget());
    test::backInFront(h.window);
}

QString storedValue(const LinkEditorHarness& h, Stored stored, int column, int lowColumn) {
    const QStringList rows = h.linkRows();
    if (rows.isEmpty()) {
        return QStringLiteral("nothing stored");
    }
    const QStringList main = rows.first().split(u'|');
    switch (stored) {
    case Stored::Column:
        return main.at(column);
    case Stored::Hours:
        return shownTime(main.at(column), main.at(lowColumn)).boxes.hours;
    case Stored::Minutes:
        return shownTime(main.at(column), main.at(lowColumn)).boxes.minutes;
    case Stored::Seconds:
        return shownTime(main.at(column), main.at(lowColumn)).boxes.seconds;
    case Stored::SwitchOffHours:
        return shownTime(main.at(column).left(3), main.at(column).mid(3)).boxes.hours;
    case Stored::SwitchOffSeconds:
        return shownTime(main.at(column).left(3), main.at(column).mid(3)).boxes.seconds;
    case Stored::RedParameter:
        return rows.size() > 1 ? rows.at(1).split(u'|').at(column) : QStringLiteral("no parameter row");
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Panel)
Q_DECLARE_METATYPE(Stored)

class TestLinkEditorNumberBoxes : public QObject {
    Q_OBJECT
private slots:
    void aClickedTimeBoxTakesTheTimeTypedAndCollegaStoresIt_data();
    void aClickedTimeBoxTakesTheTimeTypedAndCollegaStoresIt();
    void aTimeTheBoxCannotTakeIsRefusedAndTheShownOneStored();
    void aClickedBlinkTimeIsReplacedByTheOneTyped();
    void theHoursBoxTheWindowGivesTheKeyboardTakesTheDigitsTypedAtOnce_data();
    void theHoursBoxTheWindowGivesTheKeyboardTakesTheDigitsTypedAtOnce();
    void theAdvancedOptionsOpenOnTheOnValueSelected();
    void eachBoxStoresTheRangeItTells_data();
    void eachBoxStoresTheRangeItTells();
};

void TestLinkEditorNumberBoxes::aClickedTimeBoxTakesTheTimeTypedAndCollegaStoresIt_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("typedInBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("highColumn");
    QTest::addColumn<int>("lowColumn");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::newRow("activation seconds") << "Text3" << false << "30" << tempoOn1 << tempoOn2 << "0" << "30";
    QTest::newRow("activation minutes") << "Text2" << false << "45" << tempoOn1 << tempoOn2 << "10" << "140";
    QTest::newRow("activation hours") << "Text1" << false << "17" << tempoOn1 << tempoOn2 << "239" << "16";
    QTest::newRow("activation seconds, typed in before") << "Text3" << true << "30" << tempoOn1 << tempoOn2 << "0" << "30";
    QTest::newRow("delay minutes, typed in before") << "Text5" << true << "12" << tempoOff1 << tempoOff2 << "2" << "208";
    // The switch-off pair is kept as one text of two three-character parts.
    QTest::newRow("switch-off seconds") << "Text13" << false << "45" << dato13 << -1 << "000045" << "";
}

// A click into a time box showing "00" (the caret lands after the zeros), then digits: the box shows
// the digits alone and COLLEGA stores that time, whether the box had the focus or not.
void TestLinkEditorNumberBoxes::aClickedTimeBoxTakesTheTimeTypedAndCollegaStoresIt() {
    QFETCH(QString, box);
    QFETCH(bool, typedInBefore);
    QFETCH(QString, typed);
    QFETCH(int, highColumn);
    QFETCH(int, lowColumn);
    QFETCH(QString, high);
    QFETCH(QString, low);
    LinkEditorHarness h;
    openTimes(h);
    auto* time = h.control<QLineEdit>(box);
    QCOMPARE(time->text(), QStringLiteral("00"));
    if (typedInBefore) {
        test::click(time);
        QTest::keyClicks(time, QStringLiteral("1"));
        QTest::keyClick(time, Qt::Key_Home);
        QVERIFY(time->hasFocus() && !time->hasSelectedText());
    }
    test::click(time);
    QTest::keyClicks(time, typed);
    QCOMPARE(time->text(), typed);
    h.store();
    const QStringList columns = mainRow(h);
    QVERIFY(!columns.isEmpty());
    QCOMPARE(columns.at(highColumn), high);
    if (lowColumn >= 0) {
        QCOMPARE(columns.at(lowColumn), low);
    }
    QVERIFY(h.dialogs.shown().isEmpty());
}

// A digit typed into a full seconds box, a letter, and seconds above 59 are refused with the
// seconds' range in a tip beside the box; the box keeps what it showed, and that is what COLLEGA
// stores.
void TestLinkEditorNumberBoxes::aTimeTheBoxCannotTakeIsRefusedAndTheShownOneStored() {
    const test::RefusalTipRecorder tips;
    LinkEditorHarness h;
    openTimes(h);
    auto* seconds = h.control<QLineEdit>("Text3");
    const QString range = QStringLiteral("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 0 A 59");
    test::click(seconds);
    QTest::keyClick(seconds, Qt::Key_End);
    QTest::keyClicks(seconds, QStringLiteral("3"));
    QCOMPARE(seconds->text(), QStringLiteral("00"));
    QCOMPARE(tips.told(), QStringList{range});

    test::click(seconds);
    QTest::keyClicks(seconds, QStringLiteral("7x"));
    QCOMPARE(seconds->text(), QStringLiteral("7"));
    QCOMPARE(tips.told().size(), 2);

    QTest::keyClicks(seconds, QStringLiteral("5"));
    QCOMPARE(seconds->text(), QStringLiteral("7"));
    QCOMPARE(tips.told(), (QStringList{range, range, range}));
    QCOMPARE(test::refusalTip(seconds->window()), range);
    QVERIFY(h.dialogs.shown().isEmpty());
    h.store();
    const QStringList columns = mainRow(h);
    QVERIFY(!columns.isEmpty());
    QCOMPARE(columns.at(tempoOn2), QStringLiteral("7"));
    QCOMPARE(seconds->text(), QStringLiteral("7"));
}

// The blink's T on, clicked after the person typed in it, takes the number typed next in place of
// the one it held.
void TestLinkEditorNumberBoxes::aClickedBlinkTimeIsReplacedByTheOneTyped() {
    LinkEditorHarness h;
    test::backInFront(h.window);
    h.openAlarmLightBlink();
    auto* on = h.control<QLineEdit>("Text22");
    test::retype(on, "12");
    QTest::keyClick(on, Qt::Key_Left);
    test::click(on);
    QTest::keyClicks(on, "25");
    QCOMPARE(on->text(), QStringLiteral("25"));
    h.store();
    const QStringList columns = mainRow(h);
    QVERIFY(!columns.isEmpty());
    QCOMPARE(columns.at(tempoOn2), QStringLiteral("25"));
    QVERIFY(h.dialogs.shown().isEmpty());
}

void TestLinkEditorNumberBoxes::theHoursBoxTheWindowGivesTheKeyboardTakesTheDigitsTypedAtOnce_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("storedBefore"); // a link of 1 h 1 min stored, and picked again
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    // Typed 1: 3600 s; typed 2 beside the stored minute: 7260 s.
    QTest::newRow("relay, times shown with the mode") << "Luce sala " << false << "00" << "14" << "16";
    QTest::newRow("dimmer, after the light-effect dialog") << "Dimmer sala" << false << "00" << "14" << "16";
    QTest::newRow("dimmer, stored link picked again") << "Dimmer sala" << true << "1" << "28" << "92";
}

// A mode chosen shows the times, a dimmer's after its light-effect dialog has closed with OK, and
// the keyboard lands in the hours box: its value shows selected, the digit typed at once replaces
// it, and COLLEGA stores that time. A stored link picked again shows its own times the same way.
void TestLinkEditorNumberBoxes::theHoursBoxTheWindowGivesTheKeyboardTakesTheDigitsTypedAtOnce() {
    QFETCH(QString, user);
    QFETCH(bool, storedBefore);
    QFETCH(QString, shown);
    QFETCH(QString, high);
    QFETCH(QString, low);
    LinkEditorHarness h;
    test::backInFront(h.window);
    const QString typed = storedBefore ? QStringLiteral("2") : QStringLiteral("1");
    if (storedBefore) {
        chooseSecondMode(h, user);
        h.typeTime(QStringLiteral("Text1"), QStringLiteral("1"));
        h.typeTime(QStringLiteral("Text2"), QStringLiteral("1"));
        h.store();
        h.dialogs.queueAnswer(DialogService::Answer::Yes); // the stored link is written over
    }
    chooseSecondMode(h, user);
    auto* hours = h.control<QLineEdit>(QStringLiteral("Text1"));
    QCOMPARE(QApplication::focusWidget(), hours);
    QTRY_COMPARE(hours->selectedText(), shown);
    QTest::keyClicks(hours, typed);
    QCOMPARE(hours->text(), typed);
    h.store();
    const QStringList columns = mainRow(h);
    QVERIFY(!columns.isEmpty());
    QCOMPARE(columns.at(tempoOn1), high);
    QCOMPARE(columns.at(tempoOn2), low);
    QVERIFY(test::refusalTip(hours->window()).isEmpty());
}

// The advanced options of an indicator light open with the keyboard on the value sent at switching
// on, selected: the number typed at once replaces it and is what the link stores.
void TestLinkEditorNumberBoxes::theAdvancedOptionsOpenOnTheOnValueSelected() {
    LinkEditorHarness h;
    test::backInFront(h.window);
    QString shownSelected;
    QString typedIn;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        auto* onValue = dialog.findChild<QLineEdit*>(QStringLiteral("Text2"));
        QCOMPARE(QApplication::focusWidget(), onValue);
        shownSelected = onValue->selectedText();
        QTest::keyClicks(onValue, QStringLiteral("200"));
        typedIn = onValue->text();
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
    };
    h.openAlarmLightBlink();
    h.clickControl(QStringLiteral("Label29_1"));
    QTRY_COMPARE(typedIn, QStringLiteral("200"));
    QCOMPARE(shownSelected, QStringLiteral("251"));
    h.store();
    const QStringList columns = mainRow(h);
    QVERIFY(!columns.isEmpty());
    QCOMPARE(columns.at(onValueColumn), QStringLiteral("200"));
    QVERIFY(h.dialogs.shown().isEmpty());
}

void TestLinkEditorNumberBoxes::eachBoxStoresTheRangeItTells_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QString>("box");
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("lowColumn");
    QTest::newRow("activation hours") << Panel::Times << "Text1" << Stored::Hours << tempoOn1 << tempoOn2;
    QTest::newRow("activation minutes") << Panel::Times << "Text2" << Stored::Minutes << tempoOn1 << tempoOn2;
    QTest::newRow("delay seconds") << Panel::Times << "Text6" << Stored::Seconds << tempoOff1 << tempoOff2;
    QTest::newRow("switch-off hours") << Panel::Times << "Text11" << Stored::SwitchOffHours << dato13 << -1;
    QTest::newRow("switch-off seconds") << Panel::Times << "Text13" << Stored::SwitchOffSeconds << dato13 << -1;
    QTest::newRow("T on") << Panel::Blink << "Text22" << Stored::Column << tempoOn2 << -1;
    QTest::newRow("T off") << Panel::Blink << "Text23" << Stored::Column << tempoOff2 << -1;
    QTest::newRow("value at switching on") << Panel::IndicatorOptions << "Text2" << Stored::Column << onValueColumn
                                           << -1;
    QTest::newRow("effect MAX") << Panel::LightEffect << "Text9_0" << Stored::RedParameter << onValueColumn << -1;
    QTest::newRow("effect START") << Panel::LightEffect << "Text9_6" << Stored::RedParameter << 17 << -1;
    QTest::newRow("effect TEMPO") << Panel::LightEffect << "Text9_2" << Stored::RedParameter << tempoOff2 << -1;
    QTest::newRow("effect STEP") << Panel::LightEffect << "Text9_4" << Stored::RedParameter << tempoOn2 << -1;
    QTest::newRow("effect second STEP") << Panel::LightEffect << "Text9_5" << Stored::RedParameter << tempoOn1 << -1;
}

// A letter typed into a box is refused with the range the box takes; a number just outside it at
// either end is refused with the same words, and each end typed is what the link stores.
void TestLinkEditorNumberBoxes::eachBoxStoresTheRangeItTells() {
    QFETCH(Panel, panel);
    QFETCH(QString, box);
    QFETCH(Stored, stored);
    QFETCH(int, column);
    QFETCH(int, lowColumn);
    int lowest = -1;
    int highest = -1;
    QString told;
    QStringList refusedShown;
    {
        LinkEditorHarness h;
        withBox(h, panel, box, [&](QLineEdit* field) {
            QVERIFY(field && field->isVisible());
            test::retype(field, QStringLiteral("x"));
            told = test::refusalTip(field->window());
            const QRegularExpressionMatch range = QRegularExpression(QStringLiteral("DA (\\d+) A (\\d+)$")).match(told);
            QVERIFY2(range.hasMatch(), qPrintable(told));
            lowest = range.captured(1).toInt();
            highest = range.captured(2).toInt();
            for (const int outside : {lowest - 1, highest + 1}) {
                if (outside < 0) {
                    continue;
                }
                test::retype(field, QString::number(outside));
                refusedShown.append(field->text());
                QCOMPARE(test::refusalTip(field->window()), told);
            }
        });
    }
    QVERIFY(lowest >= 0 && highest > lowest);
    QVERIFY2(!refusedShown.contains(QString::number(lowest - 1)) && !refusedShown.contains(QString::number(highest + 1)),
             qPrintable(refusedShown.join(u',')));
    for (const int end : {lowest, highest}) {
        LinkEditorHarness h;
        withBox(h, panel, box, [&](QLineEdit* field) {
            test::retype(field, QString::number(end));
            QCOMPARE(field->text(), QString::number(end));
        });
        h.store();
        QCOMPARE(storedValue(h, stored, column, lowColumn), QString::number(end));
        QVERIFY(h.dialogs.shown().isEmpty());
    }
}

QTEST_MAIN(TestLinkEditorNumberBoxes)
#include "tst_link_editor_number_boxes.moc"
