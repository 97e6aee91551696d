/*
 * Checks openProjectOnce, which opens the project file named in the project state on the harness
 * database and returns an empty string on success or a refusal text otherwise. A success sets
 * DATABASE_APERTO to "SI". While that mark is set, later calls return empty and leave the open
 * database as it is. A file that is not a project is refused with the database closed and the mark
 * left empty. Both template files are refused whether they are named directly, reached through
 * "sub/../" or reached through a symbolic link, and their bytes stay unchanged.
 */
#include "shell/project_opening.h"
#include "shell_harness.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace quendel;

class TestProjectOpening : public QObject {
    Q_OBJECT
private slots:
    void opensOnceAndMarksTheProjectOpen();
    void aRefusedFileLeavesTheMarkEmpty();
    void aTemplateIsNeverOpened_data();
    void aTemplateIsNeverOpened();
};

void TestProjectOpening::opensOnceAndMarksTheProjectOpen() {
    test::ShellHarness h;
    const QString path = h.folder.filePath("Casa.MRB");
    createEmptyProject(path);
    h.state.project.NOME_PROGETTO = QStringLiteral("Casa");
    h.state.project.PERCORSO_PROGETTO = path;

    // An empty return is the success value; any refusal would be a non-empty text.
    QCOMPARE(openProjectOnce(h.database, h.state.project, h.programFolder), QString());
    QVERIFY(h.database.isOpen());
    QCOMPARE(h.database.path(), path);
    QCOMPARE(h.state.project.DATABASE_APERTO, QStringLiteral("SI"));

    // Marked open: the file is not opened again, even when it has gone meanwhile.
    h.state.project.PERCORSO_PROGETTO = h.folder.filePath("Gone.MRB");
    QCOMPARE(openProjectOnce(h.database, h.state.project, h.programFolder), QString());
    QCOMPARE(h.database.path(), path);
}

void TestProjectOpening::aRefusedFileLeavesTheMarkEmpty() {
    test::ShellHarness h;
    const QString path = h.folder.filePath("Note.MRB");
    QFile notAProject(path);
    QVERIFY(notAProject.open(QIODevice::WriteOnly));
    notAProject.write("plain text, not a project");
    notAProject.close();
    h.state.project.NOME_PROGETTO = QStringLiteral("Note");
    h.state.project.PERCORSO_PROGETTO = path;

    // Only non-emptiness is checked, so the refusal wording is free here.
    QVERIFY(!openProjectOnce(h.database, h.state.project, h.programFolder).isEmpty());
    QVERIFY(!h.database.isOpen());
    QCOMPARE(h.state.project.DATABASE_APERTO, QString());
}

void TestProjectOpening::aTemplateIsNeverOpened_data() {
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("reachedAs");
    // Each of the two template names gets three rows, six in all.
    for (const QString& name : {templateFileName, pristineTemplateFileName}) {
        QTest::addRow("%s by its name", qPrintable(name)) << name << "";
        // Joined at the "else" branch as folder + "/sub/../" + name, which names the template
        // itself once "sub" exists.
        QTest::addRow("%s through ..", qPrintable(name)) << name << "sub/../";
        QTest::addRow("%s through a link", qPrintable(name)) << name << "link";
    }
}

void TestProjectOpening::aTemplateIsNeverOpened() {
    QFETCH(QString, templateName);
    QFETCH(QString, reachedAs);
    test::ShellHarness h;
    const QString templatePath = h.folder.filePath(templateName);
    QString path = templatePath;
    if (reachedAs == u"link") {
        // The link has its own name, so the refusal must come from where the path leads, not from
        // the name given.
        path = h.folder.filePath("Modello.mdb");
        QVERIFY(QFile::link(templatePath, path));
    } else if (!reachedAs.isEmpty()) {
        // "sub" must exist, or the ".." path would not lead anywhere.
        QVERIFY(QDir(h.folder.path()).mkpath("sub"));
        path = h.folder.path() + u'/' + reachedAs + templateName;
    }
    // The template's bytes are taken before the call so the last comparison can show the refused
    // open wrote nothing into it; this also fails early if the harness folder lacks the template.
    QFile original(templatePath);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    h.state.project.PERCORSO_PROGETTO = path;

    const QString refusal = openProjectOnce(h.database, h.state.project, h.programFolder);
    QVERIFY2(refusal.contains("modello dei nuovi progetti"), qPrintable(refusal));
    QVERIFY(!h.database.isOpen());
    QCOMPARE(h.state.project.DATABASE_APERTO, QString());
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
}

QTEST_GUILESS_MAIN(TestProjectOpening)
#include "tst_project_opening.moc"
