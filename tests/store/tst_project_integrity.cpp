// A project file whose index no longer matches its rows: every page is well formed, so the file opens,
// but the check beside the opening finds it, stops every write into it, and only a repair that first
// keeps a copy of the file as it was rebuilds the indexes.
#include "common/state/project_state.h"
#include "store/database_error.h"
#include "store/database_messages.h"
#include "store/project_database.h"
#include "store/project_integrity_check.h"
#include "store/project_opener.h"
#include "store/project_repair.h"
#include "store/project_soundness.h"
#include "support/damaged_index.h"
#include "support/files_beside.h"
#include "support/fixtures.h"
#include "support/second_process.h"
#include "support/test_folder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

#include <optional>

using namespace quendel;
using test::filesBeside;
using test::headerKeepsALog;

namespace {

const QString damagedIndex = QStringLiteral("nick_by_kind_name_and_row");

QByteArray fileHash(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The note of the point `id` in the file at `path` alone, whatever log stands beside it: read from a
// copy of its bytes in `folder`, marked as a file that keeps no log.
QString noteInFileAlone(const QString& path, qint64 id, const test::TestFolder& folder) {
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        bytes = file.readAll();
    }
    if (bytes.size() < 100) {
        return {};
    }
    // The two version bytes of the header: 1, the classic journal, where 2 says a log is kept.
    bytes[18] = 1;
    bytes[19] = 1;
    const QString alone = folder.filePath(QStringLiteral("da solo.MRB"));
    QFile::remove(alone);
    {
        QFile file(alone);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            return {};
        }
    }
    sqlite3* db = nullptr;
    QString note;
    if (sqlite3_open_v2(QFile::encodeName(alone).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = QStringLiteral("SELECT note FROM nick WHERE ID = %1").arg(id).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            note = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return note;
}

// The rows the damaged index finds under the point's kind and name.
QStringList foundByName(const ProjectDatabase& db, const test::DamagedEntry& entry) {
    QStringList ids;
    const QueryResult rows =
        db.query(QStringLiteral("SELECT ID FROM nick INDEXED BY nick_by_kind_name_and_row WHERE tipologia = ? AND nick = ?"),
                 {entry.kind, entry.name});
    for (const ResultRow row : rows) {
        ids.append(row.text(QStringLiteral("ID")));
    }
    return ids;
}

// A project with a damaged index, opened as the program opens it, and its check run to its end.
struct DamagedProject {
    DamagedProject() {
        test::buildProjectFromFixture(path, QStringLiteral("module_editor.sql"));
        entry = test::damageIndexEntry(path, damagedIndex);
        ProjectState project;
        project.PERCORSO_PROGETTO = path;
        opening = APRI_DATABASE_NICK(db, project);
    }

    test::TestFolder folder;
    QString path = folder.filePath(QStringLiteral("Casa.MRB"));
    test::DamagedEntry entry;
    QString opening;
    ProjectDatabase db;
};

// The journal a project file's header names, and what stands beside it.
enum class Journal {
    Classic,
    // The header in the log's mode, nothing beside it: as left by a copy of the program that could
    // not switch it back while another had it open, the other one letting go last.
    LogMode,
    // The same, with the empty log and the index that an opening refused before left beside it.
    LogModeEmptyLogBeside,
    // The same, with its log in use by a copy of the program that only views it: the log holds the
    // frames of the saves of a copy that has let go since.
    LogModeViewedElsewhere,
};

// A sound project, opened as the program opens it.
struct SoundProject {
    SoundProject() {
        test::buildProjectFromFixture(path, QStringLiteral("module_editor.sql"));
        ProjectState project;
        project.PERCORSO_PROGETTO = path;
        opening = APRI_DATABASE_NICK(db, project);
    }

    test::TestFolder folder;
    QString path = folder.filePath(QStringLiteral("Casa.MRB"));
    QString opening;
    ProjectDatabase db;
};

} // namespace

class TestProjectIntegrity : public QObject {
    Q_OBJECT
private slots:
    void theCheckBesideTheOpeningStopsWritesIntoADamagedFile();
    void aSoundFileKeepsTakingChanges();
    void theRepairRebuildsTheIndexesOnlyOnceACopyIsKept_data();
    void theRepairRebuildsTheIndexesOnlyOnceACopyIsKept();
    void noCopyNoRepair();
    void theCheckOfAFileCutShortLeavesTheProjectsLogWhereItIs();
    void aCloseEndsTheCheckAndLeavesNoLogBesideTheFile();
    void aDamagedProjectOpensAndIsRepairedInEitherJournal_data();
    void aDamagedProjectOpensAndIsRepairedInEitherJournal();
};

void TestProjectIntegrity::theCheckBesideTheOpeningStopsWritesIntoADamagedFile() {
    DamagedProject project;
    QVERIFY(project.entry.isValid());
    // Every page is well formed: the quick check at the opening passes, and the file opens.
    QCOMPARE(project.opening, QString());
    QVERIFY(integrityFindings(project.db, IntegrityDepth::Pages).isEmpty());
    QVERIFY(foundByName(project.db, project.entry).isEmpty());
    const QByteArray before = fileHash(project.path);

    ProjectIntegrityCheck check(project.db);
    QSignalSpy damaged(&check, &ProjectIntegrityCheck::damaged);
    check.start();
    QVERIFY(damaged.wait(10000));
    QCOMPARE(damaged.first().at(0).toString(), project.path);
    const QStringList findings = damaged.first().at(1).toStringList();
    QVERIFY2(findings.join(u'|').contains(
                 QStringLiteral("row %1 missing from index %2").arg(project.entry.id).arg(damagedIndex)),
             qPrintable(findings.join(u'|')));

    // Nothing more is written into the file, and a save says why.
    QVERIFY(project.db.isReadOnly());
    QVERIFY(project.db.writesStopped());
    QVERIFY(project.db.mayResumeWrites());
    try {
        project.db.transaction([&] { project.db.execute(QStringLiteral("UPDATE nick SET note = 'x'")); });
        QFAIL("a change was saved into a damaged file");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.text().contains(QStringLiteral("è danneggiato")), qPrintable(error.text()));
    }
    // Not even outside a transaction.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, project.db.execute(QStringLiteral("DELETE FROM nick")));
    QVERIFY2(readOnlyProjectMessage(project.db, Language::German).contains(QStringLiteral("beschädigt")),
             qPrintable(readOnlyProjectMessage(project.db, Language::German)));
    project.db.close();
    QCOMPARE(fileHash(project.path), before);
    QVERIFY(!QFileInfo::exists(project.path + QStringLiteral("-wal")));
}

