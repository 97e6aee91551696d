// A project whose file is renamed, deleted, replaced or overwritten in place from outside while it is
// open: the program closes it at once, without a save being needed to notice, and goes back to the
// start window saying where the project is now, or what became of it.
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/application_run.h"
#include "support/file_size_limit.h"
#include "support/second_process.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

using namespace quendel;

namespace {

// The first point name of the module 0A0A15 in the file at `path`, read by a connection of its own.
QString savedName(const QString& path) {
    QString name;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() &&
            query.value(0).toString() == u"ok" &&
            query.exec(QStringLiteral("SELECT nick FROM nick WHERE codice = '0A0A15' ORDER BY ID LIMIT 1")) &&
            query.next()) {
            name = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return name;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QWidget* openModuleEditor(test::ApplicationRun& run) {
    run.state().module.CODICE_MODULO = QStringLiteral("0A0A15");
    run.state().moduleEntry.TIPO_MODULO = QStringLiteral("15");
    run.application().navigator().showModuleEditor();
    return test::visibleWindow("MODULI");
}

} // namespace

class TestProjectFileLost : public QObject {
    Q_OBJECT
private slots:
    void theProgramLeavesAProjectWhoseFileWent_data();
    void theProgramLeavesAProjectWhoseFileWent();
    void aDialogOverTheProjectIsDismissedFirst();
    void theProgramsOwnSavesNeverCloseTheProject_data();
    void theProgramsOwnSavesNeverCloseTheProject();
    void aProjectLeftForTheStartIsLetGo();
};

void TestProjectFileLost::theProgramLeavesAProjectWhoseFileWent_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("told");
    QTest::newRow("renamed") << "rename"
                             << "è stato rinominato o spostato mentre il progetto era aperto: ora il "
                                "progetto si trova in ";
    QTest::newRow("deleted") << "delete"
                             << "è stato cancellato, o spostato su un altro disco, mentre il progetto era aperto";
    QTest::newRow("one of two links removed") << "unlink"
                                              << "ha perso quel nome mentre il progetto era aperto, ma esiste "
                                                 "ancora con un altro nome";
    QTest::newRow("replaced") << "replace"
                              << "è stato sostituito da un altro file mentre il progetto era aperto";
    const QString overwritten = "è stato sovrascritto o accorciato da un altro programma mentre il progetto era aperto";
    QTest::newRow("another project copied over it") << "copy over" << overwritten;
    QTest::newRow("cut short") << "truncate" << overwritten;
    // The module editor's save comes before the program has looked at the file again.
    QTest::newRow("cut short, then a save") << "truncate and save" << overwritten;
}

