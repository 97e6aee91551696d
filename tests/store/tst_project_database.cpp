#include "common/state/interface_state.h"
#include "common/state/project_state.h"
#include "store/project_database.h"
#include "store/project_file.h"
#include "store/project_opener.h"
#include "store/project_template.h"
#include "store/punto_modulo.h"
#include "support/file_size_limit.h"
#include "support/files_beside.h"
#include "support/fixtures.h"
#include "support/second_process.h"
#include "support/test_folder.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace quendel;
using test::filesBeside;
using test::headerKeepsALog;

namespace {

QByteArray fileHash(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

ProjectState projectAt(const QString& path) {
    ProjectState state;
    state.PERCORSO_PROGETTO = path;
    return state;
}

using test::FileSizeLimit;

void insertNamedPoint(const ProjectDatabase& db, const QString& name) {
    db.execute(QStringLiteral("INSERT INTO nick (codice, nick) VALUES ('0A1B12', ?)"), {name});
}

qint64 pointCount(const ProjectDatabase& db) {
    return db.query(QStringLiteral("SELECT count(*) AS n FROM nick")).first().integer(QStringLiteral("n"));
}

} // namespace

class TestProjectDatabase : public QObject {
    Q_OBJECT
private slots:
    void emptyProjectHasBothTablesAndTheExtraColumn();
    void olderProjectGainsTheExtraColumnReadAsEmpty();
    void openingTwiceChangesNothing();
    void refusedFilesAreLeftUntouched_data();
    void refusedFilesAreLeftUntouched();
    void failedOpenKeepsThePreviousProject();
    void damagedOrForeignDatabasesAreRefusedUntouched_data();
    void damagedOrForeignDatabasesAreRefusedUntouched();
    void aProjectDamagedAfterItsCheckIsRefused();
    void aProjectWithAnotherFilesLogBesideItIsRefusedUntouched_data();
    void aProjectWithAnotherFilesLogBesideItIsRefusedUntouched();
    void valuesAreBoundNotPasted();
    void failureInsideATransactionWritesNothing();
    void readOnlyConnectionRefusesEveryChange();
    void namesCompareWithoutRegardToCase();
    void templateIsNeverOverwritten();
    void aCopyTakenWhileOpenHoldsEverySavedChange();
    void aSaveWhoseCheckpointCannotRunIsStillSaved();
    void aFailedSaveReportsItsOwnCause();
    void aLockedProjectRefusesTheSaveAndStaysUsable();
    void anotherProcessCannotTakeTheOpenProject_data();
    void anotherProcessCannotTakeTheOpenProject();
    void aSecondCopyOpensTheProjectForReadingOnly();
    void theLastCopyToLetGoLeavesTheProjectAsItsFileAlone_data();
    void theLastCopyToLetGoLeavesTheProjectAsItsFileAlone();
    void aSaveAfterTheFileWasDeletedSaysSoAndWritesNothing();
};

void TestProjectDatabase::emptyProjectHasBothTablesAndTheExtraColumn() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    QCOMPARE(APRI_DATABASE_NICK(db, projectAt(path)), QString());
    QVERIFY(db.isOpen());
    QVERIFY(db.hasTable("nick"));
    QVERIFY(db.hasTable("associazioni"));
    QVERIFY(db.hasColumn("nick", "dati_aggiuntivi1"));
    QVERIFY(db.query("SELECT " + PuntoModulo::columnList() + " FROM nick").isEmpty());
}

