/*
 * Tests for reading a sample project and cloning from it. Most tests build a project from
 * clone_sample.sql and may change it with SQL. CloneSample::open then either refuses the file with
 * a message or opens it, and ELENCO_MODULI_IMPORTATI lists the opened sample as a SampleListing of
 * rows, refusal and refusal title. The free functions checkNewCode, checkCloneNumber and cloneTags
 * are tested apart, on in-memory module lists. Each test makes its own TestFolder, so no file
 * passes from one test to the next.
 */
#include "clone_fixture.h"
#include "reports/clone_rules.h"
#include "store/project_template.h"
#include "support/damaged_index.h"
#include "support/files_beside.h"
#include "support/folder_taking_no_file.h"

#include <QDir>

#include <QTest>

using namespace quendel;
using test::serial;

class TestCloneSample : public QObject {
    Q_OBJECT
private slots:
    void listsLiveModulesWithoutPseudoModules();
    void refusedSamples_data();
    void refusedSamples();
    void filesThatAreNoSample_data();
    void filesThatAreNoSample();
    void aSampleWithDamagedIndexesIsNamedAsItsOpeningNamesIt_data();
    void aSampleWithDamagedIndexesIsNamedAsItsOpeningNamesIt();
    void newCodeChecks_data();
    void newCodeChecks();
    void cloneNumberOfAModuleName_data();
    void cloneNumberOfAModuleName();
    void cloneTagsOfARun();
    void aSampleInAFolderThatTakesNoFileIsListedAndCloned_data();
    void aSampleInAFolderThatTakesNoFileIsListedAndCloned();
};

namespace {

// The sample of clone_sample.sql changed by `change` (SQL run on it), listed.
SampleListing listSample(const test::TestFolder& folder, const QString& change) {
    const QString path = folder.filePath("Campione.MRB");
    test::buildProjectFromFixture(path, "clone_sample.sql");
    // An empty change leaves the fixture exactly as built; otherwise the writer lives only inside
    // this block and is gone before the sample opens the same file.
    if (!change.isEmpty()) {
        ProjectDatabase db;
        db.open(path);
        runSqlScript(db, change);
    }
    CloneSample sample;
    const QString refusal = sample.open(path);
    // A refusal from open ends the listing here with nothing listed, so callers check the refusal
    // and the row count the same way whichever step refused.
    if (!refusal.isEmpty()) {
        return {{}, refusal, {}};
    }
    return sample.ELENCO_MODULI_IMPORTATI();
}

// SQL that adds `count` live modules of type 11 with one row each, from address 0100 on.
QString extraModules(int count, int from = 0) {
    // For count 2 and from 0 this makes IDs 100 and 101 with codes 010011 and 010111: the address
    // 0x100 + i is written as four upper-case hex digits and then the type 11 is added. riserva
    // stays empty, unlike the 'K' that the deleted-module rows below set.
    QString sql;
    for (int i = 0; i < count; ++i) {
        sql += QStringLiteral("INSERT INTO nick (ID, codice, campo, numero_filo, nick, note, riserva) "
                              "VALUES (%1, '%2', '1', '1', 'P', 'M', '');\n")
                   .arg(100 + from + i)
                   .arg(QStringLiteral("%1").arg(0x100 + from + i, 4, 16, QChar(u'0')).toUpper() + "11");
    }
    return sql;
}

} // namespace

// The plain fixture lists three rows, each item being the code, two spaces and the name; in each
// row here the type caption is "MB-" plus the code's last two characters.
void TestCloneSample::listsLiveModulesWithoutPseudoModules() {
    test::TestFolder folder;
    const SampleListing listing = listSample(folder, {});
    QCOMPARE(listing.refusal, QString());
    QStringList items;
    QStringList types;
    for (const CloneRow& row : listing.rows) {
        items.append(row.item());
        types.append(row.typeCaption());
    }
    QCOMPARE(items, QStringList({"000111  Ingresso", "000211  Sala", "00031A  Lettore"}));
    QCOMPARE(types, QStringList({"MB-11", "MB-11", "MB-1A"}));
}

