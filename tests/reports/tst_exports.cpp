/*
 * Tests the module-table export (CONVERTI_NICK_SQLITE) and the badge reader export
 * (ESPORTA_LETTORE_1A). Each test builds a project from SQL fixtures, runs an export and reads the
 * written SQLite file back through readTable to compare its columns and rows. The progress
 * callback gets the row and the count and stops the copy by returning false. The tests check that
 * a stopped or failed export leaves the earlier file's rows as they were, and that the folder is
 * left with no working or log files. They also check that leftovers of a killed export are
 * removed, while the user's files with similar names stay.
 */
#include "../store/store_project.h"
#include "reports/badge_reader_export.h"
#include "common/state/interface_state.h"
#include "reports/nick_export.h"
#include "store/punto_modulo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

using namespace quendel;

class TestExports : public QObject {
    Q_OBJECT
private slots:
    void exportFileSitsBesideTheProject_data();
    void exportFileSitsBesideTheProject();
    void captionsCountThePercentage();
    void nickExportCopiesSchemaAndRows();
    void emptyTableGivesAFileWithoutTable();
    void stoppedNickExportLeavesThePreviousFile();
    void nickExportThatCannotReplaceTheTargetSaysSo();
    void anExportBesideAnotherProgramsLogIsRefused();
    void badgeReadersGroupedByRoom();
    void failedBadgeReaderExportLeavesThePreviousFile();
    void theNewFileKeepsNoLogBesideIt();
    void leftoversOfAKilledExportAreRemoved_data();
    void leftoversOfAKilledExportAreRemoved();
};

namespace {

// Every row of `table` in the file at `path`, values joined by "|", with the columns and their types.
struct FileTable {
    QStringList columns;
    QStringList rows;
};

FileTable readTable(const QString& path, const QString& table) {
    ProjectDatabase db;
    db.openReadOnly(path);
    FileTable read;
    for (const ResultRow column : db.query("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table})) {
        read.columns.append(column.text("name") + u' ' + column.text("type"));
    }
    QStringList names;
    for (const QString& column : read.columns) {
        // The name is taken back from "name type" and put in double quotes so that it is read as a
        // column name.
        names.append(u'"' + column.section(u' ', 0, 0) + u'"');
    }
    if (!names.isEmpty()) {
        // The table name goes into the statement as written, so only names chosen by the tests are
        // passed.
        const QueryResult rows = db.query("SELECT typeof(ID) AS t, " + names.join(u',') + " FROM " + table + " ORDER BY ID");
        for (const ResultRow row : rows) {
            QStringList values{row.text("t")};
            for (const QString& column : read.columns) {
                values.append(row.text(column.section(u' ', 0, 0)));
            }
            read.rows.append(values.join(u'|'));
        }
    }
    return read;
}

} // namespace

void TestExports::exportFileSitsBesideTheProject_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("exported");
    // Only the extension changes: the folder, the base name and its spaces stay, whether the
    // extension is upper or lower case.
    QTest::newRow("MRB") << "/case/casa.MRB" << "/case/casa.DB";
    QTest::newRow("mdb") << "/case/Villa Rossi.mdb" << "/case/Villa Rossi.DB";
}

void TestExports::exportFileSitsBesideTheProject() {
    QFETCH(QString, project);
    QFETCH(QString, exported);
    QCOMPARE(nickExportPath(project), exported);
}

void TestExports::captionsCountThePercentage() {
    // 10 of 20 rows is 50%, and the caption keeps a space at its end.
    QCOMPARE(nickExportCaption(10, 20), QString("50% Inserting line 10 of 20 in nick "));
    QStringList captions;
    for (int row = 1; row <= 3; ++row) {
        captions.append(nickExportCaption(row, 3).section(u' ', 0, 0));
    }
    // 1/3 is 33.3% and rounds down to 33; 2/3 is 66.7% and rounds up to 67; 3/3 is 100.
    QCOMPARE(captions, QStringList({"33%", "67%", "100%"}));
    // Halves go to the even neighbour: 1 of 8 is 12.5%.
    QVERIFY(nickExportCaption(1, 8).startsWith("12% "));
}

