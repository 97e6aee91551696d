#include "common/number_field.h"
#include "common/ui/number_box.h"
#include "support/scripted_dialog_service.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace quendel;

namespace {

// A window with two value boxes (so that a click brings the focus from one to the other), each
// holding "10".
struct ValueBoxes {
    explicit ValueBoxes(const NumberField& field) {
        auto* column = new QVBoxLayout(&window);
        for (QLineEdit* box : {&first, &second}) {
            box->setParent(&window);
            box->setAlignment(Qt::AlignCenter);
            box->setText(QStringLiteral("10"));
            installNumberBox(*box, field, dialogs, Language::Italian);
            column->addWidget(box);
        }
        window.show();
        window.activateWindow();
        first.setFocus();
    }
    bool shown() { return QTest::qWaitForWindowActive(&window); }
    // A click in the middle of the box, where a centred value's middle digit is.
    void clickInto(QLineEdit& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center()); }

    test::ScriptedDialogService dialogs;
    QWidget window;
    QLineEdit first;
    QLineEdit second;
};

} // namespace

class TestNumberBox : public QObject {
    Q_OBJECT
private slots:
    void fieldAcceptsItsValuesOnly_data();
    void fieldAcceptsItsValuesOnly();
    void aClickSelectsTheValueAndTypingReplacesIt();
    void anOutOfRangeValueIsRefusedWithItsRange_data();
    void anOutOfRangeValueIsRefusedWithItsRange();
    void theWindowsOwnTextIsTakenAsItIs();
};

void TestNumberBox::fieldAcceptsItsValuesOnly_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << 255 << 3 << "" << true;
    QTest::newRow("maximum") << 255 << 3 << "255" << true;
    QTest::newRow("above") << 255 << 3 << "256" << false;
    QTest::newRow("leading zeros") << 255 << 3 << "007" << true;
    QTest::newRow("a digit too many") << 255 << 3 << "0010" << false;
    QTest::newRow("two-digit field") << 20 << 2 << "21" << false;
    QTest::newRow("letter") << 255 << 3 << "1a" << false;
    QTest::newRow("sign") << 255 << 3 << "-1" << false;
    QTest::newRow("digit of another script") << 255 << 3 << QString(QChar(0x0663)) << false;
}

void TestNumberBox::fieldAcceptsItsValuesOnly() {
    QFETCH(int, maximum);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE((NumberField{maximum, digits}.accepts(text)), accepted);
}

// A click brings the caret into the box and selects the value: what is typed replaces it, and no
// digit goes in beyond the three the value is stored with. A click into the box that already has the
// caret places it, so that one digit can be corrected.
void TestNumberBox::aClickSelectsTheValueAndTypingReplacesIt() {
    ValueBoxes boxes(NumberField{255, 3});
    QVERIFY(boxes.shown());
    boxes.clickInto(boxes.second);
    QVERIFY(boxes.second.hasFocus());
    QCOMPARE(boxes.second.selectedText(), QStringLiteral("10"));
    QTest::keyClicks(&boxes.second, QStringLiteral("25"));
    QCOMPARE(boxes.second.text(), QStringLiteral("25"));
    QTest::keyClicks(&boxes.second, QStringLiteral("12"));
    QCOMPARE(boxes.second.text(), QStringLiteral("251"));

    boxes.clickInto(boxes.second);
    QVERIFY(!boxes.second.hasSelectedText());
    QTest::keyClick(&boxes.second, Qt::Key_Backspace);
    QCOMPARE(boxes.second.text().size(), 2);

    // Tab selects the value too.
    QTest::keyClick(&boxes.second, Qt::Key_Backtab);
    QVERIFY(boxes.first.hasFocus());
    QTest::keyClicks(&boxes.first, QStringLiteral("7"));
    QCOMPARE(boxes.first.text(), QStringLiteral("7"));
    QVERIFY(boxes.dialogs.shown().isEmpty());
}

// Typed or pasted, a value above the field's maximum is refused: the box keeps what it held and the
// user is told the range, once.
void TestNumberBox::anOutOfRangeValueIsRefusedWithItsRange_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("byte, typed") << 255 << 3 << "256" << "" << "25";
    QTest::newRow("byte, pasted") << 255 << 3 << "" << "300" << "10";
    QTest::newRow("event value") << 251 << 3 << "252" << "" << "25";
    QTest::newRow("persistence") << 20 << 2 << "21" << "" << "2";
}

void TestNumberBox::anOutOfRangeValueIsRefusedWithItsRange() {
    QFETCH(int, maximum);
    QFETCH(int, digits);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    ValueBoxes boxes(NumberField{maximum, digits});
    QVERIFY(boxes.shown());
    boxes.clickInto(boxes.second);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&boxes.second, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClicks(&boxes.second, typed);
    QCOMPARE(boxes.second.text(), kept);
    QTRY_COMPARE(boxes.dialogs.shownTexts().size(), 1);
    QCOMPARE(boxes.dialogs.shownTexts().first(), QStringLiteral("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 0 A %1").arg(maximum));
    QVERIFY(boxes.second.hasFocus());
}

// What the window puts into a box is shown as it is, even a value the user could not type, and
// draws no message.
void TestNumberBox::theWindowsOwnTextIsTakenAsItIs() {
    ValueBoxes boxes(NumberField{100, 3});
    QVERIFY(boxes.shown());
    boxes.second.setText(QStringLiteral("150"));
    QCOMPARE(boxes.second.text(), QStringLiteral("150"));
    QTest::keyClick(&boxes.second, Qt::Key_Return);
    QTest::qWait(20);
    QVERIFY(boxes.dialogs.shown().isEmpty());
}

QTEST_MAIN(TestNumberBox)
#include "tst_number_box.moc"