void TestProjectFileLost::theProgramLeavesAProjectWhoseFileWent() {
    QFETCH(QString, change);
    QFETCH(QString, told);
    test::ApplicationRun run;
    const QString path =
        run.useProjectFromFixture(QStringLiteral("module_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.application().start());
    QTRY_VERIFY(test::visibleWindow("Form1"));
    run.dialogs().queueFile(path);
    test::clickControl(test::visibleWindow("Form1"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3") && !test::visibleWindow("Form1"));

    // A name saved from the module editor, then another typed and not saved.
    QWidget* editor = openModuleEditor(run);
    QVERIFY(editor);
    auto* name = editor->findChild<QLineEdit*>(QStringLiteral("Text2_1"));
    test::retype(name, QStringLiteral("Salvato"));
    test::clickControl(editor, "Image1_1");
    QTRY_VERIFY(!test::visibleWindow("MODULI"));
    editor = openModuleEditor(run);
    QVERIFY(editor);
    name = editor->findChild<QLineEdit*>(QStringLiteral("Text2_1"));
    QCOMPARE(name->text(), QStringLiteral("Salvato"));
    test::retype(name, QStringLiteral("Non salvato"));
    QVERIFY(QFileInfo::exists(path + "-wal"));
    run.dialogs().clear();

    const QString renamed = run.folder().filePath("Casa_ren.MRB");
    const QString other = run.folder().filePath("Altro.MRB");
    createEmptyProject(other);
    const QByteArray otherBytes = fileBytes(other);
    if (change == u"rename") {
        QVERIFY(QFile::rename(path, renamed));
    } else if (change == u"delete") {
        QVERIFY(QFile::remove(path));
    } else if (change == u"unlink") {
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(renamed).constData()), 0);
        QVERIFY(QFile::remove(path));
    } else if (change == u"replace") {
        QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    } else if (change == u"copy over") {
        QVERIFY(test::runTool(QStringLiteral("cp"), {other, path}));
    } else {
        QVERIFY(test::runTool(QStringLiteral("truncate"), {QStringLiteral("-s"), QStringLiteral("0"), path}));
        if (change == u"truncate and save") {
            test::clickControl(editor, "Image1_1");
        }
    }

    // No save is needed: the change itself is seen.
    QTRY_VERIFY(test::visibleWindow("Form1"));
    QVERIFY(!test::visibleWindow("MODULI"));
    QVERIFY(!test::visibleWindow("Form3"));
    QVERIFY(!run.application().database().isOpen());
    auto shown = run.dialogs().shown();
    if (change == u"truncate and save") {
        // The save is refused, and said so, before the project is left.
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.first().text.contains(QStringLiteral("La modifica non è stata salvata")),
                 qPrintable(shown.first().text));
        shown.removeFirst();
    }
    QCOMPARE(shown.size(), 1);
    const QString message = shown.first().text;
    QVERIFY2(message.startsWith(QStringLiteral("Il file del progetto ") + QDir::toNativeSeparators(path) +
                                u' ' + told),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("le modifiche non ancora salvate")), qPrintable(message));
    if (change == u"rename") {
        QVERIFY2(message.contains(QDir::toNativeSeparators(renamed) + QStringLiteral(", con tutte")),
                 qPrintable(message));
    }
    if (change == u"rename" || change == u"unlink") {
        QCOMPARE(savedName(renamed), QStringLiteral("Salvato"));
    }
    if (change == u"copy over" || change.startsWith(u"truncate")) {
        // The file is as the other program left it, and the changes the log held are set aside.
        QCOMPARE(fileBytes(path), change == u"copy over" ? otherBytes : QByteArray());
        const QStringList aside =
            QDir(run.folder().path()).entryList({QStringLiteral("Casa.MRB.sovrascritto-*-wal")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(message.contains(QStringLiteral("sono state messe da parte nel file ") +
                                  QDir::toNativeSeparators(run.folder().filePath(aside.first()))),
                 qPrintable(message));
    }
    // Nothing was left under the old name beside the file now there.
    QVERIFY(!QFileInfo::exists(path + "-wal"));
    QVERIFY(!QFileInfo::exists(path + "-shm"));
}

// The file goes while a window is shown modal over the project window: the window is dismissed, and
// the project's windows go once its loop has returned.
void TestProjectFileLost::aDialogOverTheProjectIsDismissedFirst() {
    test::ApplicationRun run;
    const QString path = run.useProjectFromFixture(QStringLiteral("module_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.application().start());
    QTRY_VERIFY(test::visibleWindow("Form1"));
    run.dialogs().queueFile(path);
    test::clickControl(test::visibleWindow("Form1"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3") && !test::visibleWindow("Form1"));
    run.dialogs().clear();

    bool renamedWhileShown = false;
    QTimer::singleShot(100, [&] {
        renamedWhileShown = QApplication::activeModalWidget() != nullptr &&
                            QFile::rename(path, run.folder().filePath("Casa_ren.MRB"));
    });
    // Returns once the export window has closed.
    run.application().navigator().showExportWindow();
    QVERIFY(renamedWhileShown);
    QTRY_VERIFY(test::visibleWindow("Form1"));
    QVERIFY(!test::visibleWindow("Form3"));
    QCOMPARE(run.dialogs().shown().size(), 1);
    QVERIFY(run.dialogs().shown().first().text.contains(QDir::toNativeSeparators(run.folder().filePath("Casa_ren.MRB"))));
}

void TestProjectFileLost::theProgramsOwnSavesNeverCloseTheProject_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("after a save of 1,500 modules in one transaction") << "large save";
    QTest::newRow("after a first save refused by a full disk") << "refused save";
}

// Whatever the program itself wrote into the file before, its saves are stored and the project stays
// open while the person goes on working, the file watch and the idle checkpoints running meanwhile.
void TestProjectFileLost::theProgramsOwnSavesNeverCloseTheProject() {
    QFETCH(QString, before);
    test::ApplicationRun run;
    const QString path = run.useProjectFromFixture(QStringLiteral("module_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.application().start());
    QTRY_VERIFY(test::visibleWindow("Form1"));
    run.dialogs().queueFile(path);
    test::clickControl(test::visibleWindow("Form1"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3") && !test::visibleWindow("Form1"));
    run.dialogs().clear();
    ProjectDatabase& database = run.application().database();
    const auto storedName = [&] {
        return database.query(QStringLiteral("SELECT nick FROM nick WHERE codice = '0A0A15' ORDER BY ID LIMIT 1"))
            .first()
            .text(QStringLiteral("nick"));
    };

    QWidget* editor = openModuleEditor(run);
    QVERIFY(editor);
    if (before == u"large save") {
        // Far more than SQLite's page cache holds, in one transaction: 1,500 modules of 40 points.
        database.transaction([&] {
            ProjectDatabase::Statement insert(
                database, QStringLiteral("INSERT INTO nick (codice, campo, nick, note) VALUES (?, ?, ?, ?)"));
            for (int point = 0; point < 1500 * 40; ++point) {
                insert.execute({QStringLiteral("%1%2").arg(0x1000 + point / 40, 4, 16, QLatin1Char('0')).toUpper() + "15",
                                QString::number(point % 40 + 1), QStringLiteral("Punto %1").arg(point),
                                QString(100, u'n')});
            }
        });
    } else {
        // The first write since the project was opened: no log beside the file yet, and no room to
        // make one.
        QVERIFY(QFileInfo(path + "-wal").size() == 0);
        test::retype(editor->findChild<QLineEdit*>(QStringLiteral("Text2_1")), QStringLiteral("Rifiutato"));
        {
            const test::FileSizeLimit full(0);
            test::clickControl(editor, "Image1_1");
        }
        QCOMPARE(run.dialogs().shown().size(), 1);
        QVERIFY(test::visibleWindow("MODULI"));
        run.dialogs().clear();
        // Room freed, the same save made again.
        test::clickControl(editor, "Image1_1");
        QTRY_VERIFY(!test::visibleWindow("MODULI"));
        QCOMPARE(storedName(), QStringLiteral("Rifiutato"));
        editor = openModuleEditor(run);
        QVERIFY(editor);
    }

    for (int save = 1; save <= 3; ++save) {
        const QString name = QStringLiteral("Salvato %1").arg(save);
        test::retype(editor->findChild<QLineEdit*>(QStringLiteral("Text2_1")), name);
        test::clickControl(editor, "Image1_1");
        QTRY_VERIFY(!test::visibleWindow("MODULI"));
        QCOMPARE(storedName(), name);
        editor = openModuleEditor(run);
        QVERIFY(editor);
    }
    // Long enough for the file watch and the idle checkpoint to have looked at the file more than once.
    QTest::qWait(6000);
    QVERIFY(test::visibleWindow("MODULI"));
    QVERIFY(test::visibleWindow("Form3"));
    QVERIFY(!test::visibleWindow("Form1"));
    QCOMPARE(run.dialogs().shown().size(), 0);
    QCOMPARE(database.whereabouts().fate, ProjectFileWhereabouts::Fate::InPlace);
}

// "Torna all'inizio" leaves the project: the program lets go of its file, which stands alone again, another
// copy of the program then opens it for writing, and what happens to the file afterwards is no longer
// this program's to tell.
void TestProjectFileLost::aProjectLeftForTheStartIsLetGo() {
    test::ApplicationRun run;
    const QString path = run.useProjectFromFixture(QStringLiteral("module_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.application().start());
    QTRY_VERIFY(test::visibleWindow("Form1"));
    run.dialogs().queueFile(path);
    test::clickControl(test::visibleWindow("Form1"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3") && !test::visibleWindow("Form1"));
    // A name saved from the module editor: the file has its log beside it.
    QWidget* editor = openModuleEditor(run);
    QVERIFY(editor);
    test::retype(editor->findChild<QLineEdit*>(QStringLiteral("Text2_1")), QStringLiteral("Salvato"));
    test::clickControl(editor, "Image1_1");
    QTRY_VERIFY(!test::visibleWindow("MODULI"));
    QVERIFY(QFileInfo::exists(path + "-wal"));
    run.dialogs().clear();

    test::clickControl(test::visibleWindow("Form3"), "Image1_5");
    QTRY_VERIFY(test::visibleWindow("Form1") && !test::visibleWindow("Form3"));
    QVERIFY(!run.application().database().isOpen());
    QVERIFY(!QFileInfo::exists(path + "-wal"));
    QVERIFY(!QFileInfo::exists(path + "-shm"));
    QCOMPARE(savedName(path), QStringLiteral("Salvato"));
    QCOMPARE(test::openFromAnotherProcess(path), QStringLiteral("writable"));

    const QString other = run.folder().filePath("Altro.MRB");
    createEmptyProject(other);
    QVERIFY(test::runTool(QStringLiteral("cp"), {other, path}));
    // Longer than the program takes to notice a file it holds.
    QTest::qWait(2500);
    QVERIFY(test::visibleWindow("Form1"));
    QCOMPARE(run.dialogs().shown().size(), 0);
}

QTEST_MAIN(TestProjectFileLost)
#include "tst_project_file_lost.moc"
