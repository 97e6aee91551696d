// Every way the program opens a project file, or a file it reads as one, leaves the file as one file:
// whatever journal its header names, sound, damaged or refused, nothing of the program's stands beside
// it once the program lets go, and a file the program must not write is byte for byte as it was.
#include "common/state/project_state.h"
#include "reports/clone_sample.h"
#include "reports/nick_export.h"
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
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

using namespace quendel;
using test::filesBeside;
using test::headerKeepsALog;

namespace {

enum class Way {
    // The start window: the project opened, checked beside the opening, and closed.
    Project,
    // The clone window's sample, opened for reading only, its modules listed, and closed.
    Sample,
    // The project opened as from the start window, its modules exported beside it, and closed.
    Export,
    // The check of the file's rows against its indexes, on a connection of its own.
    Check,
};

enum class Condition { Sound, Damaged, Refused };

QByteArray fileHash(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// Runs `sql` on the closed file at `path` as another SQLite program does.
bool runOnFile(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    const bool done = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// A project in the given condition at `path`, its header in the log's mode or the classic journal.
void makeProject(const QString& path, Condition condition, bool logMode) {
    test::buildProjectFromFixture(path, QStringLiteral("clone_sample.sql"));
    if (condition == Condition::Damaged) {
        QVERIFY(test::damageIndexEntry(path, QStringLiteral("nick_by_kind_name_and_row")).isValid());
    } else if (condition == Condition::Refused) {
        // Every page sound, but its links lack a column that the program reads.
        QVERIFY(runOnFile(path, "ALTER TABLE associazioni DROP COLUMN \"and\""));
    }
    if (logMode) {
        QVERIFY(test::switchToLogMode(path));
    }
    QCOMPARE(headerKeepsALog(path), logMode);
    QCOMPARE(filesBeside(path), QStringList());
}

// Opens the project at `path` as the start window does, with the check beside the opening run to
// its end; returns the refusal, "" when the project is open.
QString openAsProject(ProjectDatabase& db, const QString& path, Condition condition) {
    ProjectState project;
    project.PERCORSO_PROGETTO = path;
    const QString refusal = APRI_DATABASE_NICK(db, project);
    if (refusal.isEmpty()) {
        ProjectIntegrityCheck check(db);
        QSignalSpy finished(&check, &ProjectIntegrityCheck::finished);
        check.start();
        finished.wait(10000);
        if (condition == Condition::Damaged && !db.writesStopped()) {
            return QStringLiteral("a damaged project was taken for a sound one");
        }
    }
    return refusal;
}

} // namespace

class TestProjectWaysIn : public QObject {
    Q_OBJECT

private slots:
    void eachWayInLeavesTheFileAlone_data();
    void eachWayInLeavesTheFileAlone();
    void aSampleOpenInAnotherCopyIsLeftToThatCopy_data();
    void aSampleOpenInAnotherCopyIsLeftToThatCopy();
    void aProjectReopenedAfterItsRepairIsOneSoundFile();
    void twoCopiesLettingGoTogetherLeaveOneFile();
};

void TestProjectWaysIn::eachWayInLeavesTheFileAlone_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("logMode");
    QTest::addColumn<Condition>("condition");
    const std::pair<Way, const char*> ways[] = {
        {Way::Project, "project"}, {Way::Sample, "sample"}, {Way::Export, "export"}, {Way::Check, "check"}};
    const std::pair<Condition, const char*> conditions[] = {
        {Condition::Sound, "sound"}, {Condition::Damaged, "damaged"}, {Condition::Refused, "refused"}};
    for (const auto& [way, wayName] : ways) {
        for (const bool logMode : {false, true}) {
            for (const auto& [condition, conditionName] : conditions) {
                if ((way == Way::Export || way == Way::Check) && condition == Condition::Refused) {
                    // Only a project that opened is exported; the check refuses nothing.
                    continue;
                }
                QTest::addRow("%s, %s, %s", wayName, logMode ? "log's mode" : "classic journal", conditionName)
                    << way << logMode << condition;
            }
        }
    }
}

void TestProjectWaysIn::eachWayInLeavesTheFileAlone() {
    QFETCH(Way, way);
    QFETCH(bool, logMode);
    QFETCH(Condition, condition);
    test::TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("Campione.MRB"));
    makeProject(path, condition, logMode);
    const QByteArray before = fileHash(path);
    const QByteArray rowsBefore = condition == Condition::Refused ? QByteArray() : test::projectRowHash(path);
    QCOMPARE(filesBeside(path), QStringList());

