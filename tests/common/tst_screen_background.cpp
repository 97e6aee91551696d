// The background of the project screens drawn at the sizes the windows take, at design size and
// maximised on the screens installers use.
#include "common/ui/screen_background.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace quendel;

class TestScreenBackground : public QObject {
    Q_OBJECT
private slots:
    void modulesOnTheBusAreWhole_data();
    void modulesOnTheBusAreWhole();
};

void TestScreenBackground::modulesOnTheBusAreWhole_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(1023, 600);
    QTest::newRow("1920x1080 maximised") << QSize(1920, 1061);
    QTest::newRow("1366x768 maximised") << QSize(1366, 749);
    QTest::newRow("1280x1024 maximised") << QSize(1280, 1005);
}

// Along the right edge, the band where the modules hang from the bus shows only the field: no module
// is cut in two by the edge of the window.
void TestScreenBackground::modulesOnTheBusAreWhole() {
    QFETCH(QSize, size);
    const QImage picture = screenBackground(size).toImage();
    const double unit = size.height() / 600.0;
    const int x = size.width() - 1;
    // The field just above the modules, beside which any module's outline stands out.
    const QColor field = picture.pixelColor(x, int(size.height() - 96 * unit));
    for (int y = int(size.height() - 90 * unit); y < int(size.height() - 52 * unit); ++y) {
        const QColor shown = picture.pixelColor(x, y);
        const int difference =
            std::max({std::abs(shown.red() - field.red()), std::abs(shown.green() - field.green()),
                      std::abs(shown.blue() - field.blue())});
        QVERIFY2(difference < 24,
                 qPrintable(QStringLiteral("a module is cut by the right edge at height %1").arg(y)));
    }
}

QTEST_MAIN(TestScreenBackground)
#include "tst_screen_background.moc"
