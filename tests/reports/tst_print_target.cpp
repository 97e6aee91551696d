#include "reports/print_target.h"
#include "support/test_folder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <unistd.h>

using namespace quendel;

// Which files a report may be printed into: never a project's file or its log, however the path
// reaches it; any other file.
class TestPrintTarget : public QObject {
    Q_OBJECT
private slots:
    void projectFilesAreRefused_data();
    void projectFilesAreRefused();
};

namespace {

void writeFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("SQLite format 3");
}

} // namespace

void TestPrintTarget::projectFilesAreRefused_data() {
    QTest::addColumn<QString>("openProject");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("allowed");
    // The folder holds CASA.MRB with its log and index, a project "progetto" named without an
    // extension with its log, a PDF printed before, a folder "sotto", and these links: Stampa.pdf to
    // CASA.MRB, Registro.pdf to CASA.MRB-wal, Nuovo.pdf to the journal CASA.MRB-journal that is not
    // there yet, Cartella to the folder itself; Copia.pdf is a second hard link of "progetto".
    const QString casa = QStringLiteral("CASA.MRB");
    const QString progetto = QStringLiteral("progetto");
    QTest::newRow("the open project") << casa << "CASA.MRB" << false;
    QTest::newRow("its log") << casa << "CASA.MRB-wal" << false;
    QTest::newRow("its index") << casa << "CASA.MRB-shm" << false;
    QTest::newRow("its journal, not there") << casa << "CASA.MRB-journal" << false;
    QTest::newRow("another project") << casa << "ALTRO.MRB" << false;
    QTest::newRow("another project, lower case") << casa << "altro.mrb" << false;
    QTest::newRow("an earlier project") << casa << "vecchio.mdb" << false;
    QTest::newRow("another project's log") << casa << "ALTRO.MRB-wal" << false;
    QTest::newRow("the template") << casa << "DATIBASE.BAW" << false;
    QTest::newRow("a link to the project") << casa << "Stampa.pdf" << false;
    QTest::newRow("a link to its log") << casa << "Registro.pdf" << false;
    QTest::newRow("a link to its journal, not there") << casa << "Nuovo.pdf" << false;
    QTest::newRow("through a folder link") << casa << "Cartella/CASA.MRB" << false;
    QTest::newRow("through dot and dot-dot") << progetto << "./sotto/../progetto" << false;
    QTest::newRow("a project without extension, its log") << progetto << "progetto-wal" << false;
    QTest::newRow("a project without extension, its index") << progetto << "Cartella/progetto-shm" << false;
    QTest::newRow("a second hard link of the project") << progetto << "Copia.pdf" << false;
    QTest::newRow("a new PDF") << casa << "REPORT DEI MODULI.pdf" << true;
    QTest::newRow("a PDF printed before") << casa << "Vecchia.pdf" << true;
    QTest::newRow("a PDF named after the project") << casa << "CASA.MRB.pdf" << true;
    QTest::newRow("a file beside a project without extension") << progetto << "progetto.pdf" << true;
    QTest::newRow("no project open") << QString() << "Stampa finale.pdf" << true;
}

void TestPrintTarget::projectFilesAreRefused() {
    QFETCH(QString, openProject);
    QFETCH(QString, output);
    QFETCH(bool, allowed);
    test::TestFolder folder;
    for (const char* name : {"CASA.MRB", "CASA.MRB-wal", "CASA.MRB-shm", "progetto", "progetto-wal",
                             "progetto-shm", "Vecchia.pdf"}) {
        writeFile(folder.filePath(QLatin1String(name)));
    }
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sotto")));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("CASA.MRB")),
                        folder.filePath(QStringLiteral("Stampa.pdf"))));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("CASA.MRB-wal")),
                        folder.filePath(QStringLiteral("Registro.pdf"))));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("CASA.MRB-journal")),
                        folder.filePath(QStringLiteral("Nuovo.pdf"))));
    QVERIFY(QFile::link(folder.path(), folder.filePath(QStringLiteral("Cartella"))));
    QVERIFY(::link(QFile::encodeName(folder.filePath(QStringLiteral("progetto"))).constData(),
                   QFile::encodeName(folder.filePath(QStringLiteral("Copia.pdf"))).constData()) == 0);

    const QString project = openProject.isEmpty() ? QString() : folder.filePath(openProject);
    QCOMPARE(mayPrintInto(folder.filePath(output), project), allowed);
}

QTEST_GUILESS_MAIN(TestPrintTarget)
#include "tst_print_target.moc"
