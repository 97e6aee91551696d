#include "bus/ui/line_monitor_window.h"
#include "common/own_texts.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/shape_control.h"
#include "common/ui/text_box_guard.h"
#include "line_monitor_fixture.h"
#include "support/focus_audit.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

using namespace quendel;
using test::LineMonitorFixture;

namespace {

// The monitor window over the monitor of the fixture, which it owns from then on.
struct WindowFixture {
    explicit WindowFixture(LineMonitorFixture::Voice voice = LineMonitorFixture::Voice::Present) : f(voice) {
        monitor = f.monitor.get();
        window = new Form8(f.bus.state, std::move(f.monitor), f.bus.dialogs);
        window->show();
    }
    ~WindowFixture() { delete window.data(); }

    template <typename T = QWidget> T* child(const QString& name) const {
        T* found = window->findChild<T*>(name);
        if (!found) {
            qWarning("no control %s", qPrintable(name));
        }
        return found;
    }
    QString text(const QString& name) const { return child<QLabel>(name)->text(); }

    LineMonitorFixture f;
    LineMonitor* monitor = nullptr;
    QPointer<Form8> window;
};

// Answers the analysis of module 0A12, a relay module of type 11, at once.
void answerAnalysisOf0A12(LineMonitorFixture& f) {
    f.bus.transport.onWrite = [&f](const QString&, const QByteArray& wire) {
        const QByteArray frame = wire.mid(2, wire.indexOf(']') - 1);
        const QByteArray reg = frame.mid(8, 2);
        if (frame[3] == 'A') {
            f.receive("(80A12FF11]");
        } else if (frame[3] == 'B') {
            f.receive("(C0A1200401080C0FF>0]");
        } else if (reg == "65") {
            f.receive("(80A12FE05]"); // outputs 1 and 3
        } else if (reg == "A2") {
            f.receive("(80A12FE80]"); // flag 16
        } else if (reg == "86") {
            f.receive("(80A12FE01]"); // output 1 marked
        } else if (reg == "97") {
            f.receive("(80A12FE80]"); // output 8 marked
        } else if (reg == "61") {
            f.receive("(80A12FE04]"); // input 3 a dimmer input
        } else if (frame[3] == '4') {
            f.receive("(80A12FE00]");
        }
    };
}

} // namespace

class TestLineMonitorWindow : public QObject {
    Q_OBJECT
private slots:
    void trafficFillsThePanelsTheBarAndTheHistory();
    void optionsChooseTheLowerPart();
    void filterBoxesTakeTheValuesPlace();
    void aClickOnAShownValueSaysSoAndKeysChangeNothing();
    void aClickOnAnAnalysisBarOrLedLeavesTheAddressBoxAlone_data();
    void aClickOnAnAnalysisBarOrLedLeavesTheAddressBoxAlone();
    void aTickedFilterTakesTheCodeTypedAtOnce();
    void aClickOnOneFilterLeavesTheOtherFilterAlone();
    void aClickOnASpeechSwitchTakesTheKeyboardFromTheFilterBox();
    void stopHoldsBackEventsOnly();
    void analysisPaintsLedsBordersBarsAndKinds();
    void hoveringShowsThePointsName();
    void theNamePanelStandsBesideThePointerInFullScreen();
    void speechWithoutAVoiceIsRefusedOnce();
    void anUnreadableProjectIsReportedOnceAndTrafficGoesOn();
    void closingSwitchesTheMonitorAndTheHelpOff();
    void millionRandomBytesLeaveEverythingBounded();
};