void TestProjectDatabase::olderProjectGainsTheExtraColumnReadAsEmpty() {
    test::TestFolder folder;
    const QString path = folder.filePath("Vecchio.MRB");
    test::buildProjectFromFixture(path, "old_project_without_extra_column.sql", false);
    ProjectDatabase db;
    QCOMPARE(APRI_DATABASE_NICK(db, projectAt(path)), QString());
    QVERIFY(db.hasColumn("nick", "dati_aggiuntivi1"));
    const QueryResult rows = db.query("SELECT " + PuntoModulo::columnList() + " FROM nick ORDER BY ID");
    QCOMPARE(rows.count(), 1);
    const PuntoModulo point = PuntoModulo::fromRow(rows.first());
    QCOMPARE(point.nick, QString("Pulsante ingresso"));
    QCOMPARE(point.dati_aggiuntivi1, QString(""));
    QCOMPARE(point.riserva2, QString(""));
    // It also gains the indexes of the lookups, the name lookups among them.
    QCOMPARE(db.query("SELECT count(*) AS n FROM sqlite_master WHERE type = 'index' AND name IN "
                      "('nick_by_codice', 'nick_by_name', 'associazioni_by_receiver_name', "
                      "'associazioni_by_transmitter_name')")
                 .first()
                 .integer("n"),
             4);
}

void TestProjectDatabase::openingTwiceChangesNothing() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    QCOMPARE(APRI_DATABASE_NICK(db, projectAt(path)), QString());
    db.close();
    const QByteArray before = fileHash(path);
    QCOMPARE(APRI_DATABASE_NICK(db, projectAt(path)), QString());
    db.close();
    QCOMPARE(fileHash(path), before);
}

void TestProjectDatabase::refusedFilesAreLeftUntouched_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("mentioned");
    QByteArray jet("\x00\x01\x00\x00Standard Jet DB\x00", 20);
    jet.append(QByteArray(2000, '\x11'));
    QByteArray ace("\x00\x01\x00\x00Standard ACE DB\x00", 20);
    ace.append(QByteArray(2000, '\x22'));
    QTest::newRow("old Access file") << jet << "Access";
    QTest::newRow("newer Access file") << ace << "Access";
    QTest::newRow("text file") << QByteArray("questo non è un database\n") << "non è un progetto valido";
    QTest::newRow("empty file") << QByteArray() << "non è un progetto valido";
    QTest::newRow("damaged database") << QByteArray("SQLite format 3\0garbage", 23) + QByteArray(100, 'x')
                                      << "è danneggiato o incompleto";
}

void TestProjectDatabase::refusedFilesAreLeftUntouched() {
    QFETCH(QByteArray, content);
    QFETCH(QString, mentioned);
    test::TestFolder folder;
    const QString path = folder.filePath("Progetto.mdb");
    writeFile(path, content);
    ProjectDatabase db;
    const QString message = APRI_DATABASE_NICK(db, projectAt(path));
    QVERIFY2(message.contains(mentioned), qPrintable(message));
    QVERIFY(!db.isOpen());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestProjectDatabase::failedOpenKeepsThePreviousProject() {
    test::TestFolder folder;
    const QString good = folder.filePath("Casa.MRB");
    createEmptyProject(good);
    const QString bad = folder.filePath("Rotto.MRB");
    writeFile(bad, "rotto");
    ProjectDatabase db;
    QCOMPARE(APRI_DATABASE_NICK(db, projectAt(good)), QString());
    QVERIFY(!APRI_DATABASE_NICK(db, projectAt(bad)).isEmpty());
    QCOMPARE(db.path(), good);
    QVERIFY(db.hasTable("nick"));
}

void TestProjectDatabase::damagedOrForeignDatabasesAreRefusedUntouched_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("mentioned");
    QTest::addColumn<bool>("logMode");
    for (const bool logMode : {false, true}) {
        // A header in the log's mode makes SQLite start a log and its index as it first reads the file.
        const char* journal = logMode ? ", header in the log's mode" : ", header in the classic journal";
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(name + QLatin1String(journal)));
        };
        row("cut short by less than a page") << "cut 100" << "danneggiato" << logMode;
        row("cut short by one whole page") << "cut page" << "danneggiato" << logMode;
        row("one page overwritten with zeros") << "zero page" << "è danneggiato o incompleto" << logMode;
        row("first page unreadable past its header") << "first page" << "non è un progetto valido" << logMode;
        row("tables of the same names with other columns") << "foreign" << "non è un progetto valido" << logMode;
        row("links table lacking a column") << "no and" << "non è un progetto valido" << logMode;
    }
}