void TestExports::nickExportCopiesSchemaAndRows() {
    test::StoreProject project({"store_modules.sql"});
    // A long text, a value with apostrophes and a missing value.
    project.db.execute("UPDATE nick SET riserva4 = ?, nick = 'L''ALTRO ''' , dati_aggiuntivi1 = NULL WHERE ID = 34",
                       {QString(300, u'7')});
    const QString target = nickExportPath(project.db.path());
    QStringList progress;
    // The callback runs once per row copied: 64 calls for 64 rows, the last one being 64/64.
    const NickExportResult result = CONVERTI_NICK_SQLITE(project.db, target, [&](qint64 row, qint64 count) {
        progress.append(QString::number(row) + u'/' + QString::number(count));
        return true;
    });
    QVERIFY2(result.done, qPrintable(result.error));
    QCOMPARE(result.rows, 64);
    QCOMPARE(progress.size(), 64);
    QCOMPARE(progress.last(), QString("64/64"));

    const FileTable exported = readTable(target, "nick");
    // The export keeps the source table's column order and declared types.
    QCOMPARE(exported.columns,
             QStringList({"ID INTEGER", "codice TEXT", "campo TEXT", "numero_filo TEXT", "nick TEXT", "note TEXT",
                          "nick_numerico INTEGER", "modo TEXT", "tipologia TEXT", "connesso TEXT", "riserva TEXT",
                          "riserva2 TEXT", "riserva3 TEXT", "riserva4 TEXT", "dati_aggiuntivi1 TEXT"}));
    QStringList expected;
    // The expected rows are read in the same column order, each led by "integer" because the
    // exported ID must keep integer storage.
    for (const QString& row : project.rows("SELECT " + PuntoModulo::columnList() + " FROM nick ORDER BY ID")) {
        expected.append("integer|" + row);
    }
    QCOMPARE(exported.rows, expected);
    // Index 33 is expected to hold the row updated above; the doubled quotes in the SQL literal
    // give L'ALTRO '.
    QVERIFY(exported.rows.at(33).contains("|L'ALTRO '|"));
    QVERIFY(exported.rows.at(33).contains(QString(300, u'7')));
    // The NULL value is in the last column, so the row ends with the separator and an empty field.
    QVERIFY(exported.rows.at(33).endsWith(u'|'));
}

// No fixtures means an empty nick table: the earlier non-database file at the target is replaced
// by a database that opens but has no nick table.
void TestExports::emptyTableGivesAFileWithoutTable() {
    test::StoreProject project({});
    const QString target = nickExportPath(project.db.path());
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier export");
    old.close();
    const NickExportResult result = CONVERTI_NICK_SQLITE(project.db, target);
    QVERIFY2(result.done, qPrintable(result.error));
    QCOMPARE(result.rows, 0);
    ProjectDatabase db;
    db.openReadOnly(target);
    QVERIFY(!db.hasTable("nick"));
}

void TestExports::stoppedNickExportLeavesThePreviousFile() {
    test::StoreProject project({"store_modules.sql"});
    const QString target = nickExportPath(project.db.path());
    QVERIFY(CONVERTI_NICK_SQLITE(project.db, target).done);
    const FileTable first = readTable(target, "nick");

    project.db.execute("UPDATE nick SET note = 'Nuovo nome'");
    // Returning false at row 30 stops the copy. The error is the stop message and the earlier
    // file's rows are kept.
    const NickExportResult stopped =
        CONVERTI_NICK_SQLITE(project.db, target, [](qint64 row, qint64) { return row < 30; });
    QVERIFY(!stopped.done);
    QCOMPARE(stopped.error, QString("Esportazione interrotta."));
    QCOMPARE(readTable(target, "nick").rows, first.rows);
    // Nothing is left behind beside the project but the project and its export.
    QCOMPARE(QDir(project.folder.path()).entryList(QDir::Files),
             QStringList({"Prova.DB", "Prova.MRB"}));
}

void TestExports::nickExportThatCannotReplaceTheTargetSaysSo() {
    test::StoreProject project({"store_modules.sql"});
    const QString target = nickExportPath(project.db.path());
    // The target is turned into a folder that is not empty, so it cannot be replaced. The folder
    // and its content must survive.
    QVERIFY(QDir().mkpath(target + "/occupied"));
    const NickExportResult result = CONVERTI_NICK_SQLITE(project.db, target);
    QVERIFY(!result.done);
    QVERIFY2(result.error.startsWith("Impossibile scrivere il file " + target), qPrintable(result.error));
    QVERIFY(QFileInfo(target + "/occupied").isDir());

    // In the user's language.
    InterfaceState interface;
    // "TED" selects German for the messages that the connection gives.
    interface.LINGUA = QStringLiteral("TED");
    project.db.setMessageLanguage(&interface);
    const NickExportResult german = CONVERTI_NICK_SQLITE(project.db, target);
    QVERIFY2(german.error.startsWith("Die Datei " + target + " kann nicht geschrieben werden"), qPrintable(german.error));
}