void TestLineMonitorWindow::trafficFillsThePanelsTheBarAndTheHistory() {
    WindowFixture w;
    QCOMPARE(w.window->windowTitle(), QString("MONITOR DI LINEA"));
    QCOMPARE(w.text("Label10_0"), QString("1"));
    QCOMPARE(w.text("Label10_19"), QString("20"));
    QVERIFY(w.child("Frame1")->isHidden() && w.child("Frame2")->isHidden());

    w.window->hide();
    w.f.receive("(80A120475]");
    QVERIFY(w.window->isVisible()); // a message brings the window back
    QCOMPARE(w.text("Label1_1"), QString("0A12"));
    QCOMPARE(w.text("Label1_0"), QString("Cucina. "));
    QCOMPARE(w.text("Label1_2"), QString("4"));
    QCOMPARE(w.text("Label1_4"), QString("Sensore di temperatura ambientale Soggiorno. "));
    QCOMPARE(w.text("Label1_3"), QString("17"));
    QCOMPARE(w.text("Label11"), QString::fromLatin1(withChecksum("(80A120475]")));
    QCOMPARE(w.child<QProgressBar>("ProgressBar8_1")->value(), 0x75);

    w.f.receive("(80B0B01FB]");
    w.f.receive(QByteArray("(1" "0A12" "05" "4") + QByteArray(28, '0') + ']');
    QCOMPARE(w.text("Label1_4"), QString("USCITA, 4. "));
    QCOMPARE(w.child<QProgressBar>("ProgressBar8_1")->value(), 0xFB);
    QCOMPARE(w.text("Label9_0"), QString("8  0B0B  01  FB"));
    QCOMPARE(w.text("Label9_1"), QString("8  0A12  04  75"));
    QCOMPARE(w.text("Label9_2"), QString());

    test::click(w.child<QRadioButton>("Option1_0"));
    test::saveScreenshot(*w.window, QStringLiteral("Form8-traffic"));
}

void TestLineMonitorWindow::optionsChooseTheLowerPart() {
    WindowFixture w;
    QCOMPARE(w.window->height(), 4000 / 15);
    w.f.receive("(80A1203FB]");
    test::click(w.child<QRadioButton>("Option1_0"));
    QCOMPARE(w.window->height(), 7200 / 15);
    QVERIFY(w.child("Frame1")->isVisible() && w.child("Frame2")->isHidden());
    test::click(w.child<QRadioButton>("Option1_1"));
    QCOMPARE(w.window->height(), 10200 / 15);
    QVERIFY(w.child("Frame1")->isHidden() && w.child("Frame2")->isVisible());
    test::click(w.child<QRadioButton>("Option1_2"));
    QCOMPARE(w.window->height(), 4000 / 15);
    QVERIFY(w.child("Frame1")->isHidden() && w.child("Frame2")->isHidden());
    QCOMPARE(w.text("Label9_0"), QString("8  0A12  03  FB")); // hidden, not lost

    test::click(w.child<QRadioButton>("Option1_0"));
    test::click(w.child<QPushButton>("Command1"));
    QCOMPARE(w.text("Label9_0"), QString());
}

