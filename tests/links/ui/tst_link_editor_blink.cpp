#include "common/ui/text_box_guard.h"
#include "links/ui/link_editor_harness.h"

#include "support/window_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace quendel;
using namespace quendel::test;

namespace {

// The four pattern fields of the first stored link: tempo_on1, tempo_on2, tempo_off1, tempo_off2.
QStringList storedPattern(const LinkEditorHarness& h) {
    const QStringList rows = h.linkRows();
    if (rows.isEmpty()) {
        return {};
    }
    const QString row = rows.first();
    return {column(row, TempoOn1), column(row, TempoOn2), column(row, TempoOff1), column(row, TempoOff2)};
}

// The alarm light driven by a switch, in the first mode offered: a new link shows its blink panel.
void openAlarmLight(LinkEditorHarness& h) {
    backInFront(h.window);
    h.pickUser(QStringLiteral("Spia allarme"), 200040);
    h.pickCommand(QStringLiteral("Interruttore"));
    h.clickOption(h.option(1)->isVisible() ? 1 : 2);
    QVERIFY(h.control("Frame12")->isVisible());
}

// A click on a pattern's choice, on its marker (the steady light's caption is shorter than the control).
void choosePattern(LinkEditorHarness& h, int pattern) {
    auto* choice = h.control<QRadioButton>(controlArrayName("Option2", pattern));
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
    QVERIFY(choice->isChecked());
}

QImage picture(const QLabel* label) {
    return label->pixmap().toImage();
}

} // namespace

// The indicator light's blink panel: the fields of the pattern chosen, what the review of a stored
// pattern shows.
class TestLinkEditorBlink : public QObject {
    Q_OBJECT
private slots:
    void onlyTheChosenPatternsFieldsAreUsable_data();
    void onlyTheChosenPatternsFieldsAreUsable();
    void anOffTimeTypedForTheSimpleBlinkWaitsGreyedUnderTheComposite();
    void anAllDarkCompositeIsReviewedAsTheSteadyLight();

private:
    const TextBoxGuard guard_;
};

void TestLinkEditorBlink::onlyTheChosenPatternsFieldsAreUsable_data() {
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("timesUsed");
    QTest::addColumn<bool>("cellsUsed");
    QTest::newRow("composite: the cells") << 0 << false << true;
    QTest::newRow("simple: T on and T off") << 1 << true << false;
    QTest::newRow("steady: nothing") << 2 << false << false;
}

// What the chosen pattern does not store is greyed: Tab passes it by, a click on a greyed cell or caption
// leaves the keyboard on the pattern's choice, and nothing greyed takes a digit or a click.
void TestLinkEditorBlink::onlyTheChosenPatternsFieldsAreUsable() {
    QFETCH(int, pattern);
    QFETCH(bool, timesUsed);
    QFETCH(bool, cellsUsed);
    LinkEditorHarness h;
    openAlarmLight(h);
    choosePattern(h, pattern);
    QWidget* choice = h.control(controlArrayName("Option2", pattern));
    QCOMPARE(QApplication::focusWidget(), choice);
    auto* on = h.control<QLineEdit>("Text22");
    auto* off = h.control<QLineEdit>("Text23");
    auto* cell = h.control<QLabel>("Image6_3");
    const QList<QWidget*> stops = tabStops(*h.window);
    for (QWidget* time : {static_cast<QWidget*>(on), static_cast<QWidget*>(off)}) {
        QCOMPARE(time->isEnabled(), timesUsed);
        QCOMPARE(stops.contains(time), timesUsed);
    }
    QCOMPARE(h.control("Label_Toff")->isEnabled(), timesUsed);
    QCOMPARE(cell->isEnabled(), cellsUsed);

    // The caption of T off gives its box the keyboard while the box is in use, and leaves the keyboard
    // where it was once the box is greyed.
    choosePattern(h, pattern); // the keyboard on the choice
    h.clickControl(QStringLiteral("Label_Toff"));
    QCOMPARE(QApplication::focusWidget(), timesUsed ? static_cast<QWidget*>(off) : choice);
    // A click into the box: it takes the digits typed next; greyed, it takes the keyboard away, as
    // every greyed box does, and says why, as it does again for a digit typed then.
    choosePattern(h, pattern); // the keyboard on the choice
    h.clickControl(QStringLiteral("Text23"));
    if (timesUsed) {
        QCOMPARE(QApplication::focusWidget(), off);
        QTest::keyClicks(off, QStringLiteral("7"));
        QCOMPARE(off->text(), QStringLiteral("7"));
    } else {
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QVERIFY(!off->hasSelectedText()); // nothing in it looks chosen to be typed over
        QTRY_COMPARE(refusalTip(h.window), QStringLiteral("Questo campo mostra un valore: non si scrive."));
        QTest::keyClicks(h.window, QStringLiteral("7"));
        QCOMPARE(off->text(), QStringLiteral("55"));
        QCOMPARE(refusalTip(h.window), QStringLiteral("Questo campo mostra un valore: non si scrive."));
    }
    choosePattern(h, pattern); // the keyboard on the choice
    const QImage before = picture(cell);
    h.clickControl(QStringLiteral("Image6_3"));
    QCOMPARE(picture(cell) != before, cellsUsed);
    if (!cellsUsed) {
        QCOMPARE(QApplication::focusWidget(), choice);
    }
}

