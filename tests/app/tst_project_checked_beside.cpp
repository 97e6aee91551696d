// What the program does beside the opening of a project: the check of the file's rows against its
// indexes, which tells the person of a damaged file, keeps it from being written and repairs it only
// once a copy of it as it was is kept; and the watch on the saves of another copy, which keeps the
// list and the count of a project only viewed in step with the copy that writes it.
#include "store/database_error.h"
#include "store/project_database.h"
#include "store/project_soundness.h"
#include "support/application_run.h"
#include "support/damaged_index.h"
#include "support/fixtures.h"
#include "support/second_process.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace quendel;

namespace {

QByteArray fileHash(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Opens the project at `path` from the start window, as a person does, until the project window shows.
void openFromStartWindow(test::ApplicationRun& run, const QString& path) {
    QVERIFY(run.application().start());
    QTRY_VERIFY(test::visibleWindow("Form1"));
    run.dialogs().queueFile(path);
    test::clickControl(test::visibleWindow("Form1"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3") && !test::visibleWindow("Form1"));
}

// The viewing-only notice of the window shown, or null.
QLabel* viewingOnlyNotice(QWidget* window) {
    auto* notice = window ? window->findChild<QLabel*>(QStringLiteral("readOnlyNotice")) : nullptr;
    return notice && notice->isVisible() ? notice : nullptr;
}

// Runs `sql` on a connection of this test's own: another writer of the file.
int countInTitle(const QWidget* window) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("moduli presenti\\s+(\\d+)$")).match(window->windowTitle());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

class TestProjectCheckedBeside : public QObject {
    Q_OBJECT
private slots:
    void aDamagedProjectIsToldKeptFromWritesAndRepairedFromAKeptCopy_data();
    void aDamagedProjectIsToldKeptFromWritesAndRepairedFromAKeptCopy();
    void theViewingCopyShowsItAndFollowsTheWritersSaves();
    void theViewingCopyLearnsOfTheWritersRepair();
};

void TestProjectCheckedBeside::aDamagedProjectIsToldKeptFromWritesAndRepairedFromAKeptCopy_data() {
    QTest::addColumn<bool>("repair");
    QTest::newRow("the repair declined") << false;
    QTest::newRow("the repair accepted") << true;
}

void TestProjectCheckedBeside::aDamagedProjectIsToldKeptFromWritesAndRepairedFromAKeptCopy() {
    QFETCH(bool, repair);
    test::ApplicationRun run;
    const QString path = run.useProjectFromFixture(QStringLiteral("module_editor.sql"), QStringLiteral("Casa"));
    const test::DamagedEntry entry = test::damageIndexEntry(path, QStringLiteral("nick_by_kind_name_and_row"));
    QVERIFY(entry.isValid());
    const QByteArray damaged = fileHash(path);
    // The program without a voice says so as it starts; then the answer to the offer of the repair.
    run.dialogs().queueAnswer(DialogService::Answer::Ok);
    run.dialogs().queueAnswer(repair ? DialogService::Answer::Yes : DialogService::Answer::No);
    openFromStartWindow(run, path);

    // Told within seconds, with SQLite's words; the offer names the copy to be kept beside the file.
    const auto toldAt = [&] {
        const QList<test::ScriptedDialogService::Shown>& shown = run.dialogs().shown();
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown.at(i).text.contains(QStringLiteral("danneggiato"))) {
                return i;
            }
        }
        return qsizetype(-1);
    };
    QTRY_VERIFY_WITH_TIMEOUT(toldAt() >= 0, 10000);
    const qsizetype at = toldAt();
    const test::ScriptedDialogService::Shown told = run.dialogs().shown().at(at);
    QVERIFY2(told.text.startsWith("Il progetto " + QDir::toNativeSeparators(path) + " è danneggiato"),
             qPrintable(told.text));
    QVERIFY2(told.text.contains(QStringLiteral("row %1 missing from index").arg(entry.id)), qPrintable(told.text));
    QCOMPARE(told.buttons, DialogService::Buttons::YesNo);
    QCOMPARE(told.safeAnswer, DialogService::Answer::No);
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("accanto ad esso, come (.+\\.MRB)\\.$")).match(told.text);
    QVERIFY2(named.hasMatch(), qPrintable(told.text));
    const QString copy = QDir::fromNativeSeparators(named.captured(1));
    QCOMPARE(QFileInfo(copy).absolutePath(), QFileInfo(path).absolutePath());
    ProjectDatabase& database = run.application().database();