void TestLineMonitorWindow::filterBoxesTakeTheValuesPlace() {
    WindowFixture w;
    auto* senderFilter = w.child<QCheckBox>("Check3_0");
    auto* inputFilter = w.child<QCheckBox>("Check3_1");
    auto* senderBox = w.child<QLineEdit>("Text2");
    auto* inputBox = w.child<QLineEdit>("Text4");
    auto* blink = w.child<QTimer>("Timer1");

    test::click(senderFilter);
    QVERIFY(senderBox->isVisible() && w.child("Label1_1")->isHidden());
    test::click(inputFilter);
    QVERIFY(inputBox->isVisible() && w.child("Label1_2")->isHidden());
    QCOMPARE(w.window->focusWidget(), inputBox);
    QVERIFY(blink->isActive());
    QCOMPARE(blink->interval(), 500);

    // What a box cannot take (a character outside its digits, a fifth digit, an input code above
    // 255) is refused with the box's range in a tip beside it; the box keeps what it showed, and the
    // digits typed after a refusal carry on the value.
    test::retype(senderBox, "0a1g2");
    QCOMPARE(senderBox->text(), QString("0A12"));
    QTest::keyClicks(senderBox, "3");
    QCOMPARE(senderBox->text(), QString("0A12"));
    QCOMPARE(test::refusalTip(senderBox->window()), QString("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 0 A FFFF"));
    test::retype(inputBox, "25x6");
    QCOMPARE(inputBox->text(), QString("25"));
    QCOMPARE(test::refusalTip(inputBox->window()), QString("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 0 A 255"));
    QVERIFY(w.f.bus.dialogs.shown().isEmpty());
    // Backspace corrects a typed value.
    QTest::keyClick(inputBox, Qt::Key_Backspace);
    QTest::keyClick(inputBox, Qt::Key_Backspace);
    QCOMPARE(inputBox->text(), QString());
    QTest::keyClicks(inputBox, "3");
    QCOMPARE(inputBox->text(), QString("3"));

    // The filters hold: sender 0A12, input code 3.
    w.f.receive("(80B0B03FB]");
    w.f.receive("(80A120BFB]");
    QCOMPARE(w.text("Label11"), QString("COMANDO IN LINEA"));
    w.f.receive("(80A1203FB]");
    QCOMPARE(w.text("Label9_0"), QString("8  0A12  03  FB"));

    w.window->Timer1_Timer();
    QVERIFY(senderBox->styleSheet().contains("#00ff00"));
    w.window->Timer1_Timer();
    QVERIFY(inputBox->styleSheet().contains("#ffff00"));

    test::click(senderFilter);
    test::click(inputFilter);
    QVERIFY(!blink->isActive());
    QVERIFY(w.child("Label1_1")->isVisible() && w.child("Label1_2")->isVisible());
    QVERIFY(senderBox->isHidden() && inputBox->isHidden());
    w.f.receive("(80B0B0BFB]");
    QCOMPARE(w.text("Label9_0"), QString("8  0B0B  0B  FB"));
}

// A click on any box of the monitor that only shows a value (the level strip under the panels, a
// panel's value, the last command, the history's lines, the analysis' values) says so in a tip and
// takes the keyboard from the filter box typed in before: the keys typed next change no box, and each
// is told again.
void TestLineMonitorWindow::aClickOnAShownValueSaysSoAndKeysChangeNothing() {
    const TextBoxGuard guard;
    WindowFixture w;
    test::backInFront(w.window);
    test::click(w.child<QCheckBox>("Check3_0"));
    for (const char* lowerPart : {"Option1_0", "Option1_1"}) {
        test::click(w.child<QRadioButton>(lowerPart));
        QCOMPARE(test::shownValueBoxFaults(*w.window), QStringList{});
    }

    auto* sender = w.child<QLineEdit>("Text2");
    QWidget* strip = w.child("ProgressBar8_1");
    test::click(sender);
    test::click(strip);
    QCOMPARE(w.window->focusWidget(), nullptr);
    const QString told = ownText(OwnText::ShownValueOnly, Language::Italian);
    QTRY_COMPARE(tipShownAt(*strip), told);
    QTest::keyClicks(w.window, "12");
    QCOMPARE(tipShownAt(*strip), told);
    QCOMPARE(sender->text(), QString("0000"));
}

void TestLineMonitorWindow::aClickOnAnAnalysisBarOrLedLeavesTheAddressBoxAlone_data() {
    QTest::addColumn<QString>("shown");
    QTest::newRow("input bar") << QStringLiteral("Shape2_3");
    QTest::newRow("output LED") << QStringLiteral("Shape1_2");
    QTest::newRow("flag LED") << QStringLiteral("Shape1_20");
}

