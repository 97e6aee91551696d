#include "common/ui/greyed_control.h"
#include "common/ui/picture_button.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QTest>

using namespace quendel;

class TestPictureButton : public QObject {
    Q_OBJECT
private slots:
    void buttonsAreReachedByTabAndPressedBySpaceOrEnter();
    void aGreyedButtonIsDimmedAndPassedByUntilItComesBack();
};

// Only pictures that act as buttons take the focus; Space and Enter press the focused one, never a
// disabled one.
void TestPictureButton::buttonsAreReachedByTabAndPressedBySpaceOrEnter() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* background = new PictureButton(&window);
    auto* first = new PictureButton(&window);
    auto* second = new PictureButton(&window);
    int firstPresses = 0;
    int secondPresses = 0;
    connect(background, &PictureButton::pointerMoved, &window, [] {});
    connect(first, &PictureButton::clicked, &window, [&firstPresses] { ++firstPresses; });
    connect(second, &PictureButton::clicked, &window, [&secondPresses] { ++secondPresses; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Space);
    QTest::keyClick(first, Qt::Key_Return);
    QTest::keyClick(first, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(firstPresses, 3);

    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(secondPresses, 0);
    QTest::keyClick(second, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);

    first->setEnabled(false);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Return);
    QCOMPARE(secondPresses, 1);
    QCOMPARE(firstPresses, 3);
}

// A greyed picture button looks dimmed, Tab passes it by and a click presses nothing; brought back,
// it looks as before and takes the keyboard and clicks again.
void TestPictureButton::aGreyedButtonIsDimmedAndPassedByUntilItComesBack() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* button = newTextButton(&window, QStringLiteral("Image1_2"), QStringLiteral("ELIMINA MODULO"),
                                 QRect(0, 40, 160, 36), 10);
    int presses = 0;
    connect(button, &PictureButton::clicked, &window, [&presses] { ++presses; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    setGreyed(*button, true);
    QVERIFY(qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect()));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(presses, 0);

    setGreyed(*button, false);
    QCOMPARE(button->graphicsEffect(), nullptr);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(presses, 2);
}

QTEST_MAIN(TestPictureButton)
#include "tst_picture_button.moc"
