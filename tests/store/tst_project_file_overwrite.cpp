// Another program writes into the file of a project open here, in place, as a shell does: another
// project copied over it, or the file cut short. The program notices, writes nothing more into the
// file, sets aside the changes held in its log, and never takes the work of a copy of the program
// that writes the file for such a change.
#include "store/database_error.h"
#include "store/module_store.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "store/web_bridge_channels.h"
#include "store_project.h"
#include "support/file_size_limit.h"
#include "support/second_process.h"
#include "support/test_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <optional>

using namespace quendel;
using test::ProjectOpenInAnotherProcess;
using Fate = ProjectFileWhereabouts::Fate;
using LargeWrite = std::function<void(ProjectDatabase&)>;
Q_DECLARE_METATYPE(LargeWrite)

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void fillProject(ProjectDatabase& db, int points) {
    for (int i = 0; i < points; ++i) {
        db.transaction([&] {
            db.execute(QStringLiteral("INSERT INTO nick (codice, nick) VALUES (?, ?)"),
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

// The integrity and the number of points of the file at `path`, read by SQLite alone.
QString checkedPoints(const QString& path) {
    sqlite3* db = nullptr;
    QString result;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const char* sql : {"PRAGMA integrity_check", "SELECT count(*) FROM nick"}) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
                result += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + u' ';
            }
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(db);
    return result.trimmed();
}

// An empty project CASA.MRB, and beside it another project ALTRO.MRB of three points, to put over it.
struct ProjectAndAnother {
    ProjectAndAnother() {
        makeOtherProject(otherProject, 3);
        createEmptyProject(path);
    }
    test::TestFolder folder;
    const QString path = folder.filePath("CASA.MRB");
    const QString otherProject = folder.filePath("ALTRO.MRB");
};

// The logs set aside in `folder` for the overwritten project `name`.
QStringList logsSetAside(const QString& folder, const QString& name) {
    return QDir(folder).entryList({name + QStringLiteral(".sovrascritto-*-wal")}, QDir::Files);
}

} // namespace

class TestProjectFileOverwrite : public QObject {
    Q_OBJECT
private slots:
    void anotherProjectCopiedOverTheOpenOneIsLeftAsCopied_data();
    void anotherProjectCopiedOverTheOpenOneIsLeftAsCopied();
    void theSavesOfTheCopyThatWritesAreNotTakenForAnotherProgramsWork();
    void savesInPlaceAfterAGrowingOneAreTheWritersWorkUnseen_data();
    void savesInPlaceAfterAGrowingOneAreTheWritersWorkUnseen();
    void aProjectCutShortRefusesEveryWriteAndReadsWithoutCrashing();
    void aLargeSaveInTheClassicJournalIsThisProgramsOwn();
    void theProgramsOwnLargeWritesAreNeverAnotherProgramsWork_data();
    void theProgramsOwnLargeWritesAreNeverAnotherProgramsWork();
    void aFirstSaveRefusedByAFullDiskThenMadeAgainIsThisProgramsOwn();
    void aProjectReplacedByMoveLeavesNoLogBesideTheNewFile_data();
    void aProjectReplacedByMoveLeavesNoLogBesideTheNewFile();
};

void TestProjectFileOverwrite::anotherProjectCopiedOverTheOpenOneIsLeftAsCopied_data() {
    QTest::addColumn<bool>("viewingCopy");
    QTest::newRow("open here only") << false;
    // The other copy notices too and lets go of it at about the same time.
    QTest::newRow("also viewed by another copy") << true;
}

// `cp ALTRO.MRB CASA.MRB` with CASA open and saved: seen at once, the next save refused, and at the
// close the file is as copied, nothing folded into it, its log set aside under a name of its own.
void TestProjectFileOverwrite::anotherProjectCopiedOverTheOpenOneIsLeftAsCopied() {
    QFETCH(bool, viewingCopy);
    const ProjectAndAnother files;
    const QString& path = files.path;
    const QString& otherProject = files.otherProject;
    ProjectDatabase db;
    db.open(path);
    fillProject(db, 40);
    std::optional<ProjectOpenInAnotherProcess> viewer;
    if (viewingCopy) {
        viewer.emplace(path, ProjectOpenInAnotherProcess::Then::LeaveWhenLost);
        QVERIFY(viewer->isOpen());
    }
    QCOMPARE(db.whereabouts().fate, Fate::InPlace);

    const QByteArray copied = fileBytes(otherProject);
    QVERIFY(test::runTool(QStringLiteral("cp"), {otherProject, path}));
    QCOMPARE(db.whereabouts().fate, Fate::Overwritten);
    // Every way of writing is refused, a statement that commits on its own included.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, fillProject(db, 1));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, MODIFICA_TWB(db, 1));
    QVERIFY(!db.retryCheckpoint() || !db.checkpointPending());

    const ProjectFileWhereabouts where = db.closeLost();
    QCOMPARE(where.fate, Fate::Overwritten);
    // Whichever copy lets go last sets the log aside; each says where it is.
    QCOMPARE(where.log.fate, LogSetAside::Fate::SetAside);
    if (viewingCopy) {
        const QString told = viewer->told();
        QVERIFY2(told.contains(QStringLiteral("messe da parte nel file ") + QDir::toNativeSeparators(where.log.path)),
                 qPrintable(told));
    }
    QCOMPARE(fileBytes(path), copied);
    QVERIFY(!QFileInfo::exists(path + "-wal"));
    QVERIFY(!QFileInfo::exists(path + "-shm"));
    const QStringList aside = logsSetAside(files.folder.path(), "CASA.MRB");
    QCOMPARE(aside.size(), 1);
    QVERIFY(QFileInfo(files.folder.filePath(aside.first())).size() > 0);
    QCOMPARE(where.log.path, files.folder.filePath(aside.first()));
    QCOMPARE(checkedPoints(path), QStringLiteral("ok 3"));
}

// A copy that only views the project sees the file change at each save of the copy that writes it
// (its switch to the log and back, its checkpoints): none of that is another program's work, and then
// a file copied over it is.
void TestProjectFileOverwrite::theSavesOfTheCopyThatWritesAreNotTakenForAnotherProgramsWork() {
    const ProjectAndAnother files;
    const QString& path = files.path;
    const QString& otherProject = files.otherProject;
    const auto savedPoints = [](const ProjectDatabase& db) {
        return db.query(QStringLiteral("SELECT count(*) AS n FROM nick WHERE codice = '0C0C0C'"))
            .first()
            .integer(QStringLiteral("n"));
    };
    ProjectDatabase viewer;
    {
        // The viewer reads nothing while the writer saves and leaves, its log folded into the file.
        ProjectOpenInAnotherProcess writer(path, ProjectOpenInAnotherProcess::Then::SaveOnRequest);
        QVERIFY(writer.isOpen());
        viewer.open(path);
        QVERIFY(viewer.isOpenElsewhere());
        for (int save = 0; save < 3; ++save) {
            QVERIFY(writer.save());
        }
        QCOMPARE(viewer.whereabouts().fate, Fate::InPlace);
        QVERIFY(writer.leave());
        QVERIFY(!QFileInfo::exists(path + "-wal"));
        QCOMPARE(viewer.whereabouts().fate, Fate::InPlace);
        QCOMPARE(savedPoints(viewer), qint64(3));
    }
    // The next writer saves while the viewer reads after each save.
    ProjectOpenInAnotherProcess writer(path, ProjectOpenInAnotherProcess::Then::SaveOnRequest);
    QVERIFY(writer.isOpen());
    for (int save = 1; save <= 30; ++save) {
        QVERIFY(writer.save());
        QCOMPARE(viewer.whereabouts().fate, Fate::InPlace);
        QCOMPARE(savedPoints(viewer), qint64(3 + save));
    }

    const QByteArray copied = fileBytes(otherProject);
    QVERIFY(test::runTool(QStringLiteral("cp"), {otherProject, path}));
    QCOMPARE(viewer.whereabouts().fate, Fate::Overwritten);
    QVERIFY(writer.leave());
    QCOMPARE(viewer.closeLost().log.fate, LogSetAside::Fate::SetAside);
    QCOMPARE(fileBytes(path), copied);
    QVERIFY(!QFileInfo::exists(path + "-wal"));
    QCOMPARE(logsSetAside(files.folder.path(), "CASA.MRB").size(), 1);
}

void TestProjectFileOverwrite::savesInPlaceAfterAGrowingOneAreTheWritersWorkUnseen_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments"); // the project's path follows
    QTest::newRow("another project copied over it") << "cp" << QStringList{};
    // Its header kept, a whole number of pages left: only its size tells.
    QTest::newRow("cut to its first pages") << "truncate" << QStringList{"-s", "8192"};
}

// The copy that writes saves a point, which makes the file grow, then changes a point in place: the
// second save starts the log afresh, over the pages of the first, before the viewer looks. What the
// first save's checkpoint wrote into the file is still the writer's work; another program's change is
// not.
void TestProjectFileOverwrite::savesInPlaceAfterAGrowingOneAreTheWritersWorkUnseen() {
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    const ProjectAndAnother files;
    const QString& path = files.path;
    const QString& otherProject = files.otherProject;
    ProjectOpenInAnotherProcess writer(path, ProjectOpenInAnotherProcess::Then::SaveOnRequest);
    QVERIFY(writer.isOpen());
    ProjectDatabase viewer;
    viewer.open(path);
    QVERIFY(viewer.isOpenElsewhere());
    for (int round = 1; round <= 5; ++round) {
        QVERIFY(writer.save());
        for (int change = 0; change < round; ++change) {
            QVERIFY(writer.changeInPlace());
        }
        QCOMPARE(viewer.whereabouts().fate, Fate::InPlace);
    }
    QVERIFY(QFileInfo(path).size() > 8192);
    QVERIFY(test::runTool(tool, arguments << (tool == u"cp" ? QStringList{otherProject, path} : QStringList{path})));
    QCOMPARE(viewer.whereabouts().fate, Fate::Overwritten);
}

// `truncate -s 0` on the open project, then every kind of write: each refused, none reported done, no
// read ends the program, and the file is left empty as the other program left it.
void TestProjectFileOverwrite::aProjectCutShortRefusesEveryWriteAndReadsWithoutCrashing() {
    test::StoreProject p({QStringLiteral("store_modules.sql"), QStringLiteral("store_links.sql")});
    const QString path = p.db.path();
    ModuleStore store(p.db, p.state);
    store.LEGGI_MODULO(QStringLiteral("0A1B12"));
    p.state.module.CODICE_MODULO = QStringLiteral("0A1B12");
    p.state.module.TABELLA_PUNTI_MODULO.PUNTO_NICK[1] = QStringLiteral("CAMBIATO");
    store.MODIFICA_MODULO();
    QVERIFY(QFileInfo(path).size() > 0);

    QVERIFY(test::runTool(QStringLiteral("truncate"), {QStringLiteral("-s"), QStringLiteral("0"), path}));
    // Reads of pages no longer in the file fail or come back empty, and the program goes on.
    try {
        p.db.query(QStringLiteral("SELECT * FROM nick"));
        p.db.query(QStringLiteral("SELECT * FROM associazioni"));
    } catch (const DatabaseError&) {
    }
    QCOMPARE(p.db.whereabouts().fate, Fate::Overwritten);
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"add a module", [&] { store.AGGIUNGI_MODULO(); }},
        {"save a module", [&] { store.MODIFICA_MODULO(); }},
        {"delete a module", [&] { store.CANCELLA_MODULO(); }},
        {"a statement on its own", [&] { MODIFICA_TWB(p.db, 2); }},
        {"a transaction", [&] { fillProject(p.db, 1); }},
    };
    for (const auto& [what, write] : writes) {
        QVERIFY_THROWS_EXCEPTION(DatabaseError, write());
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    }
    const ProjectFileWhereabouts where = p.db.closeLost();
    QCOMPARE(where.fate, Fate::Overwritten);
    QCOMPARE(where.log.fate, LogSetAside::Fate::SetAside);
    QCOMPARE(QFileInfo(path).size(), qint64(0));
    QVERIFY(!QFileInfo::exists(path + "-wal"));
    QVERIFY(!QFileInfo::exists(path + "-shm"));
}

