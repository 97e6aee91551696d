#include "common/scaling.h"
#include "common/ui/scale_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace quendel;

class TestScaling : public QObject {
    Q_OBJECT
private slots:
    void unchangedFactorsMakeFontSizesWhole();
    void factorsScaleHorizontalAndVerticalApart();
    void scaleFormMovesHandPlacedControlsAndKeepsComboHeight();
    void scaleFormLeavesLayoutToItsLayout();
};

void TestScaling::unchangedFactorsMakeFontSizesWhole() {
    const ControlGeometry scaled = scaleControl({1000, 500, 2001, 315, 8.25}, 100, 100);
    QCOMPARE(scaled.left, 1000);
    QCOMPARE(scaled.top, 500);
    QCOMPARE(scaled.width, 2001);
    QCOMPARE(scaled.height, 315);
    QCOMPARE(scaled.fontSize, 8.0);
}

void TestScaling::factorsScaleHorizontalAndVerticalApart() {
    const ControlGeometry scaled = scaleControl({1000, 500, 2001, 315, 8.25}, 125, 110);
    QCOMPARE(scaled.left, 1250);
    QCOMPARE(scaled.top, 550);
    QCOMPARE(scaled.width, 2501);
    QCOMPARE(scaled.height, 346);
    QCOMPARE(scaled.fontSize, 10.0);
}

void TestScaling::scaleFormMovesHandPlacedControlsAndKeepsComboHeight() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    box->setGeometry(100, 50, 200, 21);
    QFont font = box->font();
    font.setPointSizeF(8.25);
    box->setFont(font);
    auto* combo = new QComboBox(&window);
    combo->setGeometry(10, 100, 100, 22);
    auto* timer = new QTimer(&window); // no place, no font: passed over
    Q_UNUSED(timer)

    SCALA_FORM(window, 150, 200);

    QCOMPARE(box->geometry(), QRect(150, 100, 300, 42));
    QCOMPARE(box->font().pointSizeF(), 12.0);
    QCOMPARE(combo->geometry(), QRect(15, 200, 150, 22));
}

void TestScaling::scaleFormLeavesLayoutToItsLayout() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit;
    layout->addWidget(box);
    QFont font = box->font();
    font.setPointSize(10);
    box->setFont(font);
    window.resize(300, 100);
    window.show();
    const QRect before = box->geometry();

    SCALA_FORM(window, 200, 200);

    QCOMPARE(box->geometry(), before);
    QCOMPARE(box->font().pointSizeF(), 20.0);
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