    // Whether the program may write the file: only a sound project it opened, and only to leave it in
    // the classic journal as it lets go.
    bool mayWrite = false;
    QString exported;
    switch (way) {
    case Way::Project: {
        ProjectDatabase db;
        const QString refusal = openAsProject(db, path, condition);
        QCOMPARE(refusal.isEmpty(), condition != Condition::Refused);
        mayWrite = condition == Condition::Sound;
        break;
    }
    case Way::Sample: {
        CloneSample sample;
        const QString refusal = sample.open(path);
        QVERIFY2(refusal.isEmpty() == (condition != Condition::Refused), qPrintable(refusal));
        if (refusal.isEmpty()) {
            // A damaged sample is refused as it is listed, before anything is cloned from it.
            const SampleListing listing = sample.ELENCO_MODULI_IMPORTATI();
            QCOMPARE(listing.rows.isEmpty(), condition == Condition::Damaged);
            QVERIFY2(listing.refusal.contains(QStringLiteral("danneggiato")) == (condition == Condition::Damaged),
                     qPrintable(listing.refusal));
        }
        sample.close();
        break;
    }
    case Way::Export: {
        ProjectDatabase db;
        QCOMPARE(openAsProject(db, path, condition), QString());
        exported = nickExportPath(path);
        const NickExportResult result = CONVERTI_NICK_SQLITE(db, exported, {});
        QVERIFY2(result.done, qPrintable(result.error));
        QVERIFY(result.rows > 0);
        QCOMPARE(filesBeside(exported), QStringList());
        mayWrite = condition == Condition::Sound;
        break;
    }
    case Way::Check:
        QCOMPARE(integrityFindingsOfFile(path, IntegrityDepth::RowsAndIndexes).isEmpty(),
                 condition == Condition::Sound);
        break;
    }

    QCOMPARE(filesBeside(path), QStringList());
    if (mayWrite) {
        // As a normal close leaves it: in the classic journal, every row as it was.
        QVERIFY(!headerKeepsALog(path));
    } else {
        QCOMPARE(fileHash(path), before);
    }
    if (condition != Condition::Refused) {
        QCOMPARE(test::projectRowHash(path), rowsBefore);
        QCOMPARE(filesBeside(path), QStringList());
    }
    if (!exported.isEmpty()) {
        QCOMPARE(filesBeside(exported), QStringList());
        QVERIFY(!headerKeepsALog(exported));
    }
}

void TestProjectWaysIn::aSampleOpenInAnotherCopyIsLeftToThatCopy_data() {
    QTest::addColumn<bool>("logMode");
    QTest::addColumn<bool>("sampleLast");
    for (const bool logMode : {false, true}) {
        for (const bool sampleLast : {false, true}) {
            QTest::addRow("%s, the %s lets go last", logMode ? "log's mode" : "classic journal",
                          sampleLast ? "sample" : "copy that writes it")
                << logMode << sampleLast;
        }
    }
}