// A save larger than the connection's cache in the classic journal (an export being written) reaches
// the file before its commit: that is no other program's work.
void TestProjectFileOverwrite::aLargeSaveInTheClassicJournalIsThisProgramsOwn() {
    test::TestFolder folder;
    const QString path = folder.filePath("ESPORTATO.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.openWithoutLog(path);
    db.transaction([&] {
        for (int i = 0; i < 800; ++i) {
            db.execute(QStringLiteral("INSERT INTO nick (codice, nick) VALUES ('0A0A0A', ?)"), {QString(4000, u'x')});
        }
    });
    QCOMPARE(db.whereabouts().fate, Fate::InPlace);
    db.transaction([&] { db.execute(QStringLiteral("DELETE FROM nick")); });
    QCOMPARE(db.whereabouts().fate, Fate::InPlace);
}

// A change of many megabytes: far more than the connection's page cache holds, so that SQLite writes
// pages out before the commit, and more than its log takes before it folds itself into the file.
void addLargeRows(const ProjectDatabase& db, int rows) {
    for (int i = 0; i < rows; ++i) {
        db.execute(QStringLiteral("INSERT INTO nick (codice, nick, note) VALUES (?, ?, ?)"),
                   {QStringLiteral("0B%1").arg(i % 0x10000, 4, 16, QLatin1Char('0')), QStringLiteral("grande %1").arg(i),
                    QString(3000, QChar(u'a' + i % 26))});
    }
}

void TestProjectFileOverwrite::theProgramsOwnLargeWritesAreNeverAnotherProgramsWork_data() {
    QTest::addColumn<LargeWrite>("largeWrite");
    QTest::newRow("one transaction") << LargeWrite([](ProjectDatabase& db) {
        db.transaction([&] { addLargeRows(db, 5000); });
    });
    QTest::newRow("the indexes rebuilt") << LargeWrite([](ProjectDatabase& db) {
        db.transaction([&] { addLargeRows(db, 5000); });
        db.execute(QStringLiteral("REINDEX"));
    });
    QTest::newRow("everything deleted") << LargeWrite([](ProjectDatabase& db) {
        db.transaction([&] { addLargeRows(db, 5000); });
        db.transaction([&] { db.execute(QStringLiteral("DELETE FROM nick")); });
    });
    QTest::newRow("a statement on its own") << LargeWrite([](ProjectDatabase& db) {
        db.transaction([&] { addLargeRows(db, 10); });
        db.execute(QStringLiteral("UPDATE nick SET note = note || ?"), {QString(200000, u'z')});
    });
}

// Whatever the size of the program's own writes, and whichever way SQLite brings them into the file,
// the saves after them are stored and the file is not taken for another program's; another program's
// file copied over it still is.
void TestProjectFileOverwrite::theProgramsOwnLargeWritesAreNeverAnotherProgramsWork() {
    QFETCH(LargeWrite, largeWrite);
    const ProjectAndAnother files;
    const QString& path = files.path;
    const QString& otherProject = files.otherProject;
    ProjectDatabase db;
    db.open(path);
    largeWrite(db);
    QCOMPARE(db.whereabouts().fate, Fate::InPlace);
    for (int save = 0; save < 5; ++save) {
        fillProject(db, 1);
        QVERIFY(db.retryCheckpoint());
        QCOMPARE(db.whereabouts().fate, Fate::InPlace);
    }

    const QByteArray copied = fileBytes(otherProject);
    QVERIFY(test::runTool(QStringLiteral("cp"), {otherProject, path}));
    QCOMPARE(db.whereabouts().fate, Fate::Overwritten);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, fillProject(db, 1));
    QCOMPARE(db.closeLost().fate, Fate::Overwritten);
    QCOMPARE(fileBytes(path), copied);
}