// The analysis' input bars and LEDs are white boxes that show a module's state: a click on one, where
// the display delivers it (a bar lets it through to its panel, a LED's caption lies over it), takes
// the keyboard from the address box being typed in and says why, so that the digits typed next do not
// land in that box.
void TestLineMonitorWindow::aClickOnAnAnalysisBarOrLedLeavesTheAddressBoxAlone() {
    QFETCH(QString, shown);
    const TextBoxGuard guard;
    WindowFixture w;
    test::backInFront(w.window);
    test::click(w.child<QRadioButton>("Option1_1"));
    auto* address = w.child<QLineEdit>("Text3");
    test::retype(address, QStringLiteral("0A"));
    QCOMPARE(w.window->focusWidget(), address);

    QWidget* box = w.child(shown);
    QVERIFY(box->isVisible());
    test::clickOnScreen(box->mapToGlobal(box->rect().center()));
    QCOMPARE(w.window->focusWidget(), nullptr);
    QTest::keyClicks(w.window, "12");
    QCOMPARE(address->text(), QString("0A"));
    QTRY_COMPARE(test::refusalTip(w.window), ownText(OwnText::ShownValueOnly, Language::Italian));
}

// FILTRA ticked gives the keyboard to its box with the value selected: the code typed at once
// replaces it, and the filter runs on what was typed.
void TestLineMonitorWindow::aTickedFilterTakesTheCodeTypedAtOnce() {
    WindowFixture w;
    test::backInFront(w.window);
    auto* senderBox = w.child<QLineEdit>("Text2");
    auto* inputBox = w.child<QLineEdit>("Text4");
    test::click(w.child<QCheckBox>("Check3_0"));
    QCOMPARE(QApplication::focusWidget(), senderBox);
    QCOMPARE(senderBox->selectedText(), QString("0000"));
    QTest::keyClicks(senderBox, "0A12");
    QCOMPARE(senderBox->text(), QString("0A12"));
    test::click(w.child<QCheckBox>("Check3_1"));
    QCOMPARE(QApplication::focusWidget(), inputBox);
    QCOMPARE(inputBox->selectedText(), QString("00"));
    QTest::keyClicks(inputBox, "25");
    QCOMPARE(inputBox->text(), QString("25"));

    w.f.receive("(80A1202FB]"); // input 2
    w.f.receive("(80B0B19FB]"); // input 25 of another module
    w.f.receive("(80A1219FB]");
    QCOMPARE(w.text("Label9_0"), QString("8  0A12  19  FB"));
    QCOMPARE(w.text("Label9_1"), QString());
    QTest::qWait(20);
    QVERIFY(w.f.bus.dialogs.shown().isEmpty());
}

// With both filters on, the keys typed after a click on one panel's FILTRA belong to that panel:
// ticking it gives its own box the keyboard, whichever filter was ticked before, and unticking it
// leaves the keyboard on the tick box, which tells the keys it does not take, never on the other
// panel's box.
void TestLineMonitorWindow::aClickOnOneFilterLeavesTheOtherFilterAlone() {
    const TextBoxGuard guard;
    WindowFixture w;
    test::backInFront(w.window);
    auto* senderFilter = w.child<QCheckBox>("Check3_0");
    auto* inputFilter = w.child<QCheckBox>("Check3_1");
    auto* senderBox = w.child<QLineEdit>("Text2");
    auto* inputBox = w.child<QLineEdit>("Text4");
    test::click(inputFilter);
    QTest::keyClicks(QApplication::focusWidget(), "25");
    QCOMPARE(inputBox->text(), QString("25"));

    test::click(senderFilter);
    QCOMPARE(QApplication::focusWidget(), senderBox);
    QTest::keyClicks(QApplication::focusWidget(), "0A12");
    QCOMPARE(senderBox->text(), QString("0A12"));
    QCOMPARE(inputBox->text(), QString("25"));

    test::click(senderFilter);
    QVERIFY(!senderFilter->isChecked() && senderBox->isHidden());
    QCOMPARE(QApplication::focusWidget(), senderFilter);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QCOMPARE(inputBox->text(), QString("25"));
    QCOMPARE(tipShownAt(*senderFilter), ownText(OwnText::PressedNotTyped, Language::Italian));

    // Space on the tick box ticks its filter again and hands its box the keyboard.
    QTest::keyClick(senderFilter, Qt::Key_Space);
    QVERIFY(senderFilter->isChecked());
    QCOMPARE(QApplication::focusWidget(), senderBox);
    QTest::keyClicks(QApplication::focusWidget(), "0B0B");
    QCOMPARE(senderBox->text(), QString("0B0B"));
    QCOMPARE(inputBox->text(), QString("25"));
}

