#include "common/ui/enter_presses_buttons.h"
#include "common/ui/picture_button.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace quendel;

namespace {

// A window of `kind` with a push button, a picture button, a tick box, two choices (the first chosen)
// and a last button that, in a dialog, is the dialog's default one.
struct Window {
    explicit Window(const QString& kind) {
        if (kind == u"window") {
            window = std::make_unique<QWidget>();
        } else {
            window = std::make_unique<QDialog>();
        }
        auto* layout = new QVBoxLayout(window.get());
        push = new QPushButton(QStringLiteral("STAMPA"), window.get());
        picture = newTextButton(window.get(), QStringLiteral("picture"), QStringLiteral("CHIUDE"), QRect(), 10);
        tick = new QCheckBox(QStringLiteral("Ricaricabile"), window.get());
        chosen = new QRadioButton(QStringLiteral("RELE"), window.get());
        choice = new QRadioButton(QStringLiteral("SPIA"), window.get());
        chosen->setChecked(true);
        fallback = new QPushButton(QStringLiteral("ESCI"), window.get());
        for (QWidget* control : std::initializer_list<QWidget*>{push, picture, tick, chosen, choice, fallback}) {
            layout->addWidget(control);
        }
        if (kind == u"dialog, no default") {
            push->setAutoDefault(false);
            fallback->setAutoDefault(false);
        } else if (kind == u"dialog with a default") {
            push->setAutoDefault(false);
            fallback->setDefault(true);
        }
        QObject::connect(picture, &PictureButton::clicked, [this] { ++pictureClicks; });
        window->show();
    }

    std::unique_ptr<QWidget> window;
    QPushButton* push;
    PictureButton* picture;
    QCheckBox* tick;
    QRadioButton* chosen;
    QRadioButton* choice;
    QPushButton* fallback;
    int pictureClicks = 0;
};

} // namespace

class TestEnterPressesButtons : public QObject {
    Q_OBJECT
private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

void TestEnterPressesButtons::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Qt::Key>("key");
    for (const char* kind : {"window", "dialog, no default", "dialog with a default"}) {
        QTest::addRow("%s, Return", kind) << QString::fromLatin1(kind) << Qt::Key_Return;
        QTest::addRow("%s, keypad Enter", kind) << QString::fromLatin1(kind) << Qt::Key_Enter;
    }
}

// In any window, Enter presses the button the keyboard is on, once, and no other (not the dialog's
// default one): a push button is pressed, a tick box ticked and cleared, a choice chosen. On a disabled
// button it presses nothing.
void TestEnterPressesButtons::enterPressesTheFocusedButton() {
    QFETCH(QString, kind);
    QFETCH(Qt::Key, key);
    const EnterPressesButtons enterPresses;
    Window w(kind);
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QSignalSpy pushClicks(w.push, &QPushButton::clicked);
    QSignalSpy fallbackClicks(w.fallback, &QPushButton::clicked);

    w.push->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.push, key, keypad);
    QCOMPARE(pushClicks.count(), 1);

    w.picture->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.picture, key, keypad);
    QCOMPARE(w.pictureClicks, 1);

    w.tick->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.tick, key, keypad);
    QVERIFY(w.tick->isChecked());
    QTest::keyClick(w.tick, key, keypad);
    QVERIFY(!w.tick->isChecked());

    w.choice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.choice, key, keypad);
    QVERIFY(w.choice->isChecked());
    QVERIFY(!w.chosen->isChecked());
    QTest::keyClick(w.choice, key, keypad);
    QVERIFY(w.choice->isChecked());

    w.push->setEnabled(false);
    QTest::keyClick(w.push, key, keypad);
    QCOMPARE(pushClicks.count(), 1);
    QCOMPARE(fallbackClicks.count(), 0);
}

QTEST_MAIN(TestEnterPressesButtons)
#include "tst_enter_presses_buttons.moc"
