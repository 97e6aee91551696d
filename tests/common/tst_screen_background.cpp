// The background of the project screens drawn at the sizes the windows take, at design size and
// maximised on the screens installers use.
#include "common/ui/screen_background.h"
#include "common/ui/viewing_only.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace quendel;

class TestScreenBackground : public QObject {
    Q_OBJECT
private slots:
    void modulesOnTheBusAreWhole_data();
    void modulesOnTheBusAreWhole();
    void theBusStaysBesideTheControlsAboveAViewingOnlyNotice();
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

// A window opened for viewing only grows by the notice's strip at its foot: the bus is drawn where
// it was, along the foot of the controls, not stretched over the strip.
void TestScreenBackground::theBusStaysBesideTheControlsAboveAViewingOnlyNotice() {
    QWidget window;
    window.resize(1023, 600);
    auto* background = new QLabel(&window);
    coverWithScreenBackground(*background, window);
    const QImage designed = background->pixmap().toImage();

    showForViewingOnly(window, QStringLiteral("Il progetto è aperto in sola lettura."), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.height() > 600);
    coverWithScreenBackground(*background, window);
    QCOMPARE(background->geometry(), QRect(0, 0, 1023, 600));
    QCOMPARE(background->pixmap().toImage(), designed);
}

QTEST_MAIN(TestScreenBackground)
#include "tst_screen_background.moc"