// Another program that had the previous export open in the log's mode left its log beside it, holding
// pages: a new file under the name would be read together with them. Nothing is written, and the
// person is told which file stands in the way.
void TestExports::anExportBesideAnotherProgramsLogIsRefused() {
    test::StoreProject project({"store_modules.sql"});
    const QString target = nickExportPath(project.db.path());
    QVERIFY(CONVERTI_NICK_SQLITE(project.db, target).done);
    QByteArray log;
    {
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(target).constData(), &other), SQLITE_OK);
        // WAL mode with automatic checkpoints off keeps the update in the -wal file and leaves the
        // main file untouched.
        QCOMPARE(sqlite3_exec(other, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                                     "UPDATE nick SET note = 'altro programma'",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // The log as that program leaves it when it ends without closing the file.
        QFile file(target + "-wal");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The log is read before closing, since closing the last connection checkpoints the WAL
        // and deletes it.
        log = file.readAll();
        QVERIFY(!log.isEmpty());
        sqlite3_close(other);
    }
    QFile file(target + "-wal");
    // Writing the log back rebuilds what a program that ended without closing leaves on disk.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(log);
    file.close();
    // A file that cannot be opened hashes to an empty array.
    const auto hash = [](const QString& path) {
        QFile read(path);
        return read.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(read.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray();
    };
    const QByteArray targetBefore = hash(target);

    const NickExportResult result = CONVERTI_NICK_SQLITE(project.db, target);
    QVERIFY(!result.done);
    QVERIFY2(result.error.startsWith("Il file " + target + " non è stato scritto") &&
                 result.error.contains(target + "-wal"),
             qPrintable(result.error));
    QCOMPARE(hash(target), targetBefore);
    QCOMPARE(hash(target + "-wal"), QCryptographicHash::hash(log, QCryptographicHash::Sha256));
    // Hidden files are listed so that a dot-named working file would show; the only entries are
    // the target, its log and the project.
    QCOMPARE(QDir(project.folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Prova.DB", "Prova.DB-wal", "Prova.MRB"}));
}

void TestExports::badgeReadersGroupedByRoom() {
    test::StoreProject project({"badge_readers.sql"});
    const QString folder = project.folder.path();
    const BadgeReaderExportPaths paths = badgeReaderExportPaths(folder, "Prova");
    // The file goes into the folder ESP_ plus the project name, inside the program folder.
    QCOMPARE(paths.file, folder + "/ESP_Prova/DATI_HARDWARE.db");
    QVERIFY(QDir().mkpath(paths.folder));
    // A file of the user's in the export folder must survive the export.
    QFile mine(paths.folder + "/appunti.txt");
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.close();

    // Each row holds one group. The second row fills all of the last four columns; the others fill
    // only the first of them and leave empty fields.
    const QStringList expected{"integer|1|Cucina|Tre|00031A|||", "integer|2|Sala|Uno|00011A|00021A|00041A|00051A",
                               "integer|3|Sala|Sei|00061A|||"};
    // The second run replaces the first file and gives the same three rows, not six.
    for (int run = 0; run < 2; ++run) {
        const BadgeReaderExportResult result = ESPORTA_LETTORE_1A(project.db, folder, "Prova");
        QVERIFY2(result.done, qPrintable(result.error));
        QCOMPARE(result.file, paths.file);
        QCOMPARE(result.rows, 3);
        const FileTable table = readTable(paths.file, "dati_transponder");
        QCOMPARE(table.columns, QStringList({"ID INTEGER", "A TEXT", "B TEXT", "C TEXT", "D TEXT", "E TEXT", "F TEXT"}));
        QCOMPARE(table.rows, expected);
    }
    QVERIFY(QFileInfo::exists(paths.folder + "/appunti.txt"));
}

void TestExports::failedBadgeReaderExportLeavesThePreviousFile() {
    test::StoreProject project({"badge_readers.sql"});
    const QString folder = project.folder.path();
    QVERIFY(ESPORTA_LETTORE_1A(project.db, folder, "Prova").done);
    const QString file = badgeReaderExportPaths(folder, "Prova").file;
    const FileTable before = readTable(file, "dati_transponder");

    // A project whose module table cannot be read.
    project.db.execute("ALTER TABLE nick RENAME TO nick_rotto");
    // After the rename the module table cannot be read. The error names the table, the earlier
    // rows stay, and no other file is left in the export folder.
    const BadgeReaderExportResult failed = ESPORTA_LETTORE_1A(project.db, folder, "Prova");
    QVERIFY(!failed.done);
    QVERIFY(failed.error.contains("nick"));
    QCOMPARE(readTable(file, "dati_transponder").rows, before.rows);
    QCOMPARE(QDir(folder + "/ESP_Prova").entryList(QDir::Files), QStringList({"DATI_HARDWARE.db"}));
}

void TestExports::theNewFileKeepsNoLogBesideIt() {
    test::StoreProject project({"store_modules.sql"});
    const QString target = nickExportPath(project.db.path());
    QStringList seen;
    // At row 5 the export is still writing, so the snapshot shows its working file.
    const NickExportResult result = CONVERTI_NICK_SQLITE(project.db, target, [&](qint64 row, qint64) {
        if (row == 5) {
            seen = QDir(project.folder.path()).entryList(QDir::Files | QDir::Hidden);
        }
        return true;
    });
    QVERIFY2(result.done, qPrintable(result.error));
    // Two entries: the working file and the project. Prova.DB is not there yet, and no log sits
    // beside the working file. The dot sorts before P.
    QCOMPARE(seen.size(), 2);
    // Hidden, and marked as the program's own.
    QVERIFY2(seen.at(0).startsWith(".Prova.DB.quendel-export-") &&
                 seen.at(0).size() == QString(".Prova.DB.quendel-export-XXXXXX").size(),
             qPrintable(seen.join(u',')));
    QCOMPARE(seen.at(1), QString("Prova.MRB"));
}

void TestExports::leftoversOfAKilledExportAreRemoved_data() {
    QTest::addColumn<bool>("badgeReaders");
    QTest::addColumn<bool>("completes");
    // A module-table run is stopped by its callback at row 3. A badge reader run fails on an
    // unreadable table, since that export takes no callback.
    QTest::newRow("module table, finished") << false << true;
    QTest::newRow("module table, stopped") << false << false;
    QTest::newRow("badge readers, finished") << true << true;
    QTest::newRow("badge readers, failed") << true << false;
}

void TestExports::leftoversOfAKilledExportAreRemoved() {
    QFETCH(bool, badgeReaders);
    QFETCH(bool, completes);
    test::StoreProject project({"badge_readers.sql"});
    const QString programFolder = project.folder.path();
    const QString target =
        badgeReaders ? badgeReaderExportPaths(programFolder, "Prova").file : nickExportPath(project.db.path());
    const auto runExport = [&](bool complete) {
        if (badgeReaders) {
            return ESPORTA_LETTORE_1A(project.db, programFolder, "Prova").done;
        }
        // When complete is false the callback returns false at row 3, so the copy stops.
        return CONVERTI_NICK_SQLITE(project.db, target, [&](qint64 row, qint64) { return complete || row < 3; }).done;
    };
    // A first full run gives the listing of a finished export, which is used as the baseline.
    QVERIFY(runExport(true));
    const QDir folder = QFileInfo(target).absoluteDir();
    const QStringList finished = folder.entryList(QDir::Files | QDir::Hidden);

    // What an export killed while writing leaves: its new file and the log files beside it; and files
    // of the user's whose names only look alike, among them a dot and six letters or digits.
    const QString name = QFileInfo(target).fileName();
    // A leftover name is a dot, the target's name, ".quendel-export-" and six letters or digits,
    // possibly followed by -wal, -shm or -journal.
    const QString killed = u'.' + name + ".quendel-export-";
    const QStringList leftovers{killed + "a1B2c3", killed + "a1B2c3-wal", killed + "a1B2c3-shm",
                                killed + "Zz9Yy8-journal"};
    // These names lack the leading dot or the marker, so each belongs to the user and must stay.
    const QStringList usersFiles{name + ".copia",  name + ".backup", name + ".copia1",
                                 name + ".a1B2c3", name + ".a1B2c3-wal", u'.' + name + ".backup"};
    for (const QString& file : leftovers + usersFiles) {
        QFile written(folder.filePath(file));
        QVERIFY(written.open(QIODevice::WriteOnly));
        // Each file starts like an SQLite file, so only its name decides whether it is removed.
        written.write("SQLite format 3");
    }
    if (!completes && badgeReaders) {
        project.db.execute("ALTER TABLE nick RENAME TO nick_rotto");
    }
    // Whether the run finishes or fails, the leftovers are removed. What remains is the finished
    // listing plus the user's files.
    QCOMPARE(runExport(completes), completes);
    QStringList expected = finished + usersFiles;
    expected.sort();
    QStringList left = folder.entryList(QDir::Files | QDir::Hidden);
    left.sort();
    // Both lists are sorted because the concatenation above is not.
    QCOMPARE(left, expected);
}

QTEST_GUILESS_MAIN(TestExports)
#include "tst_exports.moc"