void TestCloneSample::refusedSamples_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("rowsListed");
    QTest::addColumn<QString>("refusal");

    const QString undeclared = QStringLiteral("OCCORRE DEFINIRE SE IL LETTORE é INTERNO O ESTERNO ");
    const QString tooMany = QStringLiteral("IL PROGETTO CAMPIONE CONTIENE PIU' DI 30 MODULI ");
    // The sample counts four module records, the deleted one included.
    QTest::newRow("30 records, one deleted") << extraModules(26) << 29 << QString();
    // 27 extra records plus the sample's four make 31. The listing is refused even though only 30
    // of them are live, because the deleted record counts toward the limit of 30.
    QTest::newRow("31 records, one deleted") << extraModules(27) << 0 << tooMany;
    // The same reader is accepted or refused by its connesso value alone. When it is marked
    // deleted, an empty connesso no longer matters and the two live modules are listed.
    QTest::newRow("internal reader") << "UPDATE nick SET connesso = '.I......' WHERE codice = '00031A'" << 3
                                     << QString();
    QTest::newRow("undeclared live reader") << "UPDATE nick SET connesso = '.X......' WHERE codice = '00031A'" << 0
                                            << undeclared;
    QTest::newRow("undeclared deleted reader")
        << "UPDATE nick SET connesso = '', riserva = 'K' WHERE codice = '00031A'" << 2 << QString();
    // The line break reaches the refusal as '?', just as the control characters of the
    // display-text rows below do.
    QTest::newRow("name with a line break") << "UPDATE nick SET nick = 'Luce' || char(10) WHERE ID = 3" << 0
                                            << "Il progetto campione contiene un nome non valido nel modulo 000111, riga 3: \"Luce?\".";
    QTest::newRow("lower-case code") << "UPDATE nick SET codice = '000a11' WHERE codice = '000211'" << 0
                                     << "Il progetto campione contiene un codice di modulo non valido nel modulo 000a11, riga 4: "
                                        "\"000a11\".";
    QTest::newRow("link end that is no point") << "UPDATE associazioni SET identificativoTX = '000111;1' WHERE ID = 3"
                                               << 0
                                               << "Il progetto campione contiene un collegamento non valido nel "
                                                  "collegamento 3: \"000111;1\".";
    QTest::newRow("name of a point in a link") << "UPDATE associazioni SET nick_ricevente = 'a''b' WHERE ID = 1" << 0
                                               << "Il progetto campione contiene un nome non valido nel collegamento 1: \"a'b\".";
    QTest::newRow("sample without modules") << "DELETE FROM nick" << 0 << "Nessun modulo da clonare.";
    QTest::newRow("sample of deleted modules") << "UPDATE nick SET riserva = 'K'" << 0 << "Nessun modulo da clonare.";
    // What the program never writes: a huge name, display texts holding the display record's own bytes,
    // and more links than any 30 modules need.
    QTest::newRow("name of a million characters")
        << "UPDATE nick SET nick = replace(hex(zeroblob(500000)), '0', 'a') WHERE ID = 5" << 0
        << "Il progetto campione contiene un valore troppo lungo nel modulo 000211, riga 5: colonna nick, 1000000 "
           "caratteri.";
    QTest::newRow("display text as its editor writes it")
        << "UPDATE nick SET tipologia = 'OUT_SERIALE', riserva2 = '05CIAO', riserva3 = 'A TUTTI' WHERE ID = 5" << 3
        << QString();
    QTest::newRow("display text holding the record's end and a NUL")
        << "UPDATE nick SET tipologia = 'OUT_SERIALE', riserva2 = '04BAB' || char(23) || char(0) || 'CD' WHERE ID = 5"
        << 0
        << "Il progetto campione contiene un testo di display non valido nel modulo 000211, riga 5: \"04BAB??CD\".";
    QTest::newRow("display text with colour and sound codes")
        << "UPDATE nick SET tipologia = 'OUT_SERIALE', riserva2 = '02B\\bCIAO\\h a tutti ^s! 50%', riserva3 = '' "
           "WHERE ID = 5"
        << 3 << QString();
    QTest::newRow("display text holding a frame's bracket")
        << "UPDATE nick SET tipologia = 'OUT_SERIALE', riserva2 = '02B[1234]' WHERE ID = 5" << 0
        << "Il progetto campione contiene un testo di display non valido nel modulo 000211, riga 5: \"02B[1234]\".";
    // The recursive query adds 29994 links with IDs 101 to 30094. The refusal counts 30001, so the
    // sample already holds 7, and that puts the total one over the 30000 limit.
    QTest::newRow("too many links")
        << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 29994) "
           "INSERT INTO associazioni (ID, identificativoRX, identificativoTX) SELECT 100 + i, '', '' FROM n"
        << 0 << "Il progetto campione contiene troppi collegamenti: 30001, al massimo 30000.";
}