void TestProjectDatabase::damagedOrForeignDatabasesAreRefusedUntouched() {
    QFETCH(QString, damage);
    QFETCH(QString, mentioned);
    QFETCH(bool, logMode);
    test::TestFolder folder;
    const QString good = folder.filePath("Casa.MRB");
    createEmptyProject(good);
    const QString bad = folder.filePath("Altro.MRB");
    {
        ProjectDatabase db;
        if (damage == "foreign") {
            db.open(bad, true);
            db.execute("CREATE TABLE nick (ID INTEGER PRIMARY KEY, nome TEXT)");
            db.execute("CREATE TABLE associazioni (ID INTEGER PRIMARY KEY, da TEXT, a TEXT)");
        } else {
            createEmptyProject(bad);
            db.open(bad);
            if (damage == "no and") {
                db.execute("ALTER TABLE associazioni DROP COLUMN \"and\"");
            }
            // Enough rows to spread the table over many pages.
            db.transaction([&] {
                for (int id = 1; id <= 600; ++id) {
                    db.execute("INSERT INTO nick (ID, codice, nick) VALUES (?, '0A1B12', ?)",
                               {id, QString("PUNTO NUMERO %1 CON UN NOME LUNGO").arg(id)});
                }
            });
        }
    }
    if (logMode) {
        QVERIFY(test::switchToLogMode(bad));
    }
    QFile file(bad);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 pageSize = 4096;
    QVERIFY(damage == "foreign" || file.size() > 4 * pageSize);
    if (damage == "cut 100") {
        QVERIFY(file.resize(file.size() - 100));
    } else if (damage == "cut page") {
        QVERIFY(file.resize(file.size() - pageSize));
    } else if (damage == "zero page") {
        QVERIFY(file.seek(3 * pageSize));
        file.write(QByteArray(pageSize, '\0'));
    } else if (damage == "first page") {
        QVERIFY(file.seek(100));
        file.write(QByteArray(pageSize - 100, 'x'));
    }
    file.close();
    const QByteArray before = fileHash(bad);

    ProjectDatabase db;
    QCOMPARE(APRI_DATABASE_NICK(db, projectAt(good)), QString());
    const QString message = APRI_DATABASE_NICK(db, projectAt(bad));
    QVERIFY2(message.contains(mentioned), qPrintable(message));
    QCOMPARE(fileHash(bad), before);
    QCOMPARE(filesBeside(bad), QStringList());
    QCOMPARE(db.path(), good);
    QVERIFY(db.hasTable("nick"));
}

void TestProjectDatabase::aProjectDamagedAfterItsCheckIsRefused() {
    test::TestFolder folder;
    const QString good = folder.filePath("Casa.MRB");
    createEmptyProject(good);
    const QString path = folder.filePath("Villa.MRB");
    createEmptyProject(path);
    {
        ProjectDatabase db;
        db.open(path);
        db.transaction([&] {
            for (int id = 1; id <= 600; ++id) {
                db.execute("INSERT INTO nick (ID, codice, nick) VALUES (?, '0A1B12', ?)",
                           {id, QString("PUNTO NUMERO %1 CON UN NOME LUNGO").arg(id)});
            }
        });
    }
    // Saved an hour ago, opened and checked, then damaged on the disk.
    const auto setTime = [&](const QDateTime& when) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    };
    setTime(QDateTime::currentDateTime().addSecs(-3600));
    ProjectDatabase db;
    QCOMPARE(APRI_DATABASE_NICK(db, projectAt(path)), QString());
    QCOMPARE(APRI_DATABASE_NICK(db, projectAt(good)), QString());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(3 * 4096));
        file.write(QByteArray(4096, '\0'));
    }
    const QString message = APRI_DATABASE_NICK(db, projectAt(path));
    QVERIFY2(message.contains("danneggiato"), qPrintable(message));
    QCOMPARE(db.path(), good);
}