// A panel's loudspeaker is pressed, not typed into: a click on it switches the speech and takes the
// keyboard from the filter box typed in before, so that the digits typed next change no filter and
// are told at the loudspeaker. A click on the panel itself names its filter box.
void TestLineMonitorWindow::aClickOnASpeechSwitchTakesTheKeyboardFromTheFilterBox() {
    const TextBoxGuard guard;
    WindowFixture w;
    test::backInFront(w.window);
    auto* senderBox = w.child<QLineEdit>("Text2");
    auto* inputBox = w.child<QLineEdit>("Text4");
    test::click(w.child<QCheckBox>("Check3_0"));
    QTest::keyClicks(senderBox, "0A12");
    test::click(w.child<QCheckBox>("Check3_1"));
    QTest::keyClicks(inputBox, "3");
    const QString told = ownText(OwnText::PressedNotTyped, Language::Italian);
    struct Click {
        const char* typedIn;
        const char* loudspeaker;
    };
    for (const Click click : {Click{"Text4", "Check1_1"}, Click{"Text2", "Check1_3"}, Click{"Text4", "Check1_5"}}) {
        test::click(w.child(click.typedIn));
        auto* loudspeaker = w.child<QPushButton>(click.loudspeaker);
        test::click(loudspeaker);
        QVERIFY2(loudspeaker->isChecked(), click.loudspeaker);
        QCOMPARE(QApplication::focusWidget(), loudspeaker);
        QTest::keyClicks(QApplication::focusWidget(), "15");
        QCOMPARE(senderBox->text(), QString("0A12"));
        QCOMPARE(inputBox->text(), QString("3"));
        QCOMPARE(tipShownAt(*loudspeaker), told);
        // Space switches it back.
        QTest::keyClick(loudspeaker, Qt::Key_Space);
        QVERIFY(!loudspeaker->isChecked());
    }

    // The filters still hold what was typed into them.
    w.f.receive("(80A1202FB]");
    w.f.receive("(80A1203FB]");
    QCOMPARE(w.text("Label9_0"), QString("8  0A12  03  FB"));
    QCOMPARE(w.text("Label9_1"), QString());

    // A click on a filtering panel, its caption, gives its box the keyboard with the value selected.
    test::click(senderBox);
    QWidget* inputPanel = w.child("Frame3_1");
    QTest::mouseClick(inputPanel, Qt::LeftButton, {}, QPoint(inputPanel->width() / 2, 6));
    QCOMPARE(QApplication::focusWidget(), inputBox);
    QTest::keyClicks(inputBox, "4");
    QCOMPARE(inputBox->text(), QString("4"));
    QCOMPARE(senderBox->text(), QString("0A12"));
}

void TestLineMonitorWindow::stopHoldsBackEventsOnly() {
    WindowFixture w;
    auto* stop = w.child<QPushButton>("Command2");
    QCOMPARE(stop->text(), QString("STOP"));
    test::click(stop);
    QCOMPARE(stop->text(), QString("START"));
    w.f.receive("(80A1203FB]");
    QCOMPARE(w.text("Label11"), QString("COMANDO IN LINEA"));
    w.f.receive(QByteArray("(1" "0A12" "05" "4") + QByteArray(28, '0') + ']');
    QCOMPARE(w.text("Label1_1"), QString("0A12"));
    QCOMPARE(w.text("Label9_0"), QString());
    test::click(stop);
    QCOMPARE(stop->text(), QString("STOP"));
    w.f.receive("(80A1203FB]");
    QCOMPARE(w.text("Label9_0"), QString("8  0A12  03  FB"));
}