// The title is checked only for refused rows; accepted rows just compare the row count and an
// empty refusal.
void TestCloneSample::refusedSamples() {
    QFETCH(QString, change);
    QFETCH(int, rowsListed);
    QFETCH(QString, refusal);
    test::TestFolder folder;
    const SampleListing listing = listSample(folder, change);
    QCOMPARE(listing.refusal, refusal);
    QCOMPARE(listing.rows.size(), rowsListed);
    if (!refusal.isEmpty()) {
        QCOMPARE(listing.refusalTitle, QString("ATTENZIONE PROCESSO ABORTITO  "));
    }
}

void TestCloneSample::filesThatAreNoSample_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("language");

    // Each refusal keeps %1 for the path, filled in by the test; an empty language means Italian
    // and "FRA" means French.
    QTest::newRow("missing") << QByteArray() << "" << "Il file %1 non esiste." << "";
    QTest::newRow("missing, in French") << QByteArray() << "" << "Le fichier %1 n'existe pas." << "FRA";
    QTest::newRow("no link table, in French")
        << QByteArray() << "DROP TABLE associazioni"
        << "Le fichier %1 n'est pas un projet : la table associazioni manque." << "FRA";
    QTest::newRow("text file") << QByteArray("not a project") << ""
                               << "Il file %1 non è un progetto valido. Il file non è stato modificato." << "";
    QTest::newRow("no link table") << QByteArray() << "DROP TABLE associazioni"
                                   << "Il file %1 non è un progetto: manca la tabella associazioni." << "";
    // SQLite will not drop a column that an index uses, so the index goes first.
    QTest::newRow("no column riserva") << QByteArray() << "DROP INDEX nick_by_kind_and_name;\nALTER TABLE nick DROP COLUMN riserva"
                                       << "Il file %1 non è un progetto: manca la colonna riserva nella tabella nick." << "";
    // The column name is quoted because AND is an SQL keyword.
    QTest::newRow("no column and") << QByteArray() << "ALTER TABLE associazioni DROP COLUMN \"and\""
                                   << "Il file %1 non è un progetto: manca la colonna and nella tabella associazioni." << "";
}

void TestCloneSample::filesThatAreNoSample() {
    QFETCH(QByteArray, content);
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    QFETCH(QString, language);
    test::TestFolder folder;
    const QString path = folder.filePath("Campione.MRB");
    // Raw content replaces the project entirely. Without content or change nothing is written at
    // all, which gives the missing-file rows.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else if (!change.isEmpty()) {
        test::buildProjectFromFixture(path, "clone_sample.sql");
        ProjectDatabase db;
        db.open(path);
        runSqlScript(db, change);
    }
    CloneSample sample;
    InterfaceState interface;
    interface.LINGUA = language;
    sample.setMessageLanguage(&interface);
    // The refusal must name the path exactly as passed to open.
    QCOMPARE(sample.open(path), refusal.arg(path));
    // A refused open must leave the sample closed, so listing it afterwards is not possible.
    QVERIFY(!sample.isOpen());
}