// The first save of a session, with the file still in the classic journal and no log beside it yet,
// fails for want of room where the log is to be made; once there is room, the same save is stored, and
// nothing the program does with the file afterwards is taken for another program's.
void TestProjectFileOverwrite::aFirstSaveRefusedByAFullDiskThenMadeAgainIsThisProgramsOwn() {
    test::TestFolder folder;
    const QString path = folder.filePath("CASA.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    // Read through the project's own hold of the file, which keeps its locks.
    const auto bytesNow = [&] { return readFileStart(path, QFileInfo(path).size()); };
    const QByteArray before = bytesNow();
    {
        // No file may grow past one byte: the project's own pages could be written in place, but the
        // journal or log to be made beside it runs out of room at its first write, as on a full disk
        // (which SQLite reports as full where this reports a write error).
        const test::FileSizeLimit full(1);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, fillProject(db, 1));
        QCOMPARE(db.whereabouts().fate, Fate::InPlace);
    }
    QCOMPARE(bytesNow(), before);
    QCOMPARE(QFileInfo(path + "-wal").size(), qint64(0));
    QCOMPARE(db.query(QStringLiteral("SELECT count(*) AS n FROM nick")).first().integer(QStringLiteral("n")), qint64(0));

    fillProject(db, 1);
    // The changes go to the log from now on, as they would have without the refusal.
    QVERIFY(QFileInfo(path + "-wal").size() > 0);
    // Saves and the idle retries of the checkpoint, for a while, as a person goes on working.
    QDeadlineTimer working(std::chrono::seconds(3));
    while (!working.hasExpired()) {
        fillProject(db, 1);
        db.retryCheckpoint();
        QCOMPARE(db.whereabouts().fate, Fate::InPlace);
        QTest::qWait(100);
    }
    db.close();
    ProjectDatabase reopened;
    reopened.open(path);
    QVERIFY(reopened.query(QStringLiteral("SELECT count(*) AS n FROM nick")).first().integer(QStringLiteral("n")) > 10);
}