    if (!repair) {
        QCOMPARE(run.dialogs().shown().size(), at + 1);
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(database.writesStopped());
        // The project window says it is only viewed, and nothing reaches the file.
        QTRY_VERIFY(viewingOnlyNotice(test::visibleWindow("Form3")));
        QVERIFY2(viewingOnlyNotice(test::visibleWindow("Form3"))->text().contains("è danneggiato"),
                 qPrintable(viewingOnlyNotice(test::visibleWindow("Form3"))->text()));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, database.transaction([&] {
            database.execute(QStringLiteral("UPDATE nick SET note = 'x'"));
        }));
        database.close();
        QCOMPARE(fileHash(path), damaged);
        return;
    }

    QTRY_COMPARE(run.dialogs().shown().size(), at + 2);
    const QString outcome = run.dialogs().shown().at(at + 1).text;
    QVERIFY2(outcome.contains("sono stati ricostruiti") && outcome.contains(QDir::toNativeSeparators(copy)),
             qPrintable(outcome));
    // The copy is the file as it was; the file is sound, and found by name again.
    QVERIFY(QFileInfo::exists(copy));
    QVERIFY(!integrityFindingsOfFile(copy, IntegrityDepth::RowsAndIndexes).isEmpty());
    QVERIFY(integrityFindingsOfFile(path, IntegrityDepth::RowsAndIndexes).isEmpty());
    QCOMPARE(database.query(QStringLiteral("SELECT ID FROM nick INDEXED BY nick_by_kind_name_and_row "
                                           "WHERE tipologia = ? AND nick = ?"),
                            {entry.kind, entry.name})
                 .count(),
             1);
    QVERIFY(!database.isReadOnly());
    QTRY_VERIFY(test::visibleWindow("Form3"));
    QVERIFY(!viewingOnlyNotice(test::visibleWindow("Form3")));
}

void TestProjectCheckedBeside::theViewingCopyShowsItAndFollowsTheWritersSaves() {
    test::ApplicationRun run;
    const QString path = run.useProjectFromFixture(QStringLiteral("every_module_type.sql"), QStringLiteral("Casa"));
    // Another copy of the program has the project open for writing.
    test::ProjectOpenInAnotherProcess writer(path, test::ProjectOpenInAnotherProcess::Then::SaveOnRequest);
    QVERIFY(writer.isOpen());
    openFromStartWindow(run, path);
    QVERIFY(run.application().database().isOpenElsewhere());
    QWidget* window = test::visibleWindow("Form3");
    QLabel* notice = viewingOnlyNotice(window);
    QVERIFY(notice);
    QVERIFY2(notice->text().contains("è già aperto in un'altra copia del programma"), qPrintable(notice->text()));
    const int before = countInTitle(window);
    QVERIFY2(before > 1, qPrintable(window->windowTitle()));

    // The writer saves a module: the list and the count follow, and the window still says it is only
    // viewed.
    QVERIFY(writer.save());
    QTRY_COMPARE_WITH_TIMEOUT(countInTitle(window), before + 1, 5000);
    QVERIFY(viewingOnlyNotice(test::visibleWindow("Form3")));
    QVERIFY(writer.leave());
}

// A damaged project viewed here while another copy of the program writes it: once that copy has
// repaired it, this one no longer says it is damaged, only that the other copy has it open.
void TestProjectCheckedBeside::theViewingCopyLearnsOfTheWritersRepair() {
    test::ApplicationRun run;
    const QString path = run.useProjectFromFixture(QStringLiteral("module_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(test::damageIndexEntry(path, QStringLiteral("nick_by_kind_name_and_row")).isValid());
    test::ProjectOpenInAnotherProcess writer(path, test::ProjectOpenInAnotherProcess::Then::RepairOnRequest);
    QVERIFY(writer.isOpen());
    openFromStartWindow(run, path);
    QVERIFY(run.application().database().isOpenElsewhere());
    QTRY_VERIFY_WITH_TIMEOUT(viewingOnlyNotice(test::visibleWindow("Form3")) &&
                                 viewingOnlyNotice(test::visibleWindow("Form3"))->text().contains("è danneggiato"),
                             10000);
    const qsizetype told = run.dialogs().shown().size();

    QVERIFY(writer.repair());
    QTRY_VERIFY_WITH_TIMEOUT(viewingOnlyNotice(test::visibleWindow("Form3")) &&
                                 !viewingOnlyNotice(test::visibleWindow("Form3"))->text().contains("danneggiato"),
                             10000);
    QVERIFY2(viewingOnlyNotice(test::visibleWindow("Form3"))->text().contains("è già aperto in un'altra copia del programma"),
             qPrintable(viewingOnlyNotice(test::visibleWindow("Form3"))->text()));
    QVERIFY(!run.application().database().writesStopped());
    QVERIFY(run.application().database().isReadOnly());
    // Nothing more to answer: the window shows the project as it is now.
    QCOMPARE(run.dialogs().shown().size(), told);
    QVERIFY(writer.leave());
}

QTEST_MAIN(TestProjectCheckedBeside)
#include "tst_project_checked_beside.moc"