void TestLineMonitorWindow::analysisPaintsLedsBordersBarsAndKinds() {
    WindowFixture w;
    answerAnalysisOf0A12(w.f);
    test::click(w.child<QRadioButton>("Option1_1"));
    auto* address = w.child<QLineEdit>("Text3");
    QCOMPARE(address->text(), QString("0000"));
    test::retype(address, "0a12");
    QCOMPARE(address->text(), QString("0A12"));
    test::click(w.child<QPushButton>("Command3"));
    QCOMPARE(w.text("Label4_1"), QString("Rele  1"));
    QCOMPARE(w.text("Label4_24"), QString("Flag  16"));
    QCOMPARE(w.text("Label6_9"), QString("Digitale"));
    w.f.bus.clock.advance(1700);
    QVERIFY(!w.monitor->analysis().isRunning());

    const QColor red(0xFF, 0, 0), yellow(0xFF, 0xFF, 0), grey(0xE0, 0xE0, 0xE0), greyBorder(0x80, 0x80, 0x80);
    const auto led = [&](int i) { return w.child<ShapeControl>(QStringLiteral("Shape1_%1").arg(i)); };
    QCOMPARE(led(1)->fillColour(), red);
    QCOMPARE(led(1)->borderColour(), yellow);
    QCOMPARE(led(2)->fillColour(), grey);
    QCOMPARE(led(2)->borderColour(), greyBorder);
    QCOMPARE(led(3)->fillColour(), red);
    QCOMPARE(led(3)->borderColour(), red);
    QCOMPARE(led(8)->fillColour(), grey);
    QCOMPARE(led(8)->borderColour(), yellow);
    QCOMPARE(led(24)->fillColour(), red);
    QCOMPARE(led(9)->fillColour(), grey);

    const auto bar = [&](int i) { return w.child<ShapeControl>(QStringLiteral("Shape2_%1").arg(i)); };
    QCOMPARE(w.text("Label3_1"), QString("00"));
    QVERIFY(bar(1)->isHidden()); // a value of 0 has no bar
    QCOMPARE(w.text("Label3_6"), QString("FF"));
    QCOMPARE(bar(6)->height(), 3315 / 15);
    QCOMPARE(bar(6)->geometry().bottom() + 1, 3540 / 15);
    QCOMPARE(bar(6)->fillColour(), QColor(0xBF, 0, 0));
    QCOMPARE(bar(2)->height(), 0x40 * 13 / 15);
    // The report ended before its seventh value: bars 7 and 8 keep the reset look.
    QCOMPARE(w.text("Label3_7"), QString());
    QCOMPARE(bar(7)->height(), 3300 / 15);
    QCOMPARE(bar(7)->fillColour(), grey);
    QCOMPARE(w.text("Label6_11"), QString("Variatore"));
    QCOMPARE(w.text("Label6_9"), QString("Digitale"));
    test::saveScreenshot(*w.window, QStringLiteral("Form8-analysis"));

    // The query frames went out finished, with checksum and full wrapping.
    QCOMPARE(w.f.bus.transport.writes().first().bytes, QByteArray("00") + withChecksum("(A0A120000]") +
                                                             QByteArray("\0_", 2));
}

void TestLineMonitorWindow::hoveringShowsThePointsName() {
    WindowFixture w;
    test::click(w.child<QRadioButton>("Option1_1"));
    auto* panel = w.child<QGroupBox>("Frame5");
    test::hover(w.child("Label4_3"));
    QVERIFY(panel->isVisible());
    QCOMPARE(w.text("Label5"), QString("Nessun Nickname assegnato"));

    auto* address = w.child<QLineEdit>("Text3");
    test::retype(address, QStringLiteral("0A12"));
    test::click(w.child<QPushButton>("Command3"));
    w.f.bus.clock.advance(1700);
    test::hover(w.child("Label4_3"));
    QCOMPARE(panel->title(), QString("Rele  3"));
    QCOMPARE(w.text("Label5"), QString("Nessun Nickname assegnato")); // entry 11: the module has 8 live rows
    test::hover(w.child("Label6_7"));
    QCOMPARE(w.text("Label5"), QString("Porta")); // entry 7: the deleted row before it is skipped
    test::hover(w.child("Label6_2"));
    QCOMPARE(panel->title(), QString("IN  2"));
    QCOMPARE(w.text("Label5"), QString("Scala"));
    w.child<QLabel>("Label3_2")->setText(QStringLiteral("1F"));
    test::hover(w.child("Label3_2"));
    QCOMPARE(w.text("Label5"), QString("31"));
    test::saveScreenshot(*w.window, QStringLiteral("Form8-hover"));
    test::hover(w.child("Frame2"));
    QVERIFY(panel->isHidden());
}

