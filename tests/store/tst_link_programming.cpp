/*
 * Tests how link rows become the programming records sent to modules. Two fixture projects are
 * built and opened once in initTestCase and shared by every test. records_ holds rows to encode
 * with LEGGIprossimoLINK; list_ holds rows to filter and rewrite with LEGGI_LINK. The
 * ElencoRegolatori passed into each read collects light regulators across calls, so how long it
 * lives decides which regulator counts as new. One test also checks that encoding rows from a
 * single reading with programmingRecord gives the same as reading row by row.
 */
#include "store/link_list.h"
#include "store/link_programming_record.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/test_folder.h"

#include <QTest>

using namespace quendel;

class TestLinkProgramming : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void records_data();
    void records();
    void rowWithoutReceiverSendsNothing();
    void rowNoLongerInTheTableLeavesNothingBehind();
    void regulatorsAreListedOncePerRun();
    void oneReadingOfTheTableGivesTheSameRecords();
    void listKeepsEveryRowThatNamesAReceiver();
    void listAppliesItsRules();
    void emptyTableGivesAnEmptyList();

private:
    // Members are destroyed in reverse order, so the folder outlives the two open databases whose
    // files it holds.
    test::TestFolder folder_;
    ProjectDatabase records_;
    ProjectDatabase list_;
};

// QTest runs this once before the other slots. emptyTableGivesAnEmptyList later adds its own file
// to the same folder.
void TestLinkProgramming::initTestCase() {
    test::buildProjectFromFixture(folder_.filePath("Record.MRB"), "link_records.sql");
    records_.open(folder_.filePath("Record.MRB"));
    test::buildProjectFromFixture(folder_.filePath("Elenco.MRB"), "link_list.sql");
    list_.open(folder_.filePath("Elenco.MRB"));
}

// Every record is 35 characters, with its fields in the order named below. inputHex and module are
// the input field and module code that the same read reports.
void TestLinkProgramming::records_data() {
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("inputHex");
    QTest::addColumn<QString>("module");
    //                                           address, input, output, command, times, mode, and, on, off, calendar, week
    QTest::newRow("toggle, 10 s") << qint64(1) << "0A1B0230C0D000A000080C0FB0900000000" << "02" << "0A1B12";
    QTest::newRow("switch-off time 1044") << qint64(3) << "0A1B0230C0D000A000080C0FB092C018000" << "02" << "0A1B12";
    QTest::newRow("percentages, output A") << qint64(5) << "0A1B01A0C0D012C007D0101FB09F0000081" << "01" << "0A1B12";
    QTest::newRow("door-phone page, level 258") << qint64(6) << "FFF00310C0D000000000000000805008000" << "03"
                                                << "FFF223";
    QTest::newRow("second row keeps its calendar") << qint64(7) << "0A1B81A0C0D0A140304410082147F000000" << "81"
                                                   << "0A1B25";
    QTest::newRow("display messages") << qint64(8) << "0A1C0100C0D000000008001000000000001" << "01" << "0A1C1E";
    QTest::newRow("bridge channel 5") << qint64(13) << "0A1B053FFFE000000000000000300000000" << "05" << "0A1B12";
}

void TestLinkProgramming::records() {
    QFETCH(qint64, id);
    QFETCH(QString, record);
    QFETCH(QString, inputHex);
    QFETCH(QString, module);
    ElencoRegolatori regulators;
    // A fresh list for each row, so each row is read as the first of a run.
    const RecordLinkProgrammazione read = LEGGIprossimoLINK(records_, id, regulators);
    QVERIFY(read.trovato);
    QCOMPARE(read.RECORD_PROGRAMMAZIONE, record);
    QCOMPARE(read.RECORD_PROGRAMMAZIONE.size(), 35);
    QCOMPARE(read.NUMERO_INGRESSO_HEX, inputHex);
    QCOMPARE(read.CODICE_MODULO, module);
}

void TestLinkProgramming::rowWithoutReceiverSendsNothing() {
    ElencoRegolatori regulators;
    // Row 2 is found but names no receiver: the record and module stay empty, while the input
    // still reads "00".
    const RecordLinkProgrammazione read = LEGGIprossimoLINK(records_, 2, regulators);
    QVERIFY(read.trovato);
    QCOMPARE(read.RECORD_PROGRAMMAZIONE, QString());
    QCOMPARE(read.NUMERO_INGRESSO_HEX, QString("00"));
    QCOMPARE(read.CODICE_MODULO, QString());
}

void TestLinkProgramming::rowNoLongerInTheTableLeavesNothingBehind() {
    ElencoRegolatori regulators;
    QVERIFY(LEGGIprossimoLINK(records_, 1, regulators).trovato);
    // An ID that is not in the table gives trovato false and every field empty, not "00", even
    // after a successful read with the same list.
    const RecordLinkProgrammazione missing = LEGGIprossimoLINK(records_, 99, regulators);
    QVERIFY(!missing.trovato);
    QCOMPARE(missing.RECORD_PROGRAMMAZIONE, QString());
    QCOMPARE(missing.NUMERO_INGRESSO_HEX, QString());
    QCOMPARE(missing.CODICE_MODULO, QString());
}

