#include "common/ui/focus_return.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

using namespace quendel;

namespace {

// A window with two buttons and a panel that the first button opens: a code box, which Escape
// closes, and a button of its own.
struct PanelWindow {
    QWidget window;
    QPushButton* opener = new QPushButton(QStringLiteral("Aggiungi modulo"), &window);
    QFrame* panel = new QFrame(&window);
    QLineEdit* code = new QLineEdit(panel);
    QPushButton* inside = new QPushButton(QStringLiteral("OK"), panel);
    // After the panel in the Tab order: where the toolkit alone would send the keyboard.
    QPushButton* other = new QPushButton(QStringLiteral("Monitor"), &window);

    PanelWindow() {
        opener->setGeometry(10, 10, 150, 30);
        panel->setGeometry(200, 10, 200, 100);
        code->setGeometry(10, 10, 150, 30);
        inside->setGeometry(10, 50, 80, 30);
        other->setGeometry(10, 200, 150, 30);
        panel->hide();
        QObject::connect(opener, &QPushButton::clicked, panel, [this] {
            panel->show();
            code->setFocus();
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
        QCOMPARE(QApplication::focusWidget(), code);
    }
};

} // namespace

class TestFocusReturn : public QObject {
    Q_OBJECT
private slots:
    void aClosedPanelGivesTheKeyboardBackToItsOpener();
    void aPanelLeftBeforeItClosesChangesNothing();
    void anOpenerThatIsGoneLeavesTheToolkitsChoice();

private:
    FocusReturn focusReturn_;
};

void TestFocusReturn::aClosedPanelGivesTheKeyboardBackToItsOpener() {
    PanelWindow w;
    w.openByKeyboard();
    // Moving about inside the panel keeps the way out.
    QTest::keyClick(w.code, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.inside);
    QTest::keyClick(w.inside, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.code);

    QTest::keyClick(w.code, Qt::Key_Escape);
    QVERIFY(w.panel->isHidden());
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

QTEST_MAIN(TestFocusReturn)
#include "tst_focus_return.moc"
