/*
 * Tests the pure builders of a programming run: the register writes for parameters, remote
 * learning and power strips, the display-text records, and ProgrammingReport's text, file name and
 * saving. Each builder takes project tables and returns register/value pairs or framed bytes,
 * which the tests compare whole. The last test limits the file size to show that a failed save
 * leaves the folder as it was.
 */
#include "bus/frame.h"
#include "bus/programming_frames.h"
#include "bus/programming_report.h"
#include "common/program_folder.h"
#include "support/file_size_limit.h"
#include "support/test_folder.h"

#include <QDir>
#include <QTest>

using namespace quendel;

class TestProgrammingFrames : public QObject {
    Q_OBJECT

private slots:
    void parameterRegistersByType_data();
    void parameterRegistersByType();
    void remotesAtTheirPositionInTheProject();
    void powerStrips();
    void displayTextRecords_data();
    void displayTextRecords();
    void reportLinesAndFile();
    void aReportThatCannotBeWrittenWholeLeavesNoFile();
};

void TestProgrammingFrames::parameterRegistersByType_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("registers");
    QTest::newRow("light module") << "24" << QStringList{"10", "11", "13", "14", "15"};
    QTest::newRow("photosensor") << "19" << QStringList{"EC", "10", "11", "13", "14", "15"};
    QTest::newRow("any other") << "0C" << QStringList{"EC", "ED", "EE", "DB", "DC", "00", "01"};
}

void TestProgrammingFrames::parameterRegistersByType() {
    QFETCH(QString, type);
    QFETCH(QStringList, registers);
    ParametriProgrammazioneModulo tables;
    // Every parameter but 7 is set to 016, and each should come out as the value 10, which is 16
    // written as two hex digits.
    for (QString* p : {&tables.PARAMETRO_1, &tables.PARAMETRO_2, &tables.PARAMETRO_3, &tables.PARAMETRO_4,
                       &tables.PARAMETRO_5, &tables.PARAMETRO_6, &tables.PARAMETRO_8, &tables.PARAMETRO_9}) {
        *p = QStringLiteral("016");
    }
    QStringList written;
    // The register list depends on the type alone: the light module gets five registers, the
    // photosensor six, and any other type seven.
    for (const RegisterWrite& w : phaseRegisters(ModulePhase::Parametri, tables, type)) {
        QCOMPARE(w.valore, QStringLiteral("10"));
        written.append(w.registro);
    }
    QCOMPARE(written, registers);
    // "000" means nothing to set.
    QVERIFY(phaseRegisters(ModulePhase::Parametri, ParametriProgrammazioneModulo{}, type).isEmpty());
}

void TestProgrammingFrames::remotesAtTheirPositionInTheProject() {
    TabellaTelecomandi table;
    for (int k = 1; k <= 7; ++k) {
        // Remotes 3 and 7 belong to the receiver under test; the others belong to another
        // receiver.
        const QString receiver = (k == 3 || k == 7) ? QStringLiteral("01024A") : QStringLiteral("09094A");
        table.telecomandi.append({QStringLiteral("A%1").arg(k), QStringLiteral("B%1").arg(k), receiver});
    }
    table.MASCHERA_RADIO = QString(16, QLatin1Char('0')) + QString(8, QLatin1Char('1')) + QString(8, QLatin1Char('0'));
    // Positions 3 and 7 in the whole list give registers 12/92 and 16/96. So the register follows
    // the remote's position in the project, not the count of this receiver's remotes.
    const QList<RegisterWrite> expected = {{"12", "A3"}, {"92", "B3"}, {"16", "A7"}, {"96", "B7"}};
    // Only characters 17-24 set: no mask frame at all.
    QCOMPARE(remoteLearningRegisters(QStringLiteral("01024A"), table), expected);
    // With the mask's first character set, a receiver with no remotes still gets one write, 01 to
    // register 0A.
    table.MASCHERA_RADIO = QStringLiteral("1") + QString(31, QLatin1Char('0'));
    QCOMPARE(remoteLearningRegisters(QStringLiteral("03034A"), table), (QList<RegisterWrite>{{"0A", "01"}}));
}

void TestProgrammingFrames::powerStrips() {
    ParametriProgrammazioneModulo tables;
    tables.VALORI_CIABATTE[1] = QStringLiteral("0000");
    tables.VALORI_CIABATTE[8] = QStringLiteral("00C3");
    // Index 8 holding 00C3 gives two writes, its first pair 00 to 07 and its second pair C3 to 87.
    // Index 1 holding 0000 gives none.
    QCOMPARE(powerStripRegisters(tables), (QList<RegisterWrite>{{"07", "00"}, {"87", "C3"}}));
    // A radio relay kept as plain "RELE_RADIO" (no strip value), or with a value cut short or not
    // hexadecimal, has nothing to set either.
    tables.VALORI_CIABATTE[2] = QString();
    tables.VALORI_CIABATTE[3] = QStringLiteral("12");
    tables.VALORI_CIABATTE[4] = QStringLiteral("12G4");
    tables.VALORI_CIABATTE[5] = QStringLiteral("A100");
    // Index 5 holding A100 adds 04:A1 and 84:00 ahead of index 8, while the empty, short and
    // non-hex values add nothing.
    QCOMPARE(powerStripRegisters(tables),
             (QList<RegisterWrite>{{"04", "A1"}, {"84", "00"}, {"07", "00"}, {"87", "C3"}}));
}

