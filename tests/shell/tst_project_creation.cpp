/*
 * Tests CREA_PROGETTO, which checks a project name, copies the template to NAME.MRB in the program
 * folder, opens it, resets the per-project state and shows the project window. Each outcome is
 * reported in a dialog with the creation caption. Each test uses a fresh ShellHarness whose folder
 * already holds both templates and whose texts are Italian unless changed. After each call the
 * tests check the disk, the dialogs, the navigator calls and whether the database is open.
 */
#include "shell/project_creation.h"
#include "shell_harness.h"
#include "store/project_database.h"
#include "store/project_template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace quendel;

class TestProjectCreation : public QObject {
    Q_OBJECT
private slots:
    void createsOpensAndShowsTheProject();
    void refusesNamesAndNeverOverwrites_data();
    void refusesNamesAndNeverOverwrites();
    void missingTemplateIsReportedAndNothingIsCreated();
    void aLogLeftUnderTheNameIsRefusedBeforeAnythingIsWritten_data();
    void aLogLeftUnderTheNameIsRefusedBeforeAnythingIsWritten();
    void spanishTextsKeepTheFixedItalianMessage();
};

void TestProjectCreation::createsOpensAndShowsTheProject() {
    test::ShellHarness h;
    // A non-zero counter makes the reset to 0 on creation visible.
    h.state.modules.ULTIMO_PROGRESSIVO = 17;
    QVERIFY(CREA_PROGETTO(h.services, QStringLiteral("Casa")));

    const QString path = h.folder.filePath("Casa.MRB");
    QVERIFY(QFile::exists(path));
    QCOMPARE(h.dialogs.shownTexts(), QStringList{"Progetto Casa Creato"});
    // The caption starts with five blanks and is compared exactly.
    QCOMPARE(h.dialogs.shown().front().title, QStringLiteral("     Creazione progetto"));
    QCOMPARE(h.state.project.NOME_PROGETTO, QStringLiteral("Casa"));
    QCOMPARE(h.state.project.PERCORSO_PROGETTO, path);
    QCOMPARE(h.state.modules.ULTIMO_PROGRESSIVO, 0);
    QVERIFY(h.database.isOpen());
    QCOMPARE(h.database.path(), path);
    // The new project starts with an empty nick table, as created by createEmptyProject for the
    // template.
    QCOMPARE(h.database.query("SELECT COUNT(*) AS n FROM nick").row(0).text("n"), QStringLiteral("0"));
    QCOMPARE(h.navigator.calls, QStringList{"showProjectWindow"});
}

// Every refused name gets the generic message, except the existing name, whose message is the name
// followed by two blanks and the Italian notice.
void TestProjectCreation::refusesNamesAndNeverOverwrites_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "Inserire un nome progetto valido";
    QTest::newRow("leading blank") << " Casa" << "Inserire un nome progetto valido";
    QTest::newRow("existing") << "Casa" << "Casa  Questo progetto esiste gia";
    QTest::newRow("into a folder") << "../Casa" << "Inserire un nome progetto valido";
    QTest::newRow("parent folder") << ".." << "Inserire un nome progetto valido";
    QTest::newRow("a slash") << "a/b" << "Inserire un nome progetto valido";
    QTest::newRow("hidden file") << ".Casa" << "Inserire un nome progetto valido";
    // Three hundred characters is over the length that checkNewProjectName accepts; 251 is the
    // longest that passes.
    QTest::newRow("300 characters") << QString(300, u'x') << "Inserire un nome progetto valido";
}

void TestProjectCreation::refusesNamesAndNeverOverwrites() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    test::ShellHarness h;
    // Casa.MRB is written with known bytes first, so every row can check that refusing a name
    // never touches it.
    QFile existing(h.folder.filePath("Casa.MRB"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("someone's project");
    existing.close();

    QVERIFY(!CREA_PROGETTO(h.services, name));
    QCOMPARE(h.dialogs.shownTexts(), QStringList{message});
    QCOMPARE(h.dialogs.shown().front().title, QStringLiteral("     Creazione progetto"));
    QVERIFY(h.navigator.calls.isEmpty());
    QVERIFY(!h.database.isOpen());
    QVERIFY(h.state.project.NOME_PROGETTO.isEmpty());
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("someone's project"));
    // The ".Casa" row must not leave a hidden file behind.
    QVERIFY(!QFile::exists(h.folder.filePath(".Casa.MRB")));
}