// T off typed for the simple blink, then the composite chosen: the box greys with what was typed, the
// composite is stored, and the simple blink chosen again takes the time typed.
void TestLinkEditorBlink::anOffTimeTypedForTheSimpleBlinkWaitsGreyedUnderTheComposite() {
    {
        LinkEditorHarness h;
        openAlarmLight(h);
        choosePattern(h, 1);
        auto* off = h.control<QLineEdit>("Text23");
        retype(off, QStringLiteral("77"));
        choosePattern(h, 0);
        QVERIFY(!off->isEnabled());
        QCOMPARE(off->text(), QStringLiteral("77"));
        h.store();
        QCOMPARE(storedPattern(h), (QStringList{"170", "170", "0", "0"}));
        QVERIFY(h.dialogs.shown().isEmpty());
    }
    LinkEditorHarness h;
    openAlarmLight(h);
    choosePattern(h, 1);
    retype(h.control<QLineEdit>("Text23"), QStringLiteral("77"));
    choosePattern(h, 0);
    choosePattern(h, 1);
    QVERIFY(h.control("Text23")->isEnabled());
    h.store();
    QCOMPARE(storedPattern(h), (QStringList{"0", "44", "0", "77"}));
}

// A composite blink with every cell dark is stored as such, and shown back as the steady light: the
// simple blink's times greyed, every cell greyed.
void TestLinkEditorBlink::anAllDarkCompositeIsReviewedAsTheSteadyLight() {
    LinkEditorHarness h;
    openAlarmLight(h);
    QVERIFY(h.control<QRadioButton>("Option2_0")->isChecked());
    for (int c = 0; c < 16; c += 2) { // a new blink lights the even cells
        h.clickControl(controlArrayName("Image6", c));
    }
    h.store();
    QCOMPARE(storedPattern(h), (QStringList{"0", "0", "0", "0"}));

    // The pair chosen again and its stored mode clicked: the stored pattern is shown.
    openAlarmLight(h);
    QVERIFY(h.control<QRadioButton>("Option2_2")->isChecked());
    QVERIFY(!h.control<QRadioButton>("Option2_0")->isChecked());
    QVERIFY(!h.control<QRadioButton>("Option2_1")->isChecked());
    QVERIFY(h.control("Image5")->isVisible());
    QVERIFY(!h.control("Text22")->isEnabled() && !h.control("Text23")->isEnabled());
    QVERIFY(!h.control("Image6_0")->isEnabled());
}

QTEST_MAIN(TestLinkEditorBlink)
#include "tst_link_editor_blink.moc"
