#include "common/colour_contrast.h"

#include <QTest>

using namespace quendel;

Q_DECLARE_METATYPE(quendel::Rgb)

class TestColourContrast : public QObject {
    Q_OBJECT
private slots:
    void contrastRatio_data();
    void contrastRatio();
    void highlightStandsOutOnEveryBackground();
    void highlightSuitsTheBackground_data();
    void highlightSuitsTheBackground();
};

void TestColourContrast::contrastRatio_data() {
    QTest::addColumn<Rgb>("first");
    QTest::addColumn<Rgb>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << Rgb{0, 0, 0} << Rgb{255, 255, 255} << 21.0;
    QTest::newRow("white on black") << Rgb{255, 255, 255} << Rgb{0, 0, 0} << 21.0;
    QTest::newRow("the same colour") << Rgb{0x1c, 0x5e, 0xa8} << Rgb{0x1c, 0x5e, 0xa8} << 1.0;
    // The grey a text needs on white to reach the text threshold, just under it.
    QTest::newRow("grey 119 on white") << Rgb{0x77, 0x77, 0x77} << Rgb{255, 255, 255} << 4.48;
    // A highlight of grey 224 among entries of grey 239: hardly to be told apart.
    QTest::newRow("grey 224 on grey 239") << Rgb{224, 224, 224} << Rgb{239, 239, 239} << 1.15;
    // Green weighs most and blue least: pure green on black stands out far more than pure blue.
    QTest::newRow("green on black") << Rgb{0, 255, 0} << Rgb{0, 0, 0} << 15.3;
    QTest::newRow("blue on black") << Rgb{0, 0, 255} << Rgb{0, 0, 0} << 2.44;
    // Below the sRGB knee a channel is linear.
    QTest::newRow("grey 10 on black") << Rgb{10, 10, 10} << Rgb{0, 0, 0} << 1.06;
}

void TestColourContrast::contrastRatio() {
    QFETCH(Rgb, first);
    QFETCH(Rgb, second);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(quendel::contrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(quendel::contrastRatio(first, second))));
}

// Every background a list may have, greys and colours alike: the fill stands out from it and the
// text reads on the fill.
void TestColourContrast::highlightStandsOutOnEveryBackground() {
    const auto check = [](Rgb background) {
        const EntryHighlight highlight = entryHighlightOn(background);
        const double fill = quendel::contrastRatio(highlight.fill, background);
        const double text = quendel::contrastRatio(highlight.text, highlight.fill);
        if (fill < leastMarkContrast || text < leastTextContrast) {
            QFAIL(qPrintable(QStringLiteral("background %1,%2,%3: fill %4:1, text %5:1")
                                 .arg(background.r)
                                 .arg(background.g)
                                 .arg(background.b)
                                 .arg(fill)
                                 .arg(text)));
        }
    };
    for (int grey = 0; grey < 256; ++grey) {
        check({grey, grey, grey});
    }
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 15) {
                check({r, g, b});
                if (QTest::currentTestFailed()) {
                    return;
                }
            }
        }
    }
}

void TestColourContrast::highlightSuitsTheBackground_data() {
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<Rgb>("fill");
    QTest::addColumn<Rgb>("text");
    const Rgb blue{0x1c, 0x5e, 0xa8};
    const Rgb paleBlue{0x9f, 0xd8, 0xff};
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    const Rgb nearBlack{0x10, 0x14, 0x18};
    QTest::newRow("white list") << white << blue << white;
    QTest::newRow("grey 224 list") << Rgb{224, 224, 224} << blue << white;
    QTest::newRow("yellow list") << Rgb{0xff, 0xff, 0x80} << blue << white;
    QTest::newRow("dark list") << Rgb{0x10, 0x18, 0x20} << paleBlue << nearBlack;
    QTest::newRow("black list") << black << paleBlue << nearBlack;
    // Too dark for the blue, too light for the pale blue.
    QTest::newRow("middle grey") << Rgb{0x80, 0x80, 0x80} << black << white;
    QTest::newRow("light blue list") << Rgb{0x70, 0xa0, 0xe0} << black << white;
}

void TestColourContrast::highlightSuitsTheBackground() {
    QFETCH(Rgb, background);
    QFETCH(Rgb, fill);
    QFETCH(Rgb, text);
    QCOMPARE(entryHighlightOn(background), (EntryHighlight{fill, text}));
}

QTEST_APPLESS_MAIN(TestColourContrast)
#include "tst_colour_contrast.moc"