void TestProjectDatabase::aProjectWithAnotherFilesLogBesideItIsRefusedUntouched_data() {
    QTest::addColumn<bool>("keepsALog");
    QTest::addColumn<QString>("mentioned");
    // Refused before SQLite opens it: SQLite would read the log whatever the file says.
    QTest::newRow("a file that keeps no log") << false << "che non è di questo file";
    // A copy of a project taken while it was open: the log could be its own, and is read. Each page
    // is sound, but a row of the log's page is missing from the file's index of names.
    QTest::newRow("a file that keeps a log") << true << "danneggiato";
}

// A project renamed while open leaves its log under the old name; another project put under that
// name meets it. The opening is refused, and neither the file nor the log is changed.
void TestProjectDatabase::aProjectWithAnotherFilesLogBesideItIsRefusedUntouched() {
    QFETCH(bool, keepsALog);
    QFETCH(QString, mentioned);
    test::TestFolder folder;
    const QString renamed = folder.filePath("Casa_ren.MRB");
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(renamed);
    ProjectDatabase first;
    first.open(renamed);
    first.transaction([&] {
        for (int id = 1; id <= 300; ++id) {
            first.execute("INSERT INTO nick (ID, codice, nick, note) VALUES (?, '0A1B12', ?, '')",
                          {id, QString("PUNTO %1").arg(id, 3, 10, QChar(u'0'))});
        }
    });
    // The other project began as a copy of this one, and then one point's name changed.
    const QString other = folder.filePath("Altro.MRB");
    QVERIFY(QFile::copy(renamed, other));
    {
        ProjectDatabase db;
        db.open(other);
        db.transaction([&] { db.execute("UPDATE nick SET nick = 'PUNTA 150' WHERE ID = 150"); });
        if (keepsALog) {
            QVERIFY(QFile::copy(other, path));
        }
    }
    if (!keepsALog) {
        QVERIFY(QFile::copy(other, path));
    }
    // The last change of the first project, a note of the same point, is what its log holds.
    first.transaction([&] { first.execute("UPDATE nick SET note = 'nota' WHERE ID = 150"); });
    QVERIFY(QFile::copy(renamed + "-wal", path + "-wal"));
    first.close();
    const QByteArray fileBefore = fileHash(path);
    const QByteArray logBefore = fileHash(path + "-wal");

    ProjectDatabase db;
    const QString message = APRI_DATABASE_NICK(db, projectAt(path));
    QVERIFY2(message.contains(mentioned), qPrintable(message));
    // Whose the log is cannot be known: only that it is not this file's.
    QVERIFY2(!message.contains("portava"), qPrintable(message));
    QVERIFY(!db.isOpen());
    QCOMPARE(fileHash(path), fileBefore);
    QCOMPARE(fileHash(path + "-wal"), logBefore);
    // Nor is the log's index left beside it, whether or not SQLite made one as it read the file.
    QVERIFY(!QFileInfo::exists(path + "-shm"));
}

void TestProjectDatabase::valuesAreBoundNotPasted() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    PuntoModulo point;
    point.ID = 1;
    point.codice = "0A1B12";
    point.nick = "Luce dell'ingresso'; DROP TABLE nick; --";
    db.execute(PuntoModulo::insertStatement(), point.values());
    const QueryResult found = db.query("SELECT " + PuntoModulo::columnList() + " FROM nick WHERE nick = ?",
                                       {point.nick});
    QCOMPARE(found.count(), 1);
    QCOMPARE(PuntoModulo::fromRow(found.first()).nick, point.nick);
    QVERIFY(db.hasTable("nick"));
}