// The name panel of a LED stands above and to the left of the pointer, that of an input below and to
// the right of it, in full screen where it would stand at design size, in proportion to its size: it
// never comes up under the pointer, over the LED or input it names, where the next click would land on
// the panel instead.
void TestLineMonitorWindow::theNamePanelStandsBesideThePointerInFullScreen() {
    // Where the panel stands from the pointer over each point, as parts of the panel's width and height.
    const auto panelPlaces = [](bool fullScreen) {
        WindowFixture w;
        w.f.bus.state.display.SCHERMO_INTERO = fullScreen;
        w.f.bus.state.display.SCALA_X = 160;
        w.f.bus.state.display.SCALA_Y = 150;
        w.window->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(w.window)); }();
        test::click(w.child<QRadioButton>("Option1_1"));
        QWidget* panel = w.child("Frame5");
        QList<QPointF> places;
        for (const char* named : {"Label4_3", "Label4_20", "Label6_2"}) {
            QWidget* point = w.child(named);
            test::movePointerOnto(point);
            [&] { QTRY_VERIFY2(panel->isVisible(), named); }();
            const QPoint pointer = point->mapTo(w.window, point->rect().center());
            [&] { QVERIFY2(!panel->geometry().contains(pointer), named); }();
            places << QPointF(double(panel->x() - pointer.x()) / panel->width(),
                              double(panel->y() - pointer.y()) / panel->height());
        }
        return places;
    };
    const QList<QPointF> design = panelPlaces(false);
    const QList<QPointF> full = panelPlaces(true);
    for (qsizetype at = 0; at < design.size(); ++at) {
        const QPointF off = full[at] - design[at];
        QVERIFY2(qAbs(off.x()) < 0.05 && qAbs(off.y()) < 0.05,
                 qPrintable(QStringLiteral("point %1: %2,%3 at design size, %4,%5 in full screen")
                                .arg(at)
                                .arg(design[at].x())
                                .arg(design[at].y())
                                .arg(full[at].x())
                                .arg(full[at].y())));
    }
}

void TestLineMonitorWindow::speechWithoutAVoiceIsRefusedOnce() {
    WindowFixture w(LineMonitorFixture::Voice::Missing);
    test::click(w.child<QPushButton>("Check1_4"));
    test::click(w.child<QPushButton>("Check1_5"));
    QCOMPARE(w.f.bus.dialogs.shownTexts(), QStringList{"SINTESI VOCALE NON DISPONIBILE: "});
    QCOMPARE(w.f.bus.dialogs.shown().first().title, QString("TTSApp"));
    w.f.receive("(80A1203FB]");
    QCOMPARE(w.text("Label1_4"), QString("PULSANTE Luce tavolo. "));
}

