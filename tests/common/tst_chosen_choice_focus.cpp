#include "common/ui/chosen_choice_focus.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using namespace quendel;

// A window with a box, two exclusive choices of which the second is chosen, and a box after them.
struct ChoiceWindow {
    ChoiceWindow() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control : std::initializer_list<QWidget*>{first, before, after, last}) {
            layout->addWidget(control);
        }
        after->setChecked(true);
    }
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QRadioButton* before = new QRadioButton(QStringLiteral("Condizione vera"), &window);
    QRadioButton* after = new QRadioButton(QStringLiteral("Condizione falsa"), &window);
    QLineEdit* last = new QLineEdit(&window);
};

class TestChosenChoiceFocus : public QObject {
    Q_OBJECT
private slots:
    void theKeyboardComesToTheChosenChoice();

private:
    const ChosenChoiceFocus chosenChoiceFocus_;
};

// The keyboard given to a group of choices, by a panel at its first stop or by Tab, lands on the one
// chosen, where Space changes nothing; a click on the other one still goes where it is sent.
void TestChosenChoiceFocus::theKeyboardComesToTheChosenChoice() {
    ChoiceWindow w;
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // A panel that gives the keyboard to its first stop, the first choice.
    w.before->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), w.after);
    QTest::keyClick(w.after, Qt::Key_Space);
    QVERIFY(w.after->isChecked());

    // Tab from the box before the group, and back.
    w.first->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.first, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), w.after);
    QTest::keyClick(w.after, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), w.first);
    QVERIFY(w.after->isChecked());

    // A click chooses the other one, and the keyboard stays on it.
    QTest::mouseClick(w.before, Qt::LeftButton, {}, QPoint(6, w.before->height() / 2));
    QTest::qWait(20);
    QVERIFY(w.before->isChecked());
    QCOMPARE(QApplication::focusWidget(), w.before);
}

QTEST_MAIN(TestChosenChoiceFocus)
#include "tst_chosen_choice_focus.moc"