void TestLinkProgramming::regulatorsAreListedOncePerRun() {
    ElencoRegolatori regulators;
    QList<RegolatoreLuce> announced;
    // The run reads every row twice: in the links phase and in the web-bridge phase.
    for (int phase = 0; phase < 2; ++phase) {
        // The same ElencoRegolatori spans both phases, so in the second phase both regulators are
        // already known and none is announced.
        for (const RecordAssociazione& link : LEGGI_LINK(records_)) {
            const RecordLinkProgrammazione read = LEGGIprossimoLINK(records_, link.ID, regulators);
            if (read.nuovoRegolatore) {
                announced.append(*read.nuovoRegolatore);
            }
        }
    }
    // "COSTANTE" is part of "LUCE COSTANTE" but is a regulator of its own; second rows are not.
    const QList<RegolatoreLuce> expected{{"LUCE COSTANTE", 0x10A0B19}, {"COSTANTE", 0x10A0E19}};
    // Entries keep the order in which they were first met. text() wraps each name in dashes, so a
    // name contained in another is still told apart.
    QCOMPARE(regulators.entries(), expected);
    QCOMPARE(announced, expected);
    QCOMPARE(regulators.text(), QString("-LUCE COSTANTE--COSTANTE-"));
    // After clear() the list is empty again, and row 9 announces its regulator once more.
    regulators.clear();
    QVERIFY(LEGGIprossimoLINK(records_, 9, regulators).nuovoRegolatore.has_value());
}

void TestLinkProgramming::oneReadingOfTheTableGivesTheSameRecords() {
    ElencoRegolatori rowByRow;
    ElencoRegolatori fromOneReading;
    // linkRowsWithReceiver followed by normalisedLinkList must match LEGGI_LINK row for row,
    // compared by values().
    const QList<RecordAssociazione> rows = linkRowsWithReceiver(records_);
    const QList<RecordAssociazione> normalised = normalisedLinkList(rows);
    const QList<RecordAssociazione> loaded = LEGGI_LINK(records_);
    QCOMPARE(normalised.size(), loaded.size());
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        QCOMPARE(normalised[i].values(), loaded[i].values());
    }
    // Each row is encoded both ways, each way with its own list, and the two lists must end with
    // the same entries.
    for (const RecordAssociazione& row : rows) {
        const RecordLinkProgrammazione expected = LEGGIprossimoLINK(records_, row.ID, rowByRow);
        const RecordLinkProgrammazione actual = programmingRecord(row, fromOneReading);
        QCOMPARE(actual.RECORD_PROGRAMMAZIONE, expected.RECORD_PROGRAMMAZIONE);
        QCOMPARE(actual.NUMERO_INGRESSO_HEX, expected.NUMERO_INGRESSO_HEX);
        QCOMPARE(actual.CODICE_MODULO, expected.CODICE_MODULO);
        QCOMPARE(actual.nuovoRegolatore, expected.nuovoRegolatore);
    }
    QCOMPARE(fromOneReading.entries(), rowByRow.entries());
}

void TestLinkProgramming::listKeepsEveryRowThatNamesAReceiver() {
    QList<qint64> ids;
    for (const RecordAssociazione& link : LEGGI_LINK(list_)) {
        ids.append(link.ID);
    }
    // Receivers beginning with a digit or a letter alike; the second page names none.
    QCOMPARE(ids, QList<qint64>({1, 3, 4, 5, 7}));
    // The records project has eleven rows that name a receiver.
    QCOMPARE(LEGGI_LINK(records_).size(), 11);
}

void TestLinkProgramming::listAppliesItsRules() {
    const QList<RecordAssociazione> links = LEGGI_LINK(list_);
    QCOMPARE(links.size(), 5);
    // A missing ID gives an empty RecordAssociazione, so a wrong list fails the comparisons below
    // instead of stopping the test.
    const auto row = [&links](qint64 id) {
        for (const RecordAssociazione& link : links) {
            if (link.ID == id) {
                return link;
            }
        }
        return RecordAssociazione();
    };
    // LEGGI_LINK rewrites the transmitter identifier of each row; these are the forms it gives for
    // this fixture.
    QCOMPARE(row(1).identificativoTX, QString("0005"));
    QCOMPARE(row(3).identificativoTX, QString("01/3"));
    QCOMPARE(row(4).identificativoTX, QString("0000"));
    QCOMPARE(row(5).identificativoTX, QString("0A1B02/3"));
    QCOMPARE(row(7).identificativoTX, QString("12/3"));

    QCOMPARE(QStringList({row(1).on_, row(1).off_, row(1).minuto}), QStringList({"251", "9", "239"}));
    QCOMPARE(QStringList({row(3).on_, row(3).off_, row(3).minuto}), QStringList({"130", "251", "240"}));
    // settimana becomes a number for ordinary modules but keeps its mask for a display module.
    QCOMPARE(row(1).settimana, QString("3"));
    QCOMPARE(row(3).settimana, QString("00000011")); // display module: the message mask stays
    QCOMPARE(row(4).settimana, QString("129"));
    QCOMPARE(row(5).settimana, QString("0")); // only "1" counts
    QCOMPARE(row(7).settimana, QString("0"));
    QCOMPARE(row(1).nick_ricevente, QString("LUCE"));
    QCOMPARE(row(1).modo_, QString("000110001"));
}

void TestLinkProgramming::emptyTableGivesAnEmptyList() {
    test::buildProjectFromFixture(folder_.filePath("Vuoto.MRB"), "empty_links.sql");
    ProjectDatabase empty;
    empty.open(folder_.filePath("Vuoto.MRB"));
    // A project whose link table is empty gives an empty list instead of failing.
    QVERIFY(LEGGI_LINK(empty).isEmpty());
}

QTEST_GUILESS_MAIN(TestLinkProgramming)
#include "tst_link_programming.moc"
