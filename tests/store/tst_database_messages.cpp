/*
 * Checks how database failures become messages for the user. failureOfSqliteCode sorts SQLite
 * result codes into DatabaseFailure kinds, and the message builders turn a DatabaseError into
 * sentences in the chosen Language. One data-driven test causes real failures by opening a second
 * connection on the same project file. It then runs a transaction through showingDatabaseErrors,
 * with a ScriptedDialogService catching what the user would see. The other tests build
 * DatabaseError values directly and compare the texts given by databaseFailureMessage,
 * exportFailedMessage, readOnlyProjectMessage and saveFailureMessage.
 */
#include "common/state/interface_state.h"
#include "store/database_guard.h"
#include "store/database_messages.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "texts/interface_texts.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace quendel;

// QTest::addColumn and QFETCH need a registered metatype, and this lets Language travel through
// the data columns.
Q_DECLARE_METATYPE(quendel::Language)

class TestDatabaseMessages : public QObject {
    Q_OBJECT
private slots:
    void causesOfTheDatabaseCodes_data();
    void causesOfTheDatabaseCodes();
    void aFailedSaveIsToldInTheUsersLanguage_data();
    void aFailedSaveIsToldInTheUsersLanguage();
    void aFailureFoundByTheProgramIsToldInItsOwnWords();
    void aReasonOnALineOfItsOwnStartsASentence_data();
    void aReasonOnALineOfItsOwnStartsASentence();
    void theReadOnlyNoticeFollowsTheLanguage();
    void aFailedSaveSaysWhyTheProjectCannotBeWritten();
};

namespace {

// These are the ways the failing-save test breaks a write. The data rows store them as int because
// this enum has no registered metatype, and the test casts the value back.
enum class Fault { ReadOnly, Locked, Full, Refused };

// Adds a point with a long name: twenty of them take more than the page the full disk leaves.
void insertPoint(const ProjectDatabase& db) {
    // The subquery gives max(ID) + 1, or 1 on an empty table, so repeated calls never collide on
    // ID.
    db.execute(QStringLiteral("INSERT INTO nick (ID, codice, nick) VALUES ((SELECT coalesce(max(ID), 0) + 1 FROM "
                              "nick), '000111', ?)"),
               {QString(2000, u'x')});
}

} // namespace

// Each code is an SQLite result code. An extended code keeps its primary code in the low eight
// bits and adds detail above them, so the extended rows check that such a code sorts like its
// primary one.
void TestDatabaseMessages::causesOfTheDatabaseCodes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<DatabaseFailure>("cause");
    QTest::newRow("read only") << 8 << DatabaseFailure::ReadOnly;
    QTest::newRow("read only, extended: cannot lock") << (8 | (1 << 8)) << DatabaseFailure::ReadOnly;
    QTest::newRow("busy") << 5 << DatabaseFailure::Locked;
    QTest::newRow("locked table") << 6 << DatabaseFailure::Locked;
    QTest::newRow("disk full") << 13 << DatabaseFailure::DiskFull;
    QTest::newRow("constraint, extended: trigger") << (19 | (7 << 8)) << DatabaseFailure::Refused;
    QTest::newRow("damaged") << 11 << DatabaseFailure::Damaged;
    QTest::newRow("not a database") << 26 << DatabaseFailure::Damaged;
    QTest::newRow("disk error, extended: write") << (10 | (3 << 8)) << DatabaseFailure::Unreachable;
    QTest::newRow("cannot open") << 14 << DatabaseFailure::Unreachable;
    // A code with no kind of its own falls back to Other.
    QTest::newRow("generic error") << 1 << DatabaseFailure::Other;
}

void TestDatabaseMessages::causesOfTheDatabaseCodes() {
    QFETCH(int, code);
    QFETCH(DatabaseFailure, cause);
    QCOMPARE(failureOfSqliteCode(code), cause);
}

