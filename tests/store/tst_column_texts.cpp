#include "store/column_texts.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/test_folder.h"

#include <QTest>

using namespace quendel;

class TestColumnTexts : public QObject {
    Q_OBJECT
private slots:
    void everyValueReadsAsStoredAndRepeatsAreShared();
};

// Two columns walked together: the first cycles through more distinct values than a column
// remembers (so remembered values are replaced, and come back later), the second repeats one
// value between empty and accented ones.
void TestColumnTexts::everyValueReadsAsStoredAndRepeatsAreShared() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    const QStringList first = {"000", "A1", "città", "000", "B22", "C333", "D", "E", "000", "città", "A1", "",
                               "A10", "A1", "000"};
    const QStringList second = {"K", "", "K", "perché", "K", "K", "", "", "K", "perché", "K", "K", "", "K", "K"};
    QStringList rows;
    for (qsizetype k = 0; k < first.size(); ++k) {
        rows.append(QStringLiteral("(%1, '%2', '%3')").arg(k).arg(first[k], second[k]));
    }

    ColumnTexts texts(2);
    QStringList readFirst;
    QStringList readSecond;
    QList<const QChar*> secondData;
    db.forEachRow("SELECT column2, column3 FROM (VALUES " + rows.join(u',') + ") ORDER BY column1",
                  [&](const ProjectDatabase::TextRow& row) {
                      readFirst.append(texts.text(row, 0));
                      readSecond.append(texts.text(row, 1));
                      secondData.append(readSecond.last().constData());
                  });

    QCOMPARE(readFirst, first);
    QCOMPARE(readSecond, second);
    // Every "K" of the second column is one text.
    for (qsizetype k = 1; k < second.size(); ++k) {
        if (second[k] == u"K") {
            QCOMPARE(secondData[k], secondData[0]);
        }
    }
}

QTEST_GUILESS_MAIN(TestColumnTexts)
#include "tst_column_texts.moc"
