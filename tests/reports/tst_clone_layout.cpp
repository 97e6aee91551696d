/*
 * Checks the clone window's geometry without widgets: the row offset CloneScrolling gives for a
 * scroll value, where rowTop and columnHeight place rows for a given unit, when the scroll bar
 * shows, and where stackMenu puts the visible menu entries.
 */
#include "reports/clone_layout.h"

#include <QTest>

using namespace quendel;

class TestCloneLayout : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowTheScrollInWholeSteps_data();
    void rowsFollowTheScrollInWholeSteps();
    void columnsGrowUpToTheTwelfthRow();
    void menuStacksTheVisibleEntries();
};

// Each row feeds its values in order to one CloneScrolling, and follow must return the matching
// position each time.
void TestCloneLayout::rowsFollowTheScrollInWholeSteps_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("positions");
    // Starting from 500, a value of 300 still gives 500; in the next row, 800 from 1500 gives
    // 1000.
    QTest::newRow("up one step, dead band, back") << QList<int>{700, 300, 0} << QList<int>{500, 500, 0};
    QTest::newRow("three steps, one down, two down") << QList<int>{1700, 800, 0} << QList<int>{1500, 1000, 0};
    QTest::newRow("to the end of the range") << QList<int>{10000} << QList<int>{10000};
}

void TestCloneLayout::rowsFollowTheScrollInWholeSteps() {
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, positions);
    CloneScrolling scrolling;
    QList<int> seen;
    for (int value : values) {
        seen.append(scrolling.follow(value));
    }
    QCOMPARE(seen, positions);
    // One step up hides row 0 (Top 300) and keeps row 1 (Top 800).
    CloneScrolling once;
    // At unit 100, rows stand 500 apart starting at 300, so an offset of 500 puts row 0 at -200
    // and row 1 at 300.
    const int offset = once.follow(700);
    QVERIFY(!CloneScrolling::rowShown(clone_layout::rowTop(0, 100) - offset));
    QVERIFY(CloneScrolling::rowShown(clone_layout::rowTop(1, 100) - offset));
}

void TestCloneLayout::columnsGrowUpToTheTwelfthRow() {
    // The height is 300 plus 500 per row and stops growing at twelve rows.
    QCOMPARE(clone_layout::columnHeight(1, 100), 800);
    QCOMPARE(clone_layout::columnHeight(11, 100), 5800);
    QCOMPARE(clone_layout::columnHeight(12, 100), 6300);
    QCOMPARE(clone_layout::columnHeight(30, 100), 6300);
    QVERIFY(!clone_layout::scrollBarShown(11));
    QVERIFY(clone_layout::scrollBarShown(12));
    // The thirtieth row, at 14800, fits in the frames once scrolled to the end.
    QVERIFY(clone_layout::rowTop(29, 100) - 10000 < clone_layout::columnHeight(30, 100));
    // Every measure scales with the unit: at 150, rows stand 750 apart starting at 450, so row 2
    // is at 1950.
    QCOMPARE(clone_layout::rowTop(2, 150), 1950);
}

void TestCloneLayout::menuStacksTheVisibleEntries() {
    std::array<bool, 9> visible{};
    visible[1] = visible[8] = true;
    // At unit 100, visible entries start at 120 and stand 600 apart, and hidden entries between
    // them take no room; captions sit 210 lower.
    auto places = clone_layout::stackMenu(visible, 100);
    QCOMPARE(places[1]->entryTop, 120);
    QCOMPARE(places[1]->captionTop, 330);
    QCOMPARE(places[8]->entryTop, 720);
    QVERIFY(!places[2]);

    visible[2] = visible[3] = true;
    places = clone_layout::stackMenu(visible, 200);
    QCOMPARE(places[1]->entryTop, 240);
    QCOMPARE(places[2]->entryTop, 1440);
    QCOMPARE(places[3]->entryTop, 2640);
    QCOMPARE(places[8]->entryTop, 3840);
}

QTEST_GUILESS_MAIN(TestCloneLayout)
#include "tst_clone_layout.moc"
