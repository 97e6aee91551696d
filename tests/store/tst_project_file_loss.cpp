#include "common/state/project_state.h"
#include "store/database_error.h"
#include "store/project_database.h"
#include "store/project_opener.h"
#include "store/project_template.h"
#include "support/file_size_limit.h"
#include "support/second_process.h"
#include "support/test_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sqlite3.h>

#include <cstdio>

#include <unistd.h>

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

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    void theLastCopyToLetGoOfARenamedProjectFoldsItsLog_data();
    void theLastCopyToLetGoOfARenamedProjectFoldsItsLog();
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

void TestProjectFileLoss::theLastCopyToLetGoOfARenamedProjectFoldsItsLog_data() {
    QTest::addColumn<QString>("lastToLetGo");
    QTest::addColumn<int>("rounds");
    QTest::newRow("the copy that writes") << "writer" << 1;
    QTest::newRow("the copy that only reads") << "reader" << 1;
    // Unless they take turns, each sees the other still attached: the rounds give the two closes
    // many chances to meet.
    QTest::newRow("both at once") << "both" << 10;
}

// The user's project is open in two copies of the program, the second for reading only, and is
// renamed in a file manager; both copies let go of it. Whichever lets go last folds into the renamed
// file the last save, which the copy that made it could not fold, and removes the log under the old
// name: another project copied there later opens as it is, and is left as it was.
void TestProjectFileLoss::theLastCopyToLetGoOfARenamedProjectFoldsItsLog() {
    QFETCH(QString, lastToLetGo);
    QFETCH(int, rounds);
    for (int round = 0; round < rounds; ++round) {
        test::TestFolder folder;
        const QString path = folder.filePath("CASA.MRB");
        const QString renamed = folder.filePath("CASA_ren.MRB");
        const QString otherProject = folder.filePath("ALTRO.MRB");
        makeOtherProject(otherProject, 3);
        createEmptyProject(path);
        ProjectDatabase db;
        db.open(path);
        // One large save, which leaves room in the log for the smaller one below.
        db.transaction([&] {
            for (int i = 0; i < 40; ++i) {
                db.execute(QStringLiteral("INSERT INTO nick (codice, nick) VALUES ('0A0000', ?)"),
                           {QString(1000, QChar(u'a' + i % 26))});
            }
        });
        ProjectOpenInAnotherProcess reader(path);
        QVERIFY(reader.isOpen());
        {
            // The file cannot grow: the save reaches the log only.
            test::FileSizeLimit full(QFileInfo(path).size());
            db.transaction([&] {
                db.execute(QStringLiteral("INSERT INTO nick (codice, nick) VALUES ('0B0000', ?)"),
                           {QString(6000, u'z')});
            });
            QVERIFY(db.checkpointPending());
        }

        QVERIFY(QFile::rename(path, renamed));
        if (lastToLetGo == u"writer") {
            QVERIFY(reader.leave());
            db.close();
        } else if (lastToLetGo == u"reader") {
            db.close();
            QVERIFY(reader.leave());
        } else {
            reader.askToLeave();
            // The other copy takes a moment to hear it: each round closes a little later.
            QTest::qSleep(round % 5);
            db.close();
            QVERIFY(reader.leave());
        }
        QVERIFY2(!QFileInfo::exists(path + "-wal"), qPrintable(QStringLiteral("round %1").arg(round)));
        QVERIFY(!QFileInfo::exists(path + "-shm"));
        // The renamed file alone, copied without any log, holds every save.
        const QString copy = folder.filePath("COPIA.MRB");
        QVERIFY(QFile::copy(renamed, copy));
        const FileContents contents = contentsOf(copy);
        QCOMPARE(contents.integrity, QStringLiteral("ok"));
        QCOMPARE(contents.points, qint64(41));

        QVERIFY(QFile::copy(otherProject, path));
        const QByteArray before = fileBytes(path);
        ProjectDatabase other;
        ProjectState project;
        project.PERCORSO_PROGETTO = path;
        QCOMPARE(APRI_DATABASE_NICK(other, project), QString());
        QCOMPARE(other.query(QStringLiteral("SELECT count(*) AS n FROM nick")).first().integer(QStringLiteral("n")),
                 qint64(3));
        other.close();
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFileInfo::exists(path + "-wal"));
    }
}

void TestProjectFileLoss::theFileIsFoundWhereverItWent_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<Fate>("fate");
    QTest::addColumn<QString>("foundAt");
    QTest::newRow("renamed") << "rename" << Fate::Moved << "Progetti/CASA_ren.MRB";
    QTest::newRow("its folder renamed") << "rename folder" << Fate::Moved << "Vecchi/CASA.MRB";
    QTest::newRow("deleted") << "delete" << Fate::Deleted << "";
    QTest::newRow("one of two links removed") << "unlink" << Fate::NameUnknown << "";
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
    } else if (change == u"unlink") {
        QCOMPARE(::link(QFile::encodeName(path).constData(),
                        QFile::encodeName(folder.filePath("Progetti/CASA_bis.MRB")).constData()),
                 0);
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
