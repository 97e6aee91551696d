#include "common/ui/greyed_control.h"
#include "common/ui/picture_button.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/text_box_guard.h"
#include "common/own_texts.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

using namespace quendel;

class TestPictureButton : public QObject {
    Q_OBJECT
private slots:
    void buttonsAreReachedByTabAndPressedBySpaceOrEnter();
    void aGreyedButtonIsDimmedAndPassedByUntilItComesBack();
    void aCaptionActsAsItsPicture();
    void aClickGivesTheKeyboardToWhatWasClicked();
    void aCaptionThatNamesABoxGivesItTheKeyboard();
    void aCharacterTypedOnAControlThatTakesNoTypingIsTold();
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

// The words under a picture act as the picture: a click on them presses it, the pointer over them is
// over it; a disabled picture's caption presses nothing.
void TestPictureButton::aCaptionActsAsItsPicture() {
    QWidget window;
    auto* picture = new PictureButton(&window);
    picture->setGeometry(10, 10, 40, 40);
    auto* caption = new QLabel(QStringLiteral("Esci"), &window);
    caption->setGeometry(0, 52, 60, 20);
    picture->addCaption(*caption);
    int presses = 0;
    int pointerMoves = 0;
    int pointerLeaves = 0;
    connect(picture, &PictureButton::clicked, &window, [&presses] { ++presses; });
    connect(picture, &PictureButton::pointerMoved, &window, [&pointerMoves] { ++pointerMoves; });
    connect(picture, &PictureButton::pointerLeft, &window, [&pointerLeaves] { ++pointerLeaves; });
    window.resize(80, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
    QCOMPARE(presses, 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(caption, &leave);
    QCOMPARE(pointerLeaves, 1);
    QTest::mouseMove(caption, caption->rect().center());
    QVERIFY(pointerMoves > 0);
    // A press on the caption and a release off it is no click, as on the picture.
    QTest::mousePress(caption, Qt::LeftButton, {}, caption->rect().center());
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(presses, 1);

    picture->setEnabled(false);
    QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
    QCOMPARE(presses, 1);
}

// A click on a picture that acts, or on its caption, gives it the keyboard as the toolkit's buttons
// take it, so that the keys typed next never change the box the person has left: a character typed
// there is told at the picture; a picture that only shows leaves the keyboard where it was.
void TestPictureButton::aClickGivesTheKeyboardToWhatWasClicked() {
    const TextBoxGuard guard;
    QWidget window;
    auto* box = new QLineEdit(QStringLiteral("2"), &window);
    box->setGeometry(0, 0, 60, 24);
    auto* picture = new PictureButton(&window);
    picture->setGeometry(10, 30, 40, 40);
    auto* caption = new QLabel(QStringLiteral("<--- MIN"), &window);
    caption->setGeometry(60, 30, 80, 20);
    picture->addCaption(*caption);
    auto* shown = new PictureButton(&window);
    shown->setGeometry(10, 80, 40, 40);
    connect(picture, &PictureButton::clicked, &window, [] {});
    window.resize(160, 130);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    struct Click {
        QWidget* where;
        QWidget* keyboardAfter;
    };
    for (const Click& click : {Click{picture, picture}, Click{caption, picture}, Click{shown, box}}) {
        box->setFocus();
        box->end(false);
        QTest::mouseClick(click.where, Qt::LeftButton, {}, click.where->rect().center());
        QCOMPARE(QApplication::focusWidget(), click.keyboardAfter);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        if (click.keyboardAfter == box) {
            QCOMPARE(box->text(), QStringLiteral("25"));
            box->setText(QStringLiteral("2"));
        } else {
            QCOMPARE(box->text(), QStringLiteral("2"));
            QVERIFY(tipShownAt(*picture).contains(QStringLiteral("non si scrive")));
        }
    }
}

// A caption that names a box hands a click to it: the keyboard goes into the box named, also when
// the caption is drawn as a box, and a box that has it already keeps what is being typed.
void TestPictureButton::aCaptionThatNamesABoxGivesItTheKeyboard() {
    const TextBoxGuard guard;
    QWidget window;
    auto* minutes = new QLineEdit(QStringLiteral("2"), &window);
    minutes->setGeometry(0, 0, 60, 24);
    auto* caption = new QLabel(QStringLiteral("Tempo prima dello spegnimento"), &window);
    caption->setGeometry(0, 30, 200, 24);
    caption->setAutoFillBackground(true);
    auto* hours = new QLineEdit(QStringLiteral("1"), &window);
    hours->setGeometry(0, 60, 60, 24);
    captionNames(*caption, *hours);
    window.resize(220, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    minutes->setFocus();

    QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
    QCOMPARE(QApplication::focusWidget(), hours);
    QTest::keyClicks(hours, QStringLiteral("5"));
    QCOMPARE(minutes->text(), QStringLiteral("2"));
    QVERIFY(hours->text().endsWith(QLatin1Char('5')));
    QVERIFY(tipShownAt(*caption).isEmpty());

    // Clicked again while its box has the keyboard, the caption leaves the box's caret where it is:
    // a value typed in pieces goes on.
    QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
    QTest::keyClicks(hours, QStringLiteral("7"));
    QVERIFY(hours->text().endsWith(QStringLiteral("57")));
}

namespace {

// A panel that takes the digits typed on any control in it.
class DigitsPanel final : public QWidget {
public:
    using QWidget::QWidget;
    QString digits;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->text().size() == 1 && event->text().at(0).isDigit()) {
            digits += event->text();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

} // namespace

// A button of the toolkit takes the keyboard from a click; a character typed on it that neither it
// nor a control around it takes is told at the button, and the box left before stays as it was. One
// the button's panel takes is not told. A character typed into a report read only, or on a slider, is
// told there.
void TestPictureButton::aCharacterTypedOnAControlThatTakesNoTypingIsTold() {
    const TextBoxGuard guard;
    QWidget window;
    auto* box = new QLineEdit(QStringLiteral("2"), &window);
    box->setGeometry(0, 0, 60, 24);
    auto* push = new QPushButton(QStringLiteral("STOP"), &window);
    push->setGeometry(0, 30, 80, 24);
    auto* tick = new QCheckBox(QStringLiteral("FILTRA"), &window);
    tick->setGeometry(0, 60, 80, 24);
    auto* choice = new QRadioButton(QStringLiteral("RIDUCI"), &window);
    choice->setGeometry(0, 90, 80, 24);
    auto* panel = new DigitsPanel(&window);
    panel->setGeometry(100, 0, 100, 40);
    auto* inPanel = new QPushButton(QStringLiteral("OK"), panel);
    inPanel->setGeometry(0, 0, 80, 24);
    window.resize(220, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{push, tick, choice}) {
        box->setFocus();
        box->end(false);
        test::click(button);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClicks(button, QStringLiteral("5a"));
        QCOMPARE(box->text(), QStringLiteral("2"));
        QCOMPARE(tipShownAt(*button), ownText(OwnText::PressedNotTyped, Language::Italian));
    }
    test::click(inPanel);
    QTest::keyClicks(inPanel, QStringLiteral("7"));
    QCOMPARE(panel->digits, QStringLiteral("7"));
    QVERIFY(tipShownAt(*inPanel).isEmpty());

    auto* report = new QPlainTextEdit(QStringLiteral("Modulo 010211 reset OK"), &window);
    report->setGeometry(100, 50, 100, 70);
    report->setReadOnly(true);
    report->show();
    test::click(report);
    QCOMPARE(QApplication::focusWidget(), report);
    QTest::keyClicks(report, QStringLiteral("x"));
    QCOMPARE(report->toPlainText(), QStringLiteral("Modulo 010211 reset OK"));
    QCOMPARE(tipShownAt(*report), ownText(OwnText::ShownValueOnly, Language::Italian));

    auto* slider = new QSlider(Qt::Horizontal, &window);
    slider->setGeometry(100, 125, 100, 20);
    slider->show();
    test::click(slider);
    QCOMPARE(QApplication::focusWidget(), slider);
    const int value = slider->value();
    QTest::keyClicks(slider, QStringLiteral("9"));
    QCOMPARE(slider->value(), value);
    QCOMPARE(tipShownAt(*slider), ownText(OwnText::NotTypedHere, Language::Italian));
}

QTEST_MAIN(TestPictureButton)
#include "tst_picture_button.moc"