// The message column holds the whole first line of the dialog: the shared not-saved lead, then the
// cause after a colon in lower case.
void TestDatabaseMessages::aFailedSaveIsToldInTheUsersLanguage_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("message");
    const QString notSaved = QStringLiteral("Le modifiche al progetto non sono state salvate: ");
    const QString nichtGespeichert = QStringLiteral("Die Änderungen am Projekt wurden nicht gespeichert: ");
    QTest::newRow("read only, Italian") << int(Fault::ReadOnly) << Language::Italian
                                        << notSaved + "il file o la sua cartella sono in sola lettura.";
    QTest::newRow("read only, German") << int(Fault::ReadOnly) << Language::German
                                       << nichtGespeichert + "die Datei oder ihr Ordner ist schreibgeschützt.";
    QTest::newRow("locked, Italian")
        << int(Fault::Locked) << Language::Italian
        << notSaved + "il file è bloccato da un altro programma. Chiudere l'altro programma e riprovare.";
    QTest::newRow("locked, German") << int(Fault::Locked) << Language::German
                                    << nichtGespeichert +
                                           "die Datei ist von einem anderen Programm gesperrt. Das andere Programm "
                                           "schließen und erneut versuchen.";
    QTest::newRow("disk full, Italian") << int(Fault::Full) << Language::Italian
                                        << notSaved + "il disco è pieno. Liberare spazio e riprovare.";
    QTest::newRow("disk full, German")
        << int(Fault::Full) << Language::German
        << nichtGespeichert + "der Datenträger ist voll. Speicherplatz freigeben und erneut versuchen.";
    QTest::newRow("refused, Italian") << int(Fault::Refused) << Language::Italian
                                      << notSaved + "la modifica è stata rifiutata perché un valore non è ammesso.";
    QTest::newRow("refused, German") << int(Fault::Refused) << Language::German
                                     << nichtGespeichert +
                                            "die Änderung wurde abgelehnt, weil ein Wert nicht zulässig ist.";
}

// A real failure of each kind, shown through the guard every window uses: the sentence in the
// user's language first, then at most the database's own words, never the statement or the
// driver's phrase.
void TestDatabaseMessages::aFailedSaveIsToldInTheUsersLanguage() {
    QFETCH(int, fault);
    QFETCH(Language, language);
    QFETCH(QString, message);

    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    test::buildProjectFromFixture(path, "empty.sql");
    ProjectDatabase db;
    // A second connection under its own name stands for another program holding the same file. The
    // distinct name keeps it from replacing Qt's default connection.
    const QString otherName = QStringLiteral("other program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherName);
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery prepare(other);
        switch (static_cast<Fault>(fault)) {
        case Fault::ReadOnly:
            // Here the write fails because db itself was opened read only; the other connection
            // stays idle.
            db.openReadOnly(path);
            break;
        case Fault::Locked:
            db.open(path);
            // The exclusive transaction on the other connection holds the lock, so every write
            // from db finds the file busy until the ROLLBACK below.
            QVERIFY(prepare.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            break;
        case Fault::Full:
            db.open(path);
            // Capping the file one page above its present size lets the first rows in but not all
            // twenty long names, so the transaction fails on a full disk. For example, with
            // page_count 5 the limit becomes 6.
            QVERIFY(prepare.exec(QStringLiteral("PRAGMA page_count")) && prepare.next());
            db.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(prepare.value(0).toInt() + 1));
            break;
        case Fault::Refused:
            // The trigger is created before db opens, so db's schema already holds it and the
            // first insert aborts with the trigger's message.
            QVERIFY(prepare.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON nick "
                                                "BEGIN SELECT RAISE(ABORT, 'nome non ammesso'); END")));
            db.open(path);
            break;
        }

        InterfaceState interface;
        interface.INDICE_TESTI = QStringLiteral("1");
        InterfaceTexts texts(interface);
        // The guard writes its sentence in the language these texts are set to, which is the row's
        // language.
        texts.setLanguage(language);
        test::ScriptedDialogService dialogs;
        // The guard runs the work and returns false when it fails with a database error, after
        // showing exactly one dialog.
        const bool saved = showingDatabaseErrors(dialogs, texts, [&] {
            db.transaction([&] {
                // All twenty inserts run in one transaction. In the full-disk case they must
                // overflow the one spare page; in the other cases the first insert already fails.
                for (int i = 0; i < 20; ++i) {
                    insertPoint(db);
                }
            });
        });
        QVERIFY(!saved);
        QCOMPARE(dialogs.shownTexts().size(), 1);
        // The first line must be the language's sentence and the second the database's own words,
        // with no third line.
        const QStringList lines = dialogs.shownTexts().first().split(u'\n');
        QCOMPARE(lines.first(), message);
        QCOMPARE(lines.size(), 2);
        // The second line must not leak the statement, nor contain the words "riga" or "fetch".
        QVERIFY2(!lines.last().contains(QStringLiteral("INSERT")) && !lines.last().contains(QStringLiteral("riga")) &&
                     !lines.last().contains(QStringLiteral("fetch")),
                 qPrintable(lines.last()));
        // This ends the exclusive transaction of the locked case so the file is released. In the
        // other cases no transaction is open, and the result of the call is not checked.
        prepare.exec(QStringLiteral("ROLLBACK"));
    }
    // The connection is removed only after the block, once the QSqlDatabase and QSqlQuery using it
    // are destroyed; Qt warns when a connection still in use is removed.
    QSqlDatabase::removeDatabase(otherName);
}

