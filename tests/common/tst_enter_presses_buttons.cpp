#include "common/ui/enter_presses_buttons.h"
#include "common/ui/picture_button.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace quendel;

namespace {

// A window of `kind` with a push button, a picture button and a third button that, in a dialog, is
// the dialog's default one.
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
        fallback = new QPushButton(QStringLiteral("ESCI"), window.get());
        layout->addWidget(push);
        layout->addWidget(picture);
        layout->addWidget(fallback);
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
// default one); on a disabled button it presses nothing.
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

    w.push->setEnabled(false);
    QTest::keyClick(w.push, key, keypad);
    QCOMPARE(pushClicks.count(), 1);
    QCOMPARE(fallbackClicks.count(), 0);
}

QTEST_MAIN(TestEnterPressesButtons)
#include "tst_enter_presses_buttons.moc"
