/*
 * Checks three pure functions: projectNameOfFile for the name of a project file, fullScreenScale
 * for whole-percent factors against a design size of 15350 by 9000, and versionCaption for the
 * version text. The data rows give worked cases, including names with several dots or none and
 * sizes that do not divide evenly.
 */
#include "shell/start_rules.h"

#include <QRegularExpression>
#include <QTest>

using namespace quendel;

class TestStartRules : public QObject {
    Q_OBJECT
private slots:
    void projectNameIsTheFileNameWithoutItsExtension_data();
    void projectNameIsTheFileNameWithoutItsExtension();
    void fullScreenFactorsAgainstTheDesignSize_data();
    void fullScreenFactorsAgainstTheDesignSize();
    void versionCaption();
};

void TestStartRules::projectNameIsTheFileNameWithoutItsExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("MRB") << "/home/u/Quendel/Casa.MRB"
                         << "Casa";
    QTest::newRow("mdb") << "/home/u/Quendel/Casa.mdb"
                         << "Casa";
    // Only the last extension goes: "Villa.Rossi.MRB" gives "Villa.Rossi".
    QTest::newRow("dots in the name") << "/p/Villa.Rossi.MRB"
                                      << "Villa.Rossi";
    // The blank before the dot is kept; no trimming happens.
    QTest::newRow("blanks kept") << "/p/Casa al mare .mdb"
                                 << "Casa al mare ";
    QTest::newRow("five characters") << "/p/A.MRB"
                                     << "A";
    QTest::newRow("four characters") << "/p/a.db"
                                     << "a";
    // A name that is only an extension leaves an empty project name.
    QTest::newRow("only an extension") << "/p/.MRB"
                                       << "";
    // With no dot, the file name is returned whole.
    QTest::newRow("short without dot") << "/p/abc"
                                       << "abc";
}

void TestStartRules::projectNameIsTheFileNameWithoutItsExtension() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(projectNameOfFile(path), name);
}

void TestStartRules::fullScreenFactorsAgainstTheDesignSize_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("scaleX");
    QTest::addColumn<int>("scaleY");
    // 19200 / 15350 = 1.2508 gives 125, and 12000 / 9000 = 1.333 gives 133.
    QTest::newRow("19200 x 12000") << 19200.0 << 12000.0 << 125 << 133;
    QTest::newRow("design size") << 15350.0 << 9000.0 << 100 << 100;
    // 15349 / 15350 = 0.99993: the factor is truncated to 99, not rounded to 100.
    QTest::newRow("truncates") << 15349.0 << 8999.0 << 99 << 99;
    // At 15 units per pixel, 28800 / 15350 = 1.876 gives 187 and 15750 / 9000 = 1.75 gives 175.
    QTest::newRow("1920 x 1050 px") << 28800.0 << 15750.0 << 187 << 175;
}

void TestStartRules::fullScreenFactorsAgainstTheDesignSize() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, scaleX);
    QFETCH(int, scaleY);
    const FullScreenScale scale = fullScreenScale(width, height);
    QCOMPARE(scale.SCALA_X, scaleX);
    QCOMPARE(scale.SCALA_Y, scaleY);
}

void TestStartRules::versionCaption() {
    // Only the "V. major.minor.patch" shape is checked, so any version numbers pass.
    QVERIFY(QRegularExpression(QStringLiteral(R"(^V\. \d+\.\d+\.\d+$)"))
                .match(quendel::versionCaption())
                .hasMatch());
}

QTEST_GUILESS_MAIN(TestStartRules)
#include "tst_start_rules.moc"
