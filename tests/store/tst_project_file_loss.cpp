#include "store/database_error.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/second_process.h"
#include "support/test_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sqlite3.h>

#include <cstdio>

using namespace quendel;
using test::ProjectOpenInAnotherProcess;
using Fate = ProjectFileWhereabouts::Fate;

namespace {

// A project file as any SQLite program finds it: whether every check passes, and its points.
struct FileContents {
    QString integrity;
    qint64 points = -1;
    bool holdsOtherProgramsPoint = false;
};

FileContents contentsOf(const QString& path) {
    FileContents contents;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return contents;
    }
    const auto single = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        QString value;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        } else {
            value = QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(statement);
        return value;
    };
    contents.integrity = single("PRAGMA integrity_check");
    contents.points = single("SELECT count(*) FROM nick").toLongLong();
    contents.holdsOtherProgramsPoint =
        single("SELECT count(*) FROM nick WHERE nick = 'altro programma'") == u"1";
    sqlite3_close(db);
    return contents;
}

// A project of `points` points, each saved on its own as the module editor saves them.
void fillProject(ProjectDatabase& db, int points) {
    for (int i = 0; i < points; ++i) {
        db.transaction([&] {
            db.execute(
                QStringLiteral("INSERT INTO nick (codice, nick) VALUES (?, ?)"),
                {QStringLiteral("0A%1").arg(i, 4, 16, QLatin1Char('0')), QStringLiteral("punto %1").arg(i)});
        });
    }
}

void makeOtherProject(const QString& path, int points) {
    createEmptyProject(path);
    ProjectDatabase other;
    other.open(path);
    fillProject(other, points);
}

} // namespace

class TestProjectFileLoss : public QObject {
    Q_OBJECT
private slots:
    void aProjectRenamedAndReplacedWhileOpenStaysWhole_data();
    void aProjectRenamedAndReplacedWhileOpenStaysWhole();
    void aProjectClosedOnceRenamedKeepsEverySaveAndLeavesNoLogUnderTheOldName();
    void theFileIsFoundWhereverItWent_data();
    void theFileIsFoundWhereverItWent();
};

void TestProjectFileLoss::aProjectRenamedAndReplacedWhileOpenStaysWhole_data() {
    QTest::addColumn<bool>("otherLeavesFirst");
    QTest::newRow("this program leaves first") << false;
    QTest::newRow("the other program leaves first") << true;
}

// The user's project is renamed in a file manager while open, and another project is copied under its
// old name and saved by another program, which takes the log of this one, found under that name, for
// its own: its save is still in that log when the first of the two programs leaves. Neither project
// may take the other's pages.
void TestProjectFileLoss::aProjectRenamedAndReplacedWhileOpenStaysWhole() {
    QFETCH(bool, otherLeavesFirst);
    test::TestFolder folder;
    const QString path = folder.filePath("CASA.MRB");
    const QString renamed = folder.filePath("CASA_ren.MRB");
    const QString otherProject = folder.filePath("ALTRO.MRB");
    makeOtherProject(otherProject, 3);
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    fillProject(db, 120);
    QVERIFY(QFileInfo::exists(path + "-wal"));

    QVERIFY(QFile::rename(path, renamed));
    QVERIFY(QFile::copy(otherProject, path));
    ProjectOpenInAnotherProcess other(path, ProjectOpenInAnotherProcess::Then::SaveAPoint);
    QVERIFY(other.isOpen());
    // This program's next save is refused: the file it holds has another name now.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, fillProject(db, 1));
    if (otherLeavesFirst) {
        QVERIFY(other.leave());
        db.close();
    } else {
        db.close();
        QVERIFY(other.leave());
    }

    const FileContents users = contentsOf(renamed);
    QCOMPARE(users.integrity, QStringLiteral("ok"));
    QCOMPARE(users.points, qint64(120));
    QVERIFY(!users.holdsOtherProgramsPoint);
    const FileContents others = contentsOf(path);
    QCOMPARE(others.integrity, QStringLiteral("ok"));
    QCOMPARE(others.points, qint64(4));
    QVERIFY(others.holdsOtherProgramsPoint);
}

// The close that follows as soon as the rename is seen: everything saved is in the renamed file, which
// stands alone, and nothing is left under the old name for a file that comes there later to meet.
void TestProjectFileLoss::aProjectClosedOnceRenamedKeepsEverySaveAndLeavesNoLogUnderTheOldName() {
    test::TestFolder folder;
    const QString path = folder.filePath("CASA.MRB");
    const QString renamed = folder.filePath("CASA_ren.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    fillProject(db, 50);
    QVERIFY(QFile::rename(path, renamed));
    db.close();

    QVERIFY(!QFileInfo::exists(path + "-wal"));
    QVERIFY(!QFileInfo::exists(path + "-shm"));
    // The renamed file alone, copied without any log, holds every save.
    const QString copy = folder.filePath("COPIA.MRB");
    QVERIFY(QFile::copy(renamed, copy));
    const FileContents contents = contentsOf(copy);
    QCOMPARE(contents.integrity, QStringLiteral("ok"));
    QCOMPARE(contents.points, qint64(50));
}

void TestProjectFileLoss::theFileIsFoundWhereverItWent_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<Fate>("fate");
    QTest::addColumn<QString>("foundAt");
    QTest::newRow("renamed") << "rename" << Fate::Moved << "Progetti/CASA_ren.MRB";
    QTest::newRow("its folder renamed") << "rename folder" << Fate::Moved << "Vecchi/CASA.MRB";
    QTest::newRow("deleted") << "delete" << Fate::Deleted << "";
    QTest::newRow("replaced by another file") << "replace" << Fate::Replaced << "";
    QTest::newRow("touched only") << "write" << Fate::InPlace << "";
}

void TestProjectFileLoss::theFileIsFoundWhereverItWent() {
    QFETCH(QString, change);
    QFETCH(Fate, fate);
    QFETCH(QString, foundAt);
    test::TestFolder folder;
    QVERIFY(QDir(folder.path()).mkdir("Progetti"));
    const QString path = folder.filePath("Progetti/CASA.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    fillProject(db, 2);
    QCOMPARE(db.whereabouts().fate, Fate::InPlace);

    if (change == u"rename") {
        QVERIFY(QFile::rename(path, folder.filePath("Progetti/CASA_ren.MRB")));
    } else if (change == u"rename folder") {
        QVERIFY(QDir(folder.path()).rename("Progetti", "Vecchi"));
    } else if (change == u"delete") {
        QVERIFY(QFile::remove(path));
    } else if (change == u"replace") {
        const QString other = folder.filePath("Progetti/ALTRO.MRB");
        createEmptyProject(other);
        QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    } else {
        fillProject(db, 1);
    }
    const ProjectFileWhereabouts where = db.whereabouts();
    QCOMPARE(where.fate, fate);
    QCOMPARE(where.path, foundAt.isEmpty() ? QString() : folder.filePath(foundAt));
}

QTEST_GUILESS_MAIN(TestProjectFileLoss)
#include "tst_project_file_loss.moc"
