// Windows open in the middle of the screen, never cut off at its edge, and a window that replaces
// another takes its place.
#include "common/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace quendel;

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void keepsWhole_data();
    void keepsWhole();
    void places_data();
    void places();
    void aReplacingWindowTakesThePlaceOfTheOneBefore();
    void aWindowShownAgainComesBackWhereItWas();
    void aWindowThatFilledTheScreenComesBackWhereItFirstStood();
    void aDialogOpensOverTheWindowItCovers();
};

void TestWindowPlacement::keepsWhole_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("place");
    // The work area of a screen whose panel takes its top 30 pixels.
    QTest::newRow("fits: its own place") << QRect(100, 80, 900, 620) << QPoint(100, 80);
    QTest::newRow("fits exactly in a corner") << QRect(466, 148, 900, 620) << QPoint(466, 148);
    QTest::newRow("too far right: back to the right edge") << QRect(700, 80, 900, 620) << QPoint(466, 80);
    QTest::newRow("too far down: back to the bottom edge") << QRect(100, 400, 900, 620) << QPoint(100, 148);
    QTest::newRow("too far right and down") << QRect(1200, 700, 900, 620) << QPoint(466, 148);
    QTest::newRow("above the work area: below the panel") << QRect(100, 0, 900, 620) << QPoint(100, 30);
    QTest::newRow("larger than the screen: top-left in it") << QRect(300, 200, 1600, 900) << QPoint(0, 30);
}

void TestWindowPlacement::keepsWhole() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, place);
    QCOMPARE(placeInside(frame, QRect(0, 30, 1366, 738)), place);
}

void TestWindowPlacement::places_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1280, 800);
    QTest::newRow("first window, middle of the screen") << QSize(1024, 600) << screen << QPoint(128, 100);
    QTest::newRow("same size as the one before: its place") << QSize(400, 300) << QRect(50, 60, 400, 300)
                                                            << QPoint(50, 60);
    QTest::newRow("smaller: centred on the one before") << QSize(200, 100) << QRect(50, 60, 400, 300)
                                                        << QPoint(150, 160);
    QTest::newRow("would cross the right and bottom edges") << QSize(600, 400) << QRect(1000, 700, 200, 100)
                                                            << QPoint(680, 400);
    QTest::newRow("would cross the left and top edges") << QSize(600, 400) << QRect(-100, -50, 100, 100)
                                                        << QPoint(0, 0);
    QTest::newRow("larger than the screen: top-left in it") << QSize(1600, 900) << screen << QPoint(0, 0);
}

void TestWindowPlacement::places() {
    QFETCH(QSize, size);
    QFETCH(QRect, anchor);
    QFETCH(QPoint, place);
    QCOMPARE(centredPlace(size, anchor, QRect(0, 0, 1280, 800)), place);
}

void TestWindowPlacement::aReplacingWindowTakesThePlaceOfTheOneBefore() {
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    WindowPlacement placement;
    QWidget first;
    first.resize(300, 200);
    placement.show(first);
    // Centred up to the window frame, which only exists once the window is shown.
    QVERIFY((first.frameGeometry().center() - workArea.center()).manhattanLength() <= 8);

    // The user moves it and it hands over: the next window comes where it now stands.
    first.move(first.pos() + QPoint(-40, 25));
    const QRect moved = first.frameGeometry();
    first.hide();
    QWidget second;
    second.resize(300, 200);
    placement.show(second);
    QCOMPARE(second.frameGeometry(), moved);

    // A window already on screen stays where it is.
    second.move(second.pos() + QPoint(10, 10));
    const QPoint kept = second.pos();
    placement.show(second);
    QCOMPARE(second.pos(), kept);
}

void TestWindowPlacement::aWindowShownAgainComesBackWhereItWas() {
    WindowPlacement placement;
    auto start = std::make_unique<QWidget>();
    start->setObjectName(QStringLiteral("Start"));
    start->resize(400, 300);
    placement.show(*start);
    start->move(start->pos() + QPoint(37, -21));
    const QPoint where = start->pos();

    // A larger window takes over, the user moves it, and the first window, loaded anew, comes back.
    QWidget project;
    project.setObjectName(QStringLiteral("Project"));
    project.resize(500, 350);
    placement.show(project);
    start.reset();
    project.move(project.pos() + QPoint(15, 40));
    auto again = std::make_unique<QWidget>();
    again->setObjectName(QStringLiteral("Start"));
    again->resize(400, 300);
    placement.show(*again);
    QCOMPARE(again->pos(), where);
}

// Full screen is chosen in the start window before any other window takes over: loaded anew, it still
// stands where it first stood, not over the window that filled the screen.
void TestWindowPlacement::aWindowThatFilledTheScreenComesBackWhereItFirstStood() {
    WindowPlacement placement;
    auto start = std::make_unique<QWidget>();
    start->setObjectName(QStringLiteral("Start"));
    start->resize(400, 300);
    placement.show(*start);
    const QPoint where = start->pos();
    start->showMaximized();

    QWidget project;
    project.setObjectName(QStringLiteral("Project"));
    project.resize(500, 350);
    placement.show(project);
    start.reset();
    project.move(project.pos() + QPoint(15, 40));
    auto again = std::make_unique<QWidget>();
    again->setObjectName(QStringLiteral("Start"));
    again->resize(400, 300);
    placement.show(*again);
    QCOMPARE(again->pos(), where);
}

void TestWindowPlacement::aDialogOpensOverTheWindowItCovers() {
    QWidget covered;
    covered.resize(500, 350);
    covered.move(120, 90);
    QWidget dialog;
    dialog.resize(500, 350);
    const QPoint unplaced = dialog.pos();

    // A window not on screen gives no place to open over.
    placeOver(dialog, covered);
    QCOMPARE(dialog.pos(), unplaced);

    covered.show();
    QVERIFY(QTest::qWaitForWindowExposed(&covered));
    placeOver(dialog, covered);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.frameGeometry(), covered.frameGeometry());
    dialog.hide();

    // A smaller one stands in its middle, once the window has been moved as well.
    covered.move(covered.pos() + QPoint(30, -20));
    dialog.resize(300, 150);
    placeOver(dialog, covered);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.frameGeometry().center(), covered.frameGeometry().center());
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
