#include "shell/project_opening.h"
#include "shell_harness.h"

#include <QTest>

using namespace quendel;

class TestProjectOpening : public QObject {
    Q_OBJECT
private slots:
    void opensOnceAndMarksTheProjectOpen();
    void aRefusedFileLeavesTheMarkEmpty();
};

void TestProjectOpening::opensOnceAndMarksTheProjectOpen() {
    test::ShellHarness h;
    const QString path = h.folder.filePath("Casa.MRB");
    createEmptyProject(path);
    h.state.project.NOME_PROGETTO = QStringLiteral("Casa");
    h.state.project.PERCORSO_PROGETTO = path;

    QCOMPARE(openProjectOnce(h.database, h.state.project), QString());
    QVERIFY(h.database.isOpen());
    QCOMPARE(h.database.path(), path);
    QCOMPARE(h.state.project.DATABASE_APERTO, QStringLiteral("SI"));

    // Marked open: the file is not opened again, even when it has gone meanwhile.
    h.state.project.PERCORSO_PROGETTO = h.folder.filePath("Gone.MRB");
    QCOMPARE(openProjectOnce(h.database, h.state.project), QString());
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

    QVERIFY(!openProjectOnce(h.database, h.state.project).isEmpty());
    QVERIFY(!h.database.isOpen());
    QCOMPARE(h.state.project.DATABASE_APERTO, QString());
}

QTEST_GUILESS_MAIN(TestProjectOpening)
#include "tst_project_opening.moc"