// Another copy of the program has the sample open as its project and saves into it while the clone
// window reads it. Whichever lets go last, the copy that writes it leaves it as one file in the
// classic journal, with every save in it.
void TestProjectWaysIn::aSampleOpenInAnotherCopyIsLeftToThatCopy() {
    QFETCH(bool, logMode);
    QFETCH(bool, sampleLast);
    test::TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("Campione.MRB"));
    makeProject(path, Condition::Sound, logMode);
    test::ProjectOpenInAnotherProcess writer(path, test::ProjectOpenInAnotherProcess::Then::SaveOnRequest);
    QVERIFY(writer.isOpen());

    CloneSample sample;
    QCOMPARE(sample.open(path), QString());
    const SampleListing listing = sample.ELENCO_MODULI_IMPORTATI();
    QVERIFY2(listing.refusal.isEmpty(), qPrintable(listing.refusal));
    QVERIFY(!listing.rows.isEmpty());
    QVERIFY(writer.save());
    QVERIFY(!sample.linkRows().isEmpty());
    if (sampleLast) {
        QVERIFY(writer.leave());
        sample.close();
    } else {
        sample.close();
        QVERIFY(writer.save());
        QVERIFY(writer.leave());
    }

    QCOMPARE(filesBeside(path), QStringList());
    QVERIFY(!headerKeepsALog(path));
    ProjectDatabase again;
    again.openReadOnly(path);
    const qint64 saved = again.query(QStringLiteral("SELECT count(*) AS n FROM nick WHERE codice = '0C0C0C'"))
                             .first()
                             .integer(QStringLiteral("n"));
    QCOMPARE(saved, qint64(sampleLast ? 1 : 2));
}

// A damaged project in the log's mode, repaired, then closed and opened again: one sound file in the
// classic journal, with only the copy kept before the repair beside it.
void TestProjectWaysIn::aProjectReopenedAfterItsRepairIsOneSoundFile() {
    test::TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("Casa.MRB"));
    makeProject(path, Condition::Damaged, true);
    const QString copy = keptCopyPath(path, QDateTime(QDate(2026, 3, 1), QTime(9, 30)), Language::Italian);
    {
        ProjectDatabase db;
        QCOMPARE(openAsProject(db, path, Condition::Damaged), QString());
        QCOMPARE(repairIndexes(db, copy).outcome, IndexRepair::Outcome::Repaired);
    }
    QCOMPARE(filesBeside(path), QStringList());
    QCOMPARE(filesBeside(copy), QStringList());
    QVERIFY(!headerKeepsALog(path));
    const QByteArray copyBytes = fileHash(copy);

    ProjectDatabase db;
    QCOMPARE(openAsProject(db, path, Condition::Sound), QString());
    QVERIFY(!db.isReadOnly());
    db.transaction([&] { db.execute(QStringLiteral("UPDATE nick SET note = 'dopo' WHERE ID = 1")); });
    db.close();
    QCOMPARE(filesBeside(path), QStringList());
    QVERIFY(!headerKeepsALog(path));
    QVERIFY(integrityFindingsOfFile(path, IntegrityDepth::RowsAndIndexes).isEmpty());
    QCOMPARE(fileHash(copy), copyBytes);
    QCOMPARE(filesBeside(path), QStringList());
}

// Two copies have the project open, one writing it and one viewing it, and let go at the same moment:
// whichever is the last, the file ends as one file in the classic journal, sound, with every save.
void TestProjectWaysIn::twoCopiesLettingGoTogetherLeaveOneFile() {
    for (int round = 0; round < 5; ++round) {
        test::TestFolder folder;
        const QString path = folder.filePath(QStringLiteral("Casa.MRB"));
        makeProject(path, Condition::Sound, round % 2 == 1);
        test::ProjectOpenInAnotherProcess writer(path, test::ProjectOpenInAnotherProcess::Then::SaveOnRequest);
        QVERIFY(writer.isOpen());
        ProjectDatabase viewer;
        viewer.open(path);
        QVERIFY(viewer.isOpenElsewhere());
        QVERIFY(writer.save());
        writer.askToLeave();
        viewer.close();
        QVERIFY(writer.leave());
        QCOMPARE(filesBeside(path), QStringList());
        QVERIFY(!headerKeepsALog(path));
        QVERIFY(integrityFindingsOfFile(path, IntegrityDepth::RowsAndIndexes).isEmpty());
        QCOMPARE(filesBeside(path), QStringList());
    }
}

QTEST_MAIN(TestProjectWaysIn)
#include "tst_project_ways_in.moc"