void TestProjectIntegrity::aSoundFileKeepsTakingChanges() {
    SoundProject sound;
    QCOMPARE(sound.opening, QString());
    ProjectDatabase& db = sound.db;
    ProjectIntegrityCheck check(db);
    QSignalSpy damaged(&check, &ProjectIntegrityCheck::damaged);
    QSignalSpy finished(&check, &ProjectIntegrityCheck::finished);
    check.start();
    // Saves go on while the check runs beside them.
    db.transaction([&] { db.execute(QStringLiteral("UPDATE nick SET note = 'durante'")); });
    QVERIFY(finished.wait(10000));
    QCOMPARE(damaged.count(), 0);
    QVERIFY(!db.isReadOnly());
    db.transaction([&] { db.execute(QStringLiteral("UPDATE nick SET note = 'dopo'")); });
}

void TestProjectIntegrity::theRepairRebuildsTheIndexesOnlyOnceACopyIsKept_data() {
    QTest::addColumn<bool>("saveLeftInTheLog");
    QTest::newRow("every save in the file") << false;
    // Another connection reading an older state of the file kept the save's checkpoint from folding it.
    QTest::newRow("a save still in the log") << true;
}

void TestProjectIntegrity::theRepairRebuildsTheIndexesOnlyOnceACopyIsKept() {
    QFETCH(bool, saveLeftInTheLog);
    DamagedProject project;
    QCOMPARE(project.opening, QString());
    const QString note = QStringLiteral("salvato prima del controllo");
    if (saveLeftInTheLog) {
        project.db.transaction([&] { project.db.execute(QStringLiteral("UPDATE nick SET note = 'primo'")); });
        sqlite3* reader = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(project.path).constData(), &reader, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM nick", nullptr, nullptr, nullptr), SQLITE_OK);
        project.db.transaction([&] {
            project.db.execute(QStringLiteral("UPDATE nick SET note = ? WHERE ID = ?"), {note, project.entry.id});
        });
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(reader);
        QVERIFY(project.db.checkpointPending());
    }
    ProjectIntegrityCheck check(project.db);
    QSignalSpy damaged(&check, &ProjectIntegrityCheck::damaged);
    check.start();
    QVERIFY(damaged.wait(10000));
    const QByteArray before = fileHash(project.path);

    const QString copy = keptCopyPath(project.path, QDateTime(QDate(2026, 3, 1), QTime(9, 30)), Language::Italian);
    QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("Casa - copia prima della riparazione 2026-03-01 09.30.00.MRB"));
    QCOMPARE(QFileInfo(copy).absolutePath(), QFileInfo(project.path).absolutePath());
    const IndexRepair repair = repairIndexes(project.db, copy);
    QCOMPARE(repair.outcome, IndexRepair::Outcome::Repaired);

    // The copy is the file as it was: the same rows, the same damaged index, and with nothing in the log,
    // the same bytes. A save the log still held is in the copy itself, which needs no log beside it.
    if (!saveLeftInTheLog) {
        QCOMPARE(fileHash(copy), before);
    }
    QVERIFY(!QFileInfo::exists(copy + QStringLiteral("-wal")));
    if (saveLeftInTheLog) {
        QCOMPARE(noteInFileAlone(copy, project.entry.id, project.folder), note);
    }
    QCOMPARE(integrityFindingsOfFile(copy, IntegrityDepth::RowsAndIndexes),
             damaged.first().at(1).toStringList());
    QCOMPARE(test::projectRowHash(copy), test::projectRowHash(project.path));
    // The file is sound, its lookups by name find the row, and it takes changes again.
    QVERIFY(integrityFindingsOfFile(project.path, IntegrityDepth::RowsAndIndexes).isEmpty());
    QCOMPARE(foundByName(project.db, project.entry), QStringList{QString::number(project.entry.id)});
    QVERIFY(!project.db.isReadOnly());
    project.db.transaction([&] { project.db.execute(QStringLiteral("UPDATE nick SET note = 'riparato'")); });
    QVERIFY(fileHash(project.path) != before);
    // A name taken is never written over: the next copy gets a name of its own.
    QVERIFY(keptCopyPath(project.path, QDateTime(QDate(2026, 3, 1), QTime(9, 30)), Language::Italian) != copy);
}