void TestProjectFileOverwrite::aProjectReplacedByMoveLeavesNoLogBesideTheNewFile_data() {
    QTest::addColumn<bool>("writerLeavesLast");
    QTest::newRow("the copy that writes leaves last") << true;
    QTest::newRow("the copy that views leaves last") << false;
}

// `mv ALTRO.MRB CASA.MRB` while two copies have CASA open: once both have let go, nothing of theirs is
// left beside the new file, which is as it was moved there.
void TestProjectFileOverwrite::aProjectReplacedByMoveLeavesNoLogBesideTheNewFile() {
    QFETCH(bool, writerLeavesLast);
    const ProjectAndAnother files;
    const QString& path = files.path;
    const QString& otherProject = files.otherProject;
    const QByteArray moved = fileBytes(otherProject);
    ProjectDatabase db;
    db.open(path);
    fillProject(db, 20);
    ProjectOpenInAnotherProcess viewer(path);
    QVERIFY(viewer.isOpen());

    QVERIFY(test::runTool(QStringLiteral("mv"), {otherProject, path}));
    QCOMPARE(db.whereabouts().fate, Fate::Replaced);
    if (writerLeavesLast) {
        QVERIFY(viewer.leave());
        db.close();
    } else {
        db.close();
        QVERIFY(viewer.leave());
    }
    QVERIFY(!QFileInfo::exists(path + "-wal"));
    QVERIFY(!QFileInfo::exists(path + "-shm"));
    QCOMPARE(fileBytes(path), moved);
}

QTEST_GUILESS_MAIN(TestProjectFileOverwrite)
#include "tst_project_file_overwrite.moc"