void TestProgrammingFrames::displayTextRecords_data() {
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("riserva2");
    QTest::addColumn<QString>("riserva3");
    // Each expected body ends in 0x17. The test adds the NUL, the leading 0x16 and the checksum
    // itself.
    QTest::addColumn<QList<QByteArray>>("bodies");
    QTest::newRow("first half only") << "1" << "05ABCD" << ""
                                     << QList<QByteArray>{QByteArray("10102015ABCD\x17", 13)};
    QTest::newRow("point 12, both halves")
        << "12" << "12ABC" << "XY" << QList<QByteArray>{"1010217<ABC\x17", "1010218XY\x17"};
    // The degree sign is written as the single Latin-1 byte B0.
    QTest::newRow("length not a number, degree sign")
        << "2" << "xx20°C" << "" << QList<QByteArray>{QByteArray("101020302") + "0\xB0" "C\x17"};
    // A project holding the record's own framing bytes inside a text, as a hostile sample could bring.
    QTest::newRow("framing bytes inside the text")
        << "1" << QString("04BAB") + QChar(23) + QChar(0) + "CD](" << QString(QChar(22)) + QChar(0) + QChar(23)
        << QList<QByteArray>{QByteArray("10102014BABCD](\x17", 16)};
}

void TestProgrammingFrames::displayTextRecords() {
    QFETCH(QString, point);
    QFETCH(QString, riserva2);
    QFETCH(QString, riserva3);
    QFETCH(QList<QByteArray>, bodies);
    const QList<QByteArray> records =
        quendel::displayTextRecords({point, riserva2, riserva3, QStringLiteral("01021E")});
    // In the last row, the second text made only of framing bytes yields no record at all. The
    // framing bytes inside the first text are dropped, while ']' and '(' stay.
    QCOMPARE(records.size(), bodies.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QByteArray body = bodies[i] + '\0';
        // Each record is the body behind 0x16 with the checksum added, so it is three bytes longer
        // than the body with its NUL.
        QCOMPARE(records[i], withChecksum("\x16" + body));
        QCOMPARE(records[i].size(), body.size() + 3);
        // The record's framing bytes occur only where the record puts them.
        QCOMPARE(records[i].count('\x16'), 1);
        QCOMPARE(records[i].count('\x17'), 1);
        QCOMPARE(records[i].count('\0'), 1);
    }
}

void TestProgrammingFrames::reportLinesAndFile() {
    ProgrammingReport report;
    // One successful first try gives the title line, the module line ending in OK, and an empty
    // list of modules that did not answer. The file uses UTF-8 and CRLF line ends.
    report.addTry("01020C", " reset ", ProgrammingReport::Try::First, true);
    QCOMPARE(report.fileContent(), QByteArray(32, ' ') + "REPORT DELLA PROGRAMMAZIONE IMPIANTO\r\nModulo n\xC2\xB0 01020C reset OK" +
                                       "\r\n\r\n" + QByteArray(26, ' ') + "LISTA DEI MODULI CHE NON HANNO RISPOSTO\r\n");
    report.addTry("03040C", " and ", ProgrammingReport::Try::First, false);
    // A second failed try of the same module adds a line ending in " / /" to the program report,
    // while the failure list holds the module once.
    report.addTry("03040C", " and ", ProgrammingReport::Try::Second, false);
    QVERIFY(report.programReport().endsWith(QStringLiteral("\r\nModulo n° 03040C and NO\r\nModulo n° 03040C and NO / /")));
    QCOMPARE(report.failReport(), QStringLiteral("\r\nModulo n° 03040C and NO"));
    QVERIFY(report.fileContent().endsWith("RISPOSTO\r\nModulo n\xC2\xB0 03040C and NO\r\n"));

    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 2));
    // The file name is the plant name, then the moment as day-month-year-hour-minute-second in two
    // digits each, then REPORT.txt.
    QCOMPARE(ProgrammingReport::fileName(QStringLiteral("Casa al mare"), moment, QLocale(QLocale::Italian)),
             QStringLiteral("Casa al mare 07-03-26-09-05-02 REPORT.txt"));
}

void TestProgrammingFrames::aReportThatCannotBeWrittenWholeLeavesNoFile() {
    test::TestFolder folder;
    const ProgramFolder programFolder(folder.path());
    ProgrammingReport report;
    for (int i = 0; i < 50; ++i) {
        report.addTry(QStringLiteral("01020C"), QStringLiteral(" reset "), ProgrammingReport::Try::First, true);
    }
    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 2));
    // Hidden files are listed too, so a leftover temporary file would also make the later
    // comparison fail.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    ProgrammingReport::Saved saved;
    {
        // The disk fills up half-way through the report.
        test::FileSizeLimit full(report.fileContent().size() / 2);
        saved = report.save(programFolder, QStringLiteral("Casa"), moment);
    }
    // The failed save reports an error and leaves the folder listing as it was.
    QVERIFY(!saved.error.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);

    // Without the limit the same save succeeds and writes exactly fileContent.
    saved = report.save(programFolder, QStringLiteral("Casa"), moment);
    QCOMPARE(saved.error, QString());
    QFile file(saved.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), report.fileContent());
}

QTEST_GUILESS_MAIN(TestProgrammingFrames)
#include "tst_programming_frames.moc"