void TestProjectIntegrity::noCopyNoRepair() {
    DamagedProject project;
    ProjectIntegrityCheck check(project.db);
    QSignalSpy damaged(&check, &ProjectIntegrityCheck::damaged);
    check.start();
    QVERIFY(damaged.wait(10000));
    const QByteArray before = fileHash(project.path);
    // The copy cannot be made where a file already stands.
    const QString taken = project.folder.filePath(QStringLiteral("occupato.MRB"));
    QFile(taken).open(QIODevice::WriteOnly);
    const IndexRepair repair = repairIndexes(project.db, taken);
    QCOMPARE(repair.outcome, IndexRepair::Outcome::CopyNotKept);
    QVERIFY(project.db.writesStopped());
    QCOMPARE(QFileInfo(taken).size(), 0);
    QVERIFY(foundByName(project.db, project.entry).isEmpty());
    project.db.close();
    QCOMPARE(fileHash(project.path), before);
}

void TestProjectIntegrity::theCheckOfAFileCutShortLeavesTheProjectsLogWhereItIs() {
    SoundProject sound;
    QCOMPARE(sound.opening, QString());
    ProjectDatabase& db = sound.db;
    const QString& path = sound.path;
    db.transaction([&] { db.execute(QStringLiteral("UPDATE nick SET note = 'nel registro'")); });
    const QString log = path + QStringLiteral("-wal");
    const QByteArray logged = fileHash(log);
    QVERIFY(QFileInfo(log).size() > 0);

    // Another program cuts the file to nothing; a check that reads it first must not take the
    // project's log for a stale one and remove it.
    QVERIFY(QFile::resize(path, 0));
    integrityFindingsOfFile(path, IntegrityDepth::RowsAndIndexes);
    QVERIFY(QFileInfo::exists(log));
    QCOMPARE(fileHash(log), logged);
}

void TestProjectIntegrity::aCloseEndsTheCheckAndLeavesNoLogBesideTheFile() {
    test::TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("Casa.MRB"));
    test::buildProjectFromFixture(path, QStringLiteral("module_editor.sql"));
    for (int round = 0; round < 10; ++round) {
        ProjectDatabase db;
        ProjectState project;
        project.PERCORSO_PROGETTO = path;
        QCOMPARE(APRI_DATABASE_NICK(db, project), QString());
        db.transaction([&] { db.execute(QStringLiteral("UPDATE nick SET note = ?"), {round}); });
        ProjectIntegrityCheck check(db);
        QSignalSpy damaged(&check, &ProjectIntegrityCheck::damaged);
        check.start();
        // The check may be on its way or reading the file when the project closes: either way the close
        // is the last of the program on the file, folds the log into it and removes it.
        QTest::qWait(round);
        db.close();
        QVERIFY(!check.isRunning() || damaged.isEmpty());
        QVERIFY2(!QFileInfo::exists(path + QStringLiteral("-wal")), qPrintable(QString::number(round)));
        QCoreApplication::processEvents();
        QCOMPARE(damaged.count(), 0);
    }
}