void TestProjectDatabase::readOnlyConnectionRefusesEveryChange() {
    test::TestFolder folder;
    const QString path = folder.filePath("Campione.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.openReadOnly(path);
    QVERIFY(db.query("SELECT ID FROM nick").isEmpty());
    QVERIFY_THROWS_EXCEPTION(DatabaseError, db.execute("INSERT INTO nick (ID) VALUES (1)"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, db.execute("ALTER TABLE nick ADD COLUMN altro TEXT"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, db.openReadOnly(folder.filePath("Manca.MRB")));
    QVERIFY(db.isOpen());
}

void TestProjectDatabase::failureInsideATransactionWritesNothing() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    PuntoModulo point;
    point.ID = 1;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, db.transaction([&] {
        db.execute(PuntoModulo::insertStatement(), point.values());
        db.transaction([&] { db.execute("INSERT INTO no_such_table VALUES (1)"); });
    }));
    QVERIFY(db.query("SELECT ID FROM nick").isEmpty());
    // The connection is usable again after the rollback.
    db.transaction([&] { db.execute(PuntoModulo::insertStatement(), point.values()); });
    QCOMPARE(db.query("SELECT ID FROM nick").count(), 1);
}

void TestProjectDatabase::namesCompareWithoutRegardToCase() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    PuntoModulo point;
    point.ID = 1;
    point.codice = "0a1b12";
    point.nick = "Luce Cucina";
    db.execute(PuntoModulo::insertStatement(), point.values());
    QCOMPARE(db.query("SELECT ID FROM nick WHERE codice = ? AND nick = ?", {"0A1B12", "LUCE cucina"}).count(), 1);
}

void TestProjectDatabase::templateIsNeverOverwritten() {
    test::TestFolder folder;
    const QString path = folder.filePath(templateFileName);
    createEmptyProject(path);
    const QByteArray before = fileHash(path);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, createEmptyProject(path));
    QCOMPARE(fileHash(path), before);
}

void TestProjectDatabase::aCopyTakenWhileOpenHoldsEverySavedChange() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    db.transaction([&] { db.execute(QStringLiteral("INSERT INTO nick (codice) VALUES (?)"), {QStringLiteral("0A1B12")}); });
    QCOMPARE(db.query("PRAGMA journal_mode").first().text("journal_mode"), QString("wal"));
    QCOMPARE(db.query("PRAGMA synchronous").first().integer("synchronous"), qint64(1));

    // Only the project file is copied, as a file manager would while the program runs.
    const QString copy = folder.filePath("Copia.MRB");
    QVERIFY(QFile::copy(path, copy));
    ProjectDatabase copied;
    copied.open(copy);
    QCOMPARE(copied.query("PRAGMA integrity_check").first().text("integrity_check"), QString("ok"));
    QCOMPARE(copied.query("SELECT count(*) AS n FROM nick WHERE codice = '0A1B12'").first().integer("n"), qint64(1));
}

void TestProjectDatabase::aSaveWhoseCheckpointCannotRunIsStillSaved() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    db.transaction([&] {
        for (int i = 0; i < 40; ++i) {
            insertNamedPoint(db, QString(1000, QChar(u'a' + i % 26)));
        }
    });
    QVERIFY(!db.checkpointPending());
    const qint64 fileSize = QFileInfo(path).size();
    QVERIFY(fileSize > 64 * 1024);
    {
        // The log still has room for the change, but the project file cannot grow: the commit succeeds
        // and the checkpoint after it fails.
        FileSizeLimit full(fileSize);
        db.transaction([&] { insertNamedPoint(db, QString(6000, u'z')); });
        QVERIFY(db.checkpointPending());
        QVERIFY(!db.retryCheckpoint());
        QCOMPARE(pointCount(db), qint64(41));
    }
    // The next save folds in the earlier change as well.
    db.transaction([&] { insertNamedPoint(db, QStringLiteral("dopo")); });
    QVERIFY(!db.checkpointPending());
    db.close();
    QVERIFY(!QFileInfo::exists(path + "-wal"));
    ProjectDatabase reopened;
    reopened.open(path);
    QCOMPARE(pointCount(reopened), qint64(42));
}