void TestCloneSample::aSampleWithDamagedIndexesIsNamedAsItsOpeningNamesIt_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal");
    // An empty language is Italian and "TED" is German; %1 receives the path with native
    // separators.
    QTest::newRow("Italian") << ""
                             << "Il progetto %1 è danneggiato: alcuni suoi indici non corrispondono alle righe delle "
                                "tabelle. Un clone potrebbe perdere alcune sue righe: da questo progetto non viene "
                                "clonato nulla. Se lo si apre come progetto, il programma offre di ripararlo. Il file "
                                "non è stato modificato.";
    QTest::newRow("German") << "TED"
                            << "Das Projekt %1 ist beschädigt: einige seiner Indizes entsprechen nicht den Zeilen der "
                               "Tabellen. Ein Klon könnte einige seiner Zeilen verlieren: aus diesem Projekt wird "
                               "nichts geklont. Wird es als Projekt geöffnet, bietet das Programm an, es zu "
                               "reparieren. Die Datei wurde nicht verändert.";
}

// A sample whose pages are sound but whose indexes miss rows of their tables, the damage that opening
// the file as the project finds and offers to repair: the listing names that damage in the words the
// opening uses, in the user's language, and lists nothing.
void TestCloneSample::aSampleWithDamagedIndexesIsNamedAsItsOpeningNamesIt() {
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    test::TestFolder folder;
    const QString path = folder.filePath("Campione.MRB");
    test::buildProjectFromFixture(path, "clone_sample.sql");
    QVERIFY(test::damageIndexEntry(path, QStringLiteral("nick_by_kind_name_and_row")).isValid());
    CloneSample sample;
    InterfaceState interface;
    interface.LINGUA = language;
    sample.setMessageLanguage(&interface);
    // Opening succeeds: the damaged index shows up only when the sample is listed.
    QCOMPARE(sample.open(path), QString());
    const SampleListing listing = sample.ELENCO_MODULI_IMPORTATI();
    QCOMPARE(listing.refusal, refusal.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(listing.refusalTitle, QString("ATTENZIONE PROCESSO ABORTITO  "));
    QVERIFY(listing.rows.isEmpty());
}

void TestCloneSample::newCodeChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("testCheckCharacters");
    QTest::addColumn<int>("check");

    // wrongCheck keeps the six characters and replaces serial's last two with a pair that surely
    // differs: "01" when serial ends in "00", otherwise "00".
    const QString good = serial("ABCD11");
    const QString wrongCheck = "ABCD11" + QString(good.right(2) == "00" ? "01" : "00");
    QTest::newRow("accepted") << good << true << int(NewCodeCheck::Accepted);
    QTest::newRow("wrong check characters") << wrongCheck << true << int(NewCodeCheck::WrongCheckCharacters);
    // With the check-character test off, the same wrong pair is accepted.
    QTest::newRow("service mode skips them") << wrongCheck << false << int(NewCodeCheck::Accepted);
    // The check characters are right, but the type 12 does not match the required type 11.
    QTest::newRow("other type, right check") << serial("ABCD12") << true << int(NewCodeCheck::WrongType);
    QTest::newRow("module of the project") << serial("0A0111") << true << int(NewCodeCheck::InProject);
    QTest::newRow("code of another row") << serial("0B0211") << true << int(NewCodeCheck::InAnotherRow);
    // Seven characters are refused as wrong check characters even with the check off.
    QTest::newRow("seven characters") << good.left(7) << false << int(NewCodeCheck::WrongCheckCharacters);
}

void TestCloneSample::newCodeChecks() {
    QFETCH(QString, typed);
    QFETCH(bool, testCheckCharacters);
    QFETCH(int, check);
    // Arguments: the code typed, the required type, whether to test check characters, the
    // project's modules, and the codes already typed in other rows.
    const QList<ProjectModule> project{{"0A0111", "Cucina"}};
    QCOMPARE(int(checkNewCode(typed, "11", testCheckCharacters, project, {serial("0B0211")})), check);
}