void TestLineMonitorWindow::anUnreadableProjectIsReportedOnceAndTrafficGoesOn() {
    WindowFixture w;
    const auto renameTable = [&](const char* from, const char* to) {
        ProjectDatabase other;
        other.open(w.f.database.path());
        other.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(from, to));
    };
    renameTable("nick", "altro");
    w.f.receive("(80A120475]");
    w.f.receive("(80A120476]");
    QTRY_COMPARE(w.f.bus.dialogs.shown().size(), 1);
    QVERIFY2(w.f.bus.dialogs.shownTexts().first().contains("nick"), qPrintable(w.f.bus.dialogs.shownTexts().first()));
    // The frames are still shown, without names.
    QCOMPARE(w.text("Label1_1"), QString("0A12"));
    QCOMPARE(w.child<QProgressBar>("ProgressBar8_1")->value(), 0x76);
    QCoreApplication::processEvents();
    QCOMPARE(w.f.bus.dialogs.shown().size(), 1);

    // Readable again: the names come back; a later failure is told anew.
    renameTable("altro", "nick");
    w.f.receive("(80A120475]");
    QCOMPARE(w.text("Label1_0"), QString("Cucina. "));
    renameTable("nick", "altro");
    w.f.receive("(80A120475]");
    QTRY_COMPARE(w.f.bus.dialogs.shown().size(), 2);
    QVERIFY(w.window->isVisible());
}

void TestLineMonitorWindow::closingSwitchesTheMonitorAndTheHelpOff() {
    WindowFixture w;
    w.f.bus.state.interface.AIUTO_ATTIVO = 1;
    test::click(w.child<QPushButton>("Check1_3"));
    w.window->close();
    QCOMPARE(w.f.bus.state.bus.MONITOR_SOSPESO, QString("SI"));
    QCOMPARE(w.f.bus.state.interface.AIUTO_ATTIVO, 0);
    QTRY_VERIFY(w.window.isNull());
    w.f.receive("(80A1203FB]"); // nobody listens any more
    QVERIFY(w.f.voice.spoken().isEmpty());
}

void TestLineMonitorWindow::millionRandomBytesLeaveEverythingBounded() {
    WindowFixture w;
    for (int panel = 1; panel <= 5; ++panel) {
        test::click(w.child<QPushButton>(QStringLiteral("Check1_%1").arg(panel)));
    }
    test::click(w.child<QRadioButton>("Option1_1"));
    QRandomGenerator random(17);
    // Bytes of the frame alphabet come often, so that many frames are assembled and decoded.
    const QByteArray alphabet("0123456789ABCDEF()[ ]8810A12");
    QByteArray chunk(4096, '\0');
    for (int sent = 0; sent < 1'000'000; sent += chunk.size()) {
        for (char& byte : chunk) {
            const quint32 pick = random.generate();
            byte = (pick & 1) != 0 ? alphabet[(pick >> 1) % alphabet.size()] : static_cast<char>(pick >> 8);
        }
        // Among the noise, a sound event of the project's module, so that events are shown and kept.
        const QByteArray event = withChecksum("(80A12" + hexPair(static_cast<quint8>(random.bounded(1, 33))) +
                                              hexPair(static_cast<quint8>(random.generate())) + "]");
        chunk.replace(static_cast<qsizetype>(random.bounded(0, 4000)), event.size(), event);
        w.f.bus.transport.receive(chunk);
        if (sent % 65536 == 0) {
            test::retype(w.child<QLineEdit>("Text3"), QStringLiteral("0A12"));
            test::click(w.child<QPushButton>("Command3"));
        }
        w.f.bus.clock.advance(100);
    }
    const BusState& bus = w.f.bus.state.bus;
    QVERIFY(bus.TRAMA_RICEVUTA_GREZZA.size() <= SerialReceiver::maxFrameLength);
    QVERIFY(bus.CODICI_RICEVUTI.size() <= SerialReceiver::maxCodesLength);
    QVERIFY(w.monitor->lastMessage().has_value());
    QVERIFY(w.monitor->lastMessage()->frame.size() <= SerialReceiver::maxFrameLength);
    QVERIFY(w.text("Label11").size() <= SerialReceiver::maxFrameLength);
    QVERIFY(!w.text("Label9_19").isEmpty());
    QVERIFY(w.f.voice.spoken().size() > 100);
    // The spoken texts are kept by the fake voice only; each is short.
    for (const QString& text : w.f.voice.spoken()) {
        QVERIFY(text.size() < 600);
    }
}

QTEST_MAIN(TestLineMonitorWindow)
#include "tst_line_monitor_window.moc"