void TestProjectDatabase::aFailedSaveReportsItsOwnCause() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    db.transaction([&] { insertNamedPoint(db, QStringLiteral("prima")); });

    // The database ended the transaction on its own before the error reached the rollback.
    try {
        db.transaction([&] {
            insertNamedPoint(db, QStringLiteral("persa"));
            db.execute(QStringLiteral("ROLLBACK"));
            throw DatabaseError(QStringLiteral("disco pieno"));
        });
        QFAIL("the failed change was reported as saved");
    } catch (const DatabaseError& error) {
        QCOMPARE(error.text(), QStringLiteral("disco pieno"));
    }

    // Nothing more can be written: the write fails, and its cause is the one reported.
    try {
        FileSizeLimit full(QFileInfo(path).size());
        db.transaction([&] {
            for (int i = 0; i < 200; ++i) {
                insertNamedPoint(db, QString(1000, u'x'));
            }
        });
        QFAIL("the failed change was reported as saved");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.text().contains(QStringLiteral("disk")) && !error.text().contains(QStringLiteral("rollback")),
                 qPrintable(error.text()));
    }

    QCOMPARE(pointCount(db), qint64(1));
    db.transaction([&] { insertNamedPoint(db, QStringLiteral("dopo")); });
    QCOMPARE(pointCount(db), qint64(2));
}

void TestProjectDatabase::aLockedProjectRefusesTheSaveAndStaysUsable() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db.transaction([&] { insertNamedPoint(db, QStringLiteral("x")); }));
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock = QSqlQuery();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // Once the other program lets go, the next save is a transaction of its own, saved at once.
    db.transaction([&] { insertNamedPoint(db, QStringLiteral("y")); });
    ProjectDatabase second;
    second.open(path);
    QCOMPARE(pointCount(second), qint64(1));
}

// What the program does with a project file besides its own connection's reads and writes.
enum class FileAction { Classify, OpenAgain, OpenAgainAndClose, LookReadOnly };
Q_DECLARE_METATYPE(FileAction)

void TestProjectDatabase::anotherProcessCannotTakeTheOpenProject_data() {
    QTest::addColumn<FileAction>("action");
    QTest::newRow("classify") << FileAction::Classify;
    QTest::newRow("open again, keep the new connection") << FileAction::OpenAgain;
    QTest::newRow("open again, close the new connection") << FileAction::OpenAgainAndClose;
    QTest::newRow("read-only look") << FileAction::LookReadOnly;
}

// A project in use keeps its write-ahead log; another process that could lock the file alone would fold
// the log into the file and delete it under the connection that still writes there.
void TestProjectDatabase::anotherProcessCannotTakeTheOpenProject() {
    QFETCH(FileAction, action);
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase db;
    QCOMPARE(APRI_DATABASE_NICK(db, projectAt(path)), QString());
    db.transaction([&] { insertNamedPoint(db, QStringLiteral("prima")); });
    QVERIFY(test::anotherProcessIsKeptOut(path));

    ProjectDatabase other;
    switch (action) {
    case FileAction::Classify:
        QCOMPARE(classifyProjectFile(path), ProjectFileKind::Project);
        break;
    case FileAction::OpenAgain:
        QCOMPARE(APRI_DATABASE_NICK(other, projectAt(path)), QString());
        // The window's database now is the new connection; the old one closes.
        db.swap(other);
        other.close();
        break;
    case FileAction::OpenAgainAndClose:
        QCOMPARE(APRI_DATABASE_NICK(other, projectAt(path)), QString());
        other.close();
        break;
    case FileAction::LookReadOnly:
        other.openReadOnly(path);
        QCOMPARE(pointCount(other), qint64(1));
        other.close();
        break;
    }
    QVERIFY(test::anotherProcessIsKeptOut(path));
    db.transaction([&] { insertNamedPoint(db, QStringLiteral("dopo")); });
    QVERIFY(QFileInfo::exists(path + "-wal"));
    QCOMPARE(pointCount(db), qint64(2));
    db.close();
    QCOMPARE(test::switchJournalFromAnotherProcess(path), QStringLiteral("delete"));
}