void TestDatabaseMessages::aFailureFoundByTheProgramIsToldInItsOwnWords() {
    // A DatabaseError made from text alone holds a message the program wrote itself, and it comes
    // back word for word whatever the language.
    const DatabaseError own(QStringLiteral("Il modulo 000111 ha 3 righe nel progetto, non 9."));
    QCOMPARE(databaseFailureMessage(own, Language::French), own.text());
}

void TestDatabaseMessages::aReasonOnALineOfItsOwnStartsASentence_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("Italian") << Language::Italian
                             << "L'esportazione nel file /p/Casa.DB non è riuscita.\n"
                                "Il disco è pieno. Liberare spazio e riprovare.";
    QTest::newRow("Spanish") << Language::Spanish
                             << "La exportación al archivo /p/Casa.DB ha fallado.\n"
                                "El disco está lleno. Libere espacio e inténtelo de nuevo.";
    QTest::newRow("French") << Language::French
                            << "L'exportation vers le fichier /p/Casa.DB a échoué.\n"
                               "Le disque est plein. Libérez de l'espace et réessayez.";
    QTest::newRow("German") << Language::German
                            << "Der Export in die Datei /p/Casa.DB ist fehlgeschlagen.\n"
                               "Der Datenträger ist voll. Speicherplatz freigeben und erneut versuchen.";
}

// After the sentence that says what failed, the reason begins a sentence of its own; after a colon
// it goes on in lower case.
void TestDatabaseMessages::aReasonOnALineOfItsOwnStartsASentence() {
    QFETCH(Language, language);
    QFETCH(QString, message);
    // The failure carries a kind, the driver's words and the statement. Only the reason for the
    // kind and the driver's words may reach a message.
    const DatabaseError full(DatabaseFailure::DiskFull, QStringLiteral("database or disk is full"),
                             QStringLiteral("INSERT INTO nick VALUES (1)"));
    // The reason stands on its own line after the export sentence, so it starts with a capital.
    // The driver's words follow at the very end after a colon.
    const QString told = exportFailedMessage("/p/Casa.DB", databaseFailureReason(full, language), language);
    // section(u'\n', 0, 1) keeps the first two lines: what failed, and why.
    QCOMPARE(told.section(u'\n', 0, 1), message);
    QVERIFY(told.endsWith(QStringLiteral(": database or disk is full")));
    // In databaseFailureMessage the same reason follows a colon, so only its first letter is
    // checked, in lower case.
    QVERIFY(databaseFailureMessage(full, language).contains(QStringLiteral(": ") + message.section(u'\n', 1).at(0).toLower()));
}

void TestDatabaseMessages::theReadOnlyNoticeFollowsTheLanguage() {
    QVERIFY(readOnlyProjectMessage("/p/Casa.MRB", Language::Italian)
                .startsWith(QStringLiteral("Il progetto /p/Casa.MRB è in sola lettura")));
    QVERIFY(readOnlyProjectMessage("/p/Casa.MRB", Language::Spanish)
                .startsWith(QStringLiteral("El proyecto /p/Casa.MRB es de solo lectura")));
}

// A save the user asked for that failed on a read is still told as a save that did not happen.
void TestDatabaseMessages::aFailedSaveSaysWhyTheProjectCannotBeWritten() {
    const DatabaseError locked(DatabaseFailure::Locked, QStringLiteral("database is locked"),
                               QStringLiteral("SELECT ID FROM associazioni"));
    // A Locked failure met on a SELECT still reads as a save that was not made.
    QVERIFY(saveFailureMessage(locked, "/p/Casa.MRB", Language::Italian)
                .startsWith(QStringLiteral("Le modifiche al progetto non sono state salvate: il file è bloccato")));
    const DatabaseError readOnly(DatabaseFailure::ReadOnly, QStringLiteral("attempt to write a readonly database"),
                                 QStringLiteral("INSERT INTO associazioni VALUES (1)"));
    // A read-only failure is told with exactly the read-only project notice, not with the
    // not-saved sentence.
    QCOMPARE(saveFailureMessage(readOnly, "/p/Casa.MRB", Language::German),
             readOnlyProjectMessage("/p/Casa.MRB", Language::German));
}

QTEST_GUILESS_MAIN(TestDatabaseMessages)
#include "tst_database_messages.moc"
