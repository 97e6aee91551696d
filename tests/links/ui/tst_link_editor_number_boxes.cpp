#include "links/ui/link_editor_harness.h"

#include "support/window_test_support.h"

#include <QLineEdit>
#include <QTest>

using namespace quendel;
using test::LinkEditorHarness;

namespace {

// The columns of a link's main row that hold its times.
constexpr int tempoOn1 = 8;
constexpr int tempoOn2 = 9;
constexpr int tempoOff1 = 14;
constexpr int tempoOff2 = 15;
constexpr int dato13 = 21;

// A plain link between a push-button and a relay, its times panel open.
void openTimes(LinkEditorHarness& h) {
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(2);
    QVERIFY(h.control("Frame9")->isVisible());
}

QStringList mainRow(const LinkEditorHarness& h) {
    const QStringList rows = h.linkRows();
    return rows.isEmpty() ? QStringList() : rows.first().split(u'|');
}

} // namespace

class TestLinkEditorNumberBoxes : public QObject {
    Q_OBJECT
private slots:
    void aClickedTimeBoxTakesTheTimeTypedAndCollegaStoresIt_data();
    void aClickedTimeBoxTakesTheTimeTypedAndCollegaStoresIt();
    void aTimeTheBoxCannotTakeIsRefusedAndTheShownOneStored();
    void aClickedBlinkTimeIsReplacedByTheOneTyped();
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
// seconds' range; the box keeps what it showed, and that is what COLLEGA stores.
void TestLinkEditorNumberBoxes::aTimeTheBoxCannotTakeIsRefusedAndTheShownOneStored() {
    LinkEditorHarness h;
    openTimes(h);
    auto* seconds = h.control<QLineEdit>("Text3");
    const QString range = QStringLiteral("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 0 A 59");
    test::click(seconds);
    QTest::keyClick(seconds, Qt::Key_End);
    QTest::keyClicks(seconds, QStringLiteral("3"));
    QCOMPARE(seconds->text(), QStringLiteral("00"));
    QTRY_COMPARE(h.dialogs.shownTexts(), QStringList{range});

    test::click(seconds);
    QTest::keyClicks(seconds, QStringLiteral("7x"));
    QCOMPARE(seconds->text(), QStringLiteral("7"));
    QTRY_COMPARE(h.dialogs.shownTexts().size(), 2);

    QTest::keyClicks(seconds, QStringLiteral("5"));
    QCOMPARE(seconds->text(), QStringLiteral("7"));
    QTRY_COMPARE(h.dialogs.shownTexts(), (QStringList{range, range, range}));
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
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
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

QTEST_MAIN(TestLinkEditorNumberBoxes)
#include "tst_link_editor_number_boxes.moc"
