#include "common/ui/focus_return.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTest>

#include <utility>

using namespace quendel;

namespace {

// A window with two buttons and a panel that the first button opens: a code box, which Escape
// closes, and a button of its own. The panel takes the keyboard when it opens, unless told not to.
struct PanelWindow {
    QWidget window;
    QPushButton* opener = new QPushButton(QStringLiteral("Aggiungi modulo"), &window);
    QFrame* panel = new QFrame(&window);
    QLineEdit* code = new QLineEdit(panel);
    QPushButton* inside = new QPushButton(QStringLiteral("OK"), panel);
    // After the panel in the Tab order: where the toolkit alone would send the keyboard.
    QPushButton* other = new QPushButton(QStringLiteral("Monitor"), &window);

    explicit PanelWindow(bool takesKeyboard = true) {
        opener->setGeometry(10, 10, 150, 30);
        panel->setGeometry(200, 10, 200, 100);
        code->setGeometry(10, 10, 150, 30);
        inside->setGeometry(10, 50, 80, 30);
        other->setGeometry(10, 200, 150, 30);
        panel->hide();
        QObject::connect(opener, &QPushButton::clicked, panel, [this, takesKeyboard] {
            panel->show();
            if (takesKeyboard) {
                code->setFocus();
            }
        });
        auto* close = new QShortcut(Qt::Key_Escape, code);
        close->setContext(Qt::WidgetShortcut);
        QObject::connect(close, &QShortcut::activated, panel, &QWidget::hide);
        window.resize(420, 250);
        window.show();
        window.activateWindow();
    }

    // The panel opened from the keyboard: Space on its button.
    void openByKeyboard() {
        QVERIFY(QTest::qWaitForWindowActive(&window));
        opener->setFocus();
        QTest::keyClick(opener, Qt::Key_Space);
        QVERIFY(panel->isVisible());
    }
};

// Keys pressed where the keyboard is, each with the control it must reach.
void press(std::initializer_list<std::pair<Qt::Key, QWidget*>> steps) {
    for (const auto& [key, reached] : steps) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget(), reached);
    }
}

} // namespace

class TestFocusReturn : public QObject {
    Q_OBJECT
private slots:
    void aClosedPanelGivesTheKeyboardBackToItsOpener();
    void aPanelEnteredLaterStillGoesBackToItsOpener();
    void aPanelOpenedByAClickGoesBackToTheButtonClicked();
    void aPanelClosedBehindADialogGivesTheKeyboardBackOnReturn();
    void aPanelLeftBeforeItClosesChangesNothing();
    void anOpenerThatIsGoneLeavesTheToolkitsChoice();
    void aChoiceLeadsTheKeyboardOnToThePanelItOpens();

private:
    FocusReturn focusReturn_;
};

// However the keyboard moves about inside the panel, and out of it and back from elsewhere, the way
// back is the control the panel was opened from.
void TestFocusReturn::aClosedPanelGivesTheKeyboardBackToItsOpener() {
    PanelWindow w;
    w.openByKeyboard();
    QCOMPARE(QApplication::focusWidget(), w.code);
    press({{Qt::Key_Tab, w.inside}, {Qt::Key_Backtab, w.code}});
    // Out of the panel onto the next button, and back into it from there.
    press({{Qt::Key_Tab, w.inside}, {Qt::Key_Tab, w.other}, {Qt::Key_Backtab, w.inside}, {Qt::Key_Backtab, w.code}});

    QTest::keyClick(w.code, Qt::Key_Escape);
    QVERIFY(w.panel->isHidden());
    QCOMPARE(QApplication::focusWidget(), w.opener);

    // Opened and closed again: the same way back.
    press({{Qt::Key_Backtab, w.other}, {Qt::Key_Tab, w.opener}, {Qt::Key_Space, w.code}});
    QTest::keyClick(w.code, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), w.opener);
}

// A panel that leaves the keyboard on its opener, which the person Tabs into later from the other
// side, also goes back to that opener.
void TestFocusReturn::aPanelEnteredLaterStillGoesBackToItsOpener() {
    PanelWindow w(false);
    w.openByKeyboard();
    QCOMPARE(QApplication::focusWidget(), w.opener);
    press({{Qt::Key_Backtab, w.other}, {Qt::Key_Backtab, w.inside}, {Qt::Key_Backtab, w.code}});
    QTest::keyClick(w.code, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), w.opener);
}

// A button that Tab reaches but a click does not focus (as picture buttons are) opens the panel
// with a click while the keyboard is elsewhere: the panel goes back to that button.
void TestFocusReturn::aPanelOpenedByAClickGoesBackToTheButtonClicked() {
    PanelWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.opener->setFocusPolicy(Qt::TabFocus);
    QTest::mouseClick(w.other, Qt::LeftButton);
    QTest::mouseClick(w.opener, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.code);
    QTest::keyClick(w.code, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), w.opener);
}

// The panel closes while another window is in front (the window's own work behind a dialog): the
// keyboard is on the opener when the person is back in the window.
void TestFocusReturn::aPanelClosedBehindADialogGivesTheKeyboardBackOnReturn() {
    PanelWindow w;
    w.openByKeyboard();
    QWidget dialog;
    dialog.resize(200, 100);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    w.panel->hide();
    dialog.close();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QCOMPARE(QApplication::focusWidget(), w.opener);
}

void TestFocusReturn::aPanelLeftBeforeItClosesChangesNothing() {
    PanelWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::mouseClick(w.opener, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.code);
    QTest::mouseClick(w.other, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.other);
    w.panel->hide();
    QCOMPARE(QApplication::focusWidget(), w.other);
}

void TestFocusReturn::anOpenerThatIsGoneLeavesTheToolkitsChoice() {
    PanelWindow w;
    w.openByKeyboard();
    w.opener->hide();
    QTest::keyClick(w.code, Qt::Key_Escape);
    QVERIFY(QApplication::focusWidget() != w.opener);
    QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget()->isVisible());
}

// Two panels taking turns in one place: a choice in the first shows the second in its place, which
// takes the keyboard when the choice was made from the keyboard there, and leaves it alone otherwise.
void TestFocusReturn::aChoiceLeadsTheKeyboardOnToThePanelItOpens() {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Esci"), &window);
    button->setGeometry(10, 10, 100, 30);
    auto* choices = new QFrame(&window);
    choices->setGeometry(10, 50, 200, 100);
    auto* choice = new QRadioButton(QStringLiteral("RELE"), choices);
    choice->setGeometry(10, 10, 150, 24);
    auto* next = new QFrame(&window);
    next->setGeometry(10, 50, 200, 100);
    next->hide();
    auto* first = new QPushButton(QStringLiteral("Luce sala"), next);
    first->setGeometry(10, 10, 150, 30);
    QObject::connect(choice, &QRadioButton::toggled, next, [&](bool on) {
        if (on) {
            showInPlaceOf(*next, *choices);
        }
    });
    window.resize(240, 170);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    button->setFocus();
    press({{Qt::Key_Tab, choice}, {Qt::Key_Space, first}});
    QVERIFY(next->isVisible() && choices->isHidden());

    // The window's own work swaps them while the keyboard is elsewhere.
    showInPlaceOf(*choices, *next);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), button);
    showInPlaceOf(*next, *choices);
    QVERIFY(next->isVisible() && choices->isHidden());
    QCOMPARE(QApplication::focusWidget(), button);
}

QTEST_MAIN(TestFocusReturn)
#include "tst_focus_return.moc"