void TestCloneSample::cloneNumberOfAModuleName_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("check");
    // The project's module name carries the tag <7>, so 7 is in use. Leading zeros are ignored, so
    // "007" is in use too, while "70" is a different number.
    QTest::newRow("taken") << "7" << int(CloneNumberCheck::InUse);
    QTest::newRow("taken, typed with zeros") << "007" << int(CloneNumberCheck::InUse);
    QTest::newRow("only its digits") << "70" << int(CloneNumberCheck::Free);
    // Only the first tag counts: <12> comes second in the name, so 12 is free.
    QTest::newRow("second tag does not count") << "12" << int(CloneNumberCheck::Free);
    QTest::newRow("empty") << "" << int(CloneNumberCheck::Missing);
    // Both the empty text and a run of zeros count as no number at all.
    QTest::newRow("zero") << "0000" << int(CloneNumberCheck::Missing);
}

void TestCloneSample::cloneNumberOfAModuleName() {
    QFETCH(QString, number);
    QFETCH(int, check);
    const QList<ProjectModule> project{{"0B0111", "Clone_Sala <7> Camera <12>"}, {"0A0111", "Cucina"}};
    QCOMPARE(int(checkCloneNumber(number, project)), check);
}

void TestCloneSample::cloneTagsOfARun() {
    // The prefix carries the number's value (03 becomes 3); the suffix carries it as typed.
    const CloneTags tags = cloneTags("Sala", "03");
    QCOMPARE(tags.PREFISSO_CLONE, QString("Clone_Sala <3> "));
    QCOMPARE(tags.SUFFISSO_CLONE, QString(">Sala 03"));
}

void TestCloneSample::aSampleInAFolderThatTakesNoFileIsListedAndCloned_data() {
    QTest::addColumn<bool>("logMode");
    QTest::newRow("classic journal") << false;
    // A copy of a project taken while the program had it open: its header names the log.
    QTest::newRow("log's mode") << true;
}

// A sample in a folder that takes no new file (a shared folder, a read-only disk) is checked, listed
// and cloned whatever journal its header names: nothing is made beside it, not even for a moment, and
// the file stays byte for byte as it was.
void TestCloneSample::aSampleInAFolderThatTakesNoFileIsListedAndCloned() {
    QFETCH(bool, logMode);
    test::CloneFixture f;
    const QString samples = f.target.folder.filePath("campioni");
    QVERIFY(QDir().mkpath(samples));
    const QString path = samples + "/Campione.MRB";
    test::buildProjectFromFixture(path, "clone_sample.sql");
    // In log mode the copied header names a log, so opening could create a file beside the sample;
    // the test proves it does not.
    if (logMode) {
        QVERIFY(test::switchToLogMode(path));
    }
    // The hash and the folder's entries are taken before the folder stops taking files, so they
    // can be compared once the clone is done.
    const QByteArray before = test::fileHash(path);
    const QStringList listed = QDir(samples).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // From here on every name the folder is asked to create is recorded by namesMade.
    test::FolderTakingNoFile folder(samples);

    CloneSample sample;
    QCOMPARE(sample.open(path), QString());
    const SampleListing listing = sample.ELENCO_MODULI_IMPORTATI();
    QCOMPARE(listing.refusal, QString());
    QCOMPARE(listing.rows.size(), 3);
    const CloneOutcome outcome =
        f.clone(sample, listing.rows, {serial("0D0111"), serial("0E0011"), serial("00051A")}, "Sala", "3");
    QVERIFY2(outcome.done, qPrintable(outcome.error));
    QCOMPARE(outcome.modulesAdded, 3);
    // Cloning the three modules adds seven links to the target.
    QCOMPARE(outcome.linksAdded, 7);
    // The sample is closed before the checks, so they look at the folder and the file as closing
    // leaves them.
    sample.close();

    QCOMPARE(folder.namesMade(), QStringList());
    QCOMPARE(QDir(samples).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), listed);
    QCOMPARE(test::fileHash(path), before);
}

// The tests run under a console application, with no widgets created.
QTEST_GUILESS_MAIN(TestCloneSample)
#include "tst_clone_sample.moc"