void TestProjectIntegrity::aDamagedProjectOpensAndIsRepairedInEitherJournal_data() {
    QTest::addColumn<Journal>("journal");
    QTest::newRow("classic journal") << Journal::Classic;
    QTest::newRow("log's mode") << Journal::LogMode;
    QTest::newRow("log's mode, an empty log beside") << Journal::LogModeEmptyLogBeside;
    QTest::newRow("log's mode, the log in use by a viewing copy") << Journal::LogModeViewedElsewhere;
}

// Whatever journal the header names, a damaged index is found beside the opening, the file is only
// viewed until the repair, and once the last copy lets go the project is its file alone, in the
// classic journal.
void TestProjectIntegrity::aDamagedProjectOpensAndIsRepairedInEitherJournal() {
    QFETCH(Journal, journal);
    test::TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("Casa.MRB"));
    test::buildProjectFromFixture(path, QStringLiteral("module_editor.sql"));
    const test::DamagedEntry entry = test::damageIndexEntry(path, damagedIndex);
    QVERIFY(entry.isValid());
    std::optional<test::ProjectOpenInAnotherProcess> viewer;
    if (journal == Journal::LogModeViewedElsewhere) {
        ProjectDatabase writer;
        writer.open(path);
        // A change that leaves the damaged index alone.
        writer.transaction([&] { writer.execute(QStringLiteral("UPDATE nick SET note = 'scritto prima'")); });
        viewer.emplace(path);
        QVERIFY(viewer->isOpen());
        writer.close();
        QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
    } else if (journal != Journal::Classic) {
        QVERIFY(test::switchToLogMode(path));
    }
    if (journal == Journal::LogModeEmptyLogBeside) {
        QVERIFY(QFile(path + QStringLiteral("-wal")).open(QIODevice::WriteOnly));
        QFile index(path + QStringLiteral("-shm"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(QByteArray(32768, '\0'));
    }
    QCOMPARE(headerKeepsALog(path), journal != Journal::Classic);

    ProjectDatabase db;
    ProjectState project;
    project.PERCORSO_PROGETTO = path;
    QCOMPARE(APRI_DATABASE_NICK(db, project), QString());
    QVERIFY(!db.isReadOnly());
    ProjectIntegrityCheck check(db);
    QSignalSpy damaged(&check, &ProjectIntegrityCheck::damaged);
    check.start();
    QVERIFY(damaged.wait(10000));
    QVERIFY(db.writesStopped());
    QVERIFY(foundByName(db, entry).isEmpty());

    const QString copy = keptCopyPath(path, QDateTime(QDate(2026, 3, 1), QTime(9, 30)), Language::Italian);
    QCOMPARE(repairIndexes(db, copy).outcome, IndexRepair::Outcome::Repaired);
    QVERIFY(!integrityFindingsOfFile(copy, IntegrityDepth::RowsAndIndexes).isEmpty());
    QVERIFY(integrityFindingsOfFile(path, IntegrityDepth::RowsAndIndexes).isEmpty());
    QCOMPARE(foundByName(db, entry), QStringList{QString::number(entry.id)});
    const QByteArray rows = test::projectRowHash(path);
    QCOMPARE(test::projectRowHash(copy), rows);
    db.transaction([&] { db.execute(QStringLiteral("UPDATE nick SET note = 'riparato' WHERE ID = ?"), {entry.id}); });

    db.close();
    if (viewer) {
        QVERIFY(viewer->leave());
    }
    QCOMPARE(filesBeside(path), QStringList());
    QVERIFY(!headerKeepsALog(path));
    QVERIFY(integrityFindingsOfFile(path, IntegrityDepth::RowsAndIndexes).isEmpty());
    QCOMPARE(noteInFileAlone(path, entry.id, folder), QStringLiteral("riparato"));
}

QTEST_MAIN(TestProjectIntegrity)
#include "tst_project_integrity.moc"