void TestProjectCreation::missingTemplateIsReportedAndNothingIsCreated() {
    test::ShellHarness h;
    // The pristine copy is still present, but removing only the working template is enough for
    // creation to fail with one message and no file.
    QVERIFY(QFile::remove(h.folder.filePath(templateFileName)));
    QVERIFY(!CREA_PROGETTO(h.services, QStringLiteral("Casa")));
    QCOMPARE(h.dialogs.shown().size(), 1);
    QVERIFY(h.dialogs.shownTexts().front().startsWith(QStringLiteral("Impossibile creare il progetto Casa")));
    QVERIFY(!QFile::exists(h.folder.filePath("Casa.MRB")));
    QVERIFY(h.navigator.calls.isEmpty());
}

// Each row gives the suffix of the log file left behind, whether German texts are used and how the
// message must start, so the refusal text follows the chosen language.
void TestProjectCreation::aLogLeftUnderTheNameIsRefusedBeforeAnythingIsWritten_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("message");
    QTest::newRow("another project's write-ahead log") << "-wal" << false << "Il progetto non è stato creato";
    QTest::newRow("a journal left by a crash") << "-journal" << true << "Das Projekt wurde nicht angelegt";
}

// Another project renamed while open leaves its log under its old name; a new project under that name
// would meet it. Nothing is written, and the person is told why and what to do.
void TestProjectCreation::aLogLeftUnderTheNameIsRefusedBeforeAnythingIsWritten() {
    QFETCH(QString, suffix);
    QFETCH(bool, german);
    QFETCH(QString, message);
    test::ShellHarness h;
    h.texts.setLanguage(german ? Language::German : Language::Italian);
    const QString path = h.folder.filePath("Casa.MRB");
    const QString log = path + suffix;
    {
        // A log with pages of another project, taken while that project had it open.
        const QString other = h.folder.filePath("Altro.MRB");
        // A row is written in a transaction while the other project is open, so its -wal file
        // holds pages. That file is then copied under Casa.MRB's log name.
        createEmptyProject(other);
        ProjectDatabase db;
        db.open(other);
        db.transaction([&] { db.execute("INSERT INTO nick (ID, codice, nick) VALUES (1, '0A1B12', 'altro')"); });
        QVERIFY(QFile::copy(other + "-wal", log));
    }
    // The log's bytes are kept so the test can show that the refusal left them unchanged.
    const QByteArray logBefore = [&] {
        QFile file(log);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    QVERIFY(!logBefore.isEmpty());

    QVERIFY(!CREA_PROGETTO(h.services, QStringLiteral("Casa")));
    QCOMPARE(h.dialogs.shown().size(), 1);
    const QString told = h.dialogs.shownTexts().front();
    QVERIFY2(told.startsWith(message), qPrintable(told));
    // The message names the log by its path in native separators, so the person can find it.
    QVERIFY2(told.contains(QDir::toNativeSeparators(log)), qPrintable(told));
    QVERIFY(!QFileInfo::exists(path));
    // With no -shm file either, no database was ever opened at the new path.
    QVERIFY(!QFileInfo::exists(path + "-shm"));
    QFile after(log);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), logBefore);
    QVERIFY(h.navigator.calls.isEmpty());
    QVERIFY(!h.database.isOpen());

    // Once the log is moved away, the name is free.
    QVERIFY(QFile::rename(log, h.folder.filePath("altrove")));
    // The dialog list is emptied so only the second attempt's messages remain.
    h.dialogs.clear();
    QVERIFY(CREA_PROGETTO(h.services, QStringLiteral("Casa")));
}

// With Spanish texts, the success message and caption are translated, but the message for an
// existing project stays in fixed Italian.
void TestProjectCreation::spanishTextsKeepTheFixedItalianMessage() {
    test::ShellHarness h;
    h.texts.setLanguage(Language::Spanish);
    QVERIFY(CREA_PROGETTO(h.services, QStringLiteral("Casa")));
    QVERIFY(!CREA_PROGETTO(h.services, QStringLiteral("Casa")));
    QCOMPARE(h.dialogs.shownTexts(),
             (QStringList{"Proyecto Casa Creado", "Casa  Questo progetto esiste gia"}));
    QCOMPARE(h.dialogs.shown().back().title, QStringLiteral("     Creación proyecto"));
}

QTEST_GUILESS_MAIN(TestProjectCreation)
#include "tst_project_creation.moc"
