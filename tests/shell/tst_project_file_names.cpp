/*
 * Tests the project file-name helpers. checkNewProjectName sorts a proposed name into Free, Taken
 * or NotAName for the program folder, and newProjectPath adds .MRB to a name.
 * restoreProjectTemplate fills a missing template from the pristine copy, and copyTemplateTo
 * copies the template to a target but never over an existing file, returning an empty string on
 * success and a message otherwise.
 */
#include "shell/project_file_names.h"
#include "store/project_template.h"
#include "support/test_folder.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace quendel;

// Registered so ProjectNameCheck can be a QTest data column.
Q_DECLARE_METATYPE(quendel::ProjectNameCheck)

namespace {

// If the open fails, QVERIFY records the failure and returns from this helper only, and the test
// then goes on.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as an empty array, so a missing file compares unequal to any
// written content.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestProjectFileNames : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void templateIsRestoredFromThePristineCopy();
    void templateCopyNeverOverwrites();
};

void TestProjectFileNames::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<ProjectNameCheck>("expected");
    using C = ProjectNameCheck;
    QTest::newRow("plain") << "Casa" << C::Free;
    QTest::newRow("trailing blank") << "Casa " << C::Free;
    QTest::newRow("inner blank and accents") << "Villa Però 2" << C::Free;
    QTest::newRow("empty") << "" << C::NotAName;
    QTest::newRow("leading blank") << " Casa" << C::NotAName;
    QTest::newRow("existing project") << "Esistente" << C::Taken;
    // Any directory entry under NAME.MRB makes the name Taken, even a folder.
    QTest::newRow("existing folder of that name") << "Cartella" << C::Taken;
    // The link points to altrove.MRB, which does not exist, and it still counts as Taken.
    QTest::newRow("dangling link") << "Collegamento" << C::Taken;
    QTest::newRow("slash") << "sub/Casa" << C::NotAName;
    QTest::newRow("parent folder") << "../Casa" << C::NotAName;
    QTest::newRow("backslash") << "sub\\Casa" << C::NotAName;
    QTest::newRow("leading dot") << ".Casa" << C::NotAName;
    QTest::newRow("control character") << QStringLiteral("Ca\nsa") << C::NotAName;
    // 251 characters plus the four of ".MRB" make 255 in all; one character more is NotAName.
    QTest::newRow("too long") << QString(252, u'x') << C::NotAName;
    QTest::newRow("longest") << QString(251, u'x') << C::Free;
}

void TestProjectFileNames::names() {
    QFETCH(QString, name);
    QFETCH(ProjectNameCheck, expected);
    test::TestFolder folder;
    writeFile(folder.filePath("Esistente.MRB"), "x");
    QVERIFY(QDir(folder.path()).mkdir("Cartella.MRB"));
    // The link target is never created, so this entry is a dangling link.
    QVERIFY(QFile::link(folder.filePath("altrove.MRB"), folder.filePath("Collegamento.MRB")));
    QCOMPARE(checkNewProjectName(folder.folder(), name), expected);
    QCOMPARE(newProjectPath(folder.folder(), "Casa"), folder.filePath("Casa.MRB"));
}

void TestProjectFileNames::templateIsRestoredFromThePristineCopy() {
    test::TestFolder folder;
    // With no pristine copy, there is nothing to restore from, and the call fails.
    QVERIFY(!restoreProjectTemplate(folder.folder()));
    writeFile(folder.filePath(pristineTemplateFileName), "pristine");
    QVERIFY(restoreProjectTemplate(folder.folder()));
    QCOMPARE(readFile(folder.filePath(templateFileName)), QByteArray("pristine"));
    // A template that exists is left as it is.
    writeFile(folder.filePath(templateFileName), "edited");
    QVERIFY(restoreProjectTemplate(folder.folder()));
    QCOMPARE(readFile(folder.filePath(templateFileName)), QByteArray("edited"));
    QCOMPARE(readFile(folder.filePath(pristineTemplateFileName)), QByteArray("pristine"));
}

void TestProjectFileNames::templateCopyNeverOverwrites() {
    test::TestFolder folder;
    const QString target = folder.filePath("Casa.MRB");
    // Without a template, the message is non-empty and the target is not created.
    QVERIFY(!copyTemplateTo(folder.folder(), target).isEmpty());
    QVERIFY(!QFile::exists(target));

    // The explicit length of 18 keeps the zero byte and the two bytes after it, so a copy that
    // stops at a zero byte would not compare equal.
    const QByteArray content = QByteArray("template bytes \0\1\2", 18);
    writeFile(folder.filePath(templateFileName), content);
    QCOMPARE(copyTemplateTo(folder.folder(), target), QString());
    QCOMPARE(readFile(target), content);

    // Once the target exists, the copy is refused and the target keeps its bytes.
    writeFile(target, "a project");
    QVERIFY(!copyTemplateTo(folder.folder(), target).isEmpty());
    QCOMPARE(readFile(target), QByteArray("a project"));
}

QTEST_GUILESS_MAIN(TestProjectFileNames)
#include "tst_project_file_names.moc"