void TestProjectDatabase::aSecondCopyOpensTheProjectForReadingOnly() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    {
        // Opened but not yet changed: no lock of SQLite's is held yet, the program's own claim is.
        ProjectDatabase db;
        db.open(path);
        QVERIFY(!db.isOpenElsewhere());
        QCOMPARE(test::openFromAnotherProcess(path), QStringLiteral("open elsewhere"));
        db.transaction([&] { insertNamedPoint(db, QStringLiteral("x")); });
        QCOMPARE(test::openFromAnotherProcess(path), QStringLiteral("open elsewhere"));
        // A look at the file from within the same process does not give the claim up.
        ProjectDatabase look;
        look.openReadOnly(path);
        look.close();
        QCOMPARE(test::openFromAnotherProcess(path), QStringLiteral("open elsewhere"));
    }
    QCOMPARE(test::openFromAnotherProcess(path), QStringLiteral("writable"));
}

void TestProjectDatabase::theLastCopyToLetGoLeavesTheProjectAsItsFileAlone_data() {
    QTest::addColumn<bool>("viewerLast");
    QTest::newRow("the viewing copy lets go last") << true;
    QTest::newRow("the writing copy lets go last") << false;
}

// Two copies of the program have the project open, the other one writing it and this one only
// viewing it. The copy that writes cannot switch the file back to the classic journal while this one
// is attached to its log; whichever lets go last does, and never while the other is still attached.
void TestProjectDatabase::theLastCopyToLetGoLeavesTheProjectAsItsFileAlone() {
    QFETCH(bool, viewerLast);
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    test::ProjectOpenInAnotherProcess writer(path, test::ProjectOpenInAnotherProcess::Then::SaveOnRequest);
    QVERIFY(writer.isOpen());
    ProjectDatabase viewer;
    viewer.open(path);
    QVERIFY(viewer.isOpenElsewhere());
    QVERIFY(writer.save());
    QCOMPARE(pointCount(viewer), qint64(1));

    if (viewerLast) {
        QVERIFY(writer.leave());
        QVERIFY(headerKeepsALog(path));
        QVERIFY(QFileInfo::exists(path + "-wal"));
        viewer.close();
    } else {
        viewer.close();
        // The writer is still attached: the file keeps its log, and the writer its saves.
        QVERIFY(headerKeepsALog(path));
        QVERIFY(writer.save());
        QVERIFY(writer.leave());
    }
    QCOMPARE(filesBeside(path), QStringList());
    QVERIFY(!headerKeepsALog(path));
    ProjectDatabase again;
    again.openReadOnly(path);
    QCOMPARE(pointCount(again), qint64(viewerLast ? 1 : 2));
}

void TestProjectDatabase::aSaveAfterTheFileWasDeletedSaysSoAndWritesNothing() {
    test::TestFolder folder;
    const QString projects = folder.filePath("Progetti");
    QVERIFY(QDir().mkpath(projects));
    const QString path = projects + "/Casa.MRB";
    createEmptyProject(path);
    InterfaceState interface;
    interface.LINGUA = QStringLiteral("FRA");
    ProjectDatabase db;
    db.setMessageLanguage(&interface);
    db.open(path);
    db.transaction([&] { insertNamedPoint(db, QStringLiteral("prima")); });

    // The whole folder goes, as when the program folder is deleted while the program runs.
    QVERIFY(QDir(projects).removeRecursively());
    try {
        db.transaction([&] { insertNamedPoint(db, QStringLiteral("persa")); });
        QFAIL("a change to a deleted project was reported as saved");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.text().startsWith(QStringLiteral("Le fichier du projet ") + path), qPrintable(error.text()));
    }
    // A file of the same name put in its place is another file: still refused.
    QVERIFY(QDir().mkpath(projects));
    createEmptyProject(path);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, db.transaction([&] { insertNamedPoint(db, QStringLiteral("x")); }));
    ProjectDatabase replacement;
    replacement.open(path);
    QCOMPARE(pointCount(replacement), qint64(0));
}

QTEST_GUILESS_MAIN(TestProjectDatabase)
#include "tst_project_database.moc"
