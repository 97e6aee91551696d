/*
 * Checks the rows the reports build from a project fixture. Links are listed by command point and
 * by user point, and named module points are listed in the order and text expected. Compact
 * reports must equal the extended ones with the data column blanked, and the data columns must sit
 * where the headings place them. An empty project must give no rows, and the time and level texts
 * are checked against tables. initTestCase builds and opens the shared database once, and every
 * other test only reads db_ after it.
 */
#include "reports/report_paging.h"
#include "reports/report_rows.h"
#include "store/link_encoding.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/test_folder.h"

#include <QTest>

using namespace quendel;

namespace {

// A row as "TX|RX|ID_TX|ID_RX|DATI|NUMERI", the blanks of every column kept.
QString joined(const RigaStampa& row) {
    return QStringList{row.LISTA_STAMPA_TX,    row.LISTA_STAMPA_RX,   row.LISTA_STAMPA_ID_TX,
                       row.LISTA_STAMPA_ID_RX, row.LISTA_STAMPA_DATI, row.LISTA_STAMPA_NUMERI}
        .join(u'|');
}

// One string per row, in row order, so that two reports are compared row by row, including the
// order of the rows.
QStringList joined(const RigheStampa& rows) {
    QStringList lines;
    for (const RigaStampa& row : rows) {
        lines.append(joined(row));
    }
    return lines;
}

// The rows of the fixture's links, as both link orders list them.
const QString timedEvent =
    QStringLiteral("EVENTO ORARIO|LUCE SALA|0102A1/3 |0A0B12/10|    ORARIO 0102A1/3 -> 0A0B12/10 :E: 00000000 "
                   ":.../...: --------- --------- --------- 00100000  |");
const QString kitchenLight =
    QStringLiteral("CUCINA P1|LUCE CUCINA|0102A1/1 |0A0B12/9 |    0102A1/1 -> 0A0B12/9  :P: 00011001 "
                   ":251/9  : 00h00'45\" 01h02'04\" 01h02'05\" ---------  |");
const QString dimmerInTenths =
    QStringLiteral("CUCINA P1|DIMMER SALA|0102A1/1 |0E0F0B/9 |    0102A1/1 -> 0E0F0B/9  :V: 00000000 "
                   ":/100//5 :  00'40.5\" --------- --------- ---------  |");
const QString shortIdentifier =
    QStringLiteral("INGRESSO CORTO|LUCE|0102A1 |0A0B12/9 |    0102A1 -> 0A0B12/9  :I: 00011001 "
                   ":9  /252: --------- ---------  00'05.0\" ---------  |");
// A row whose six columns are all empty; the two link orders put it in different places.
const QString parameterRow = QStringLiteral("|||||");
const QString bridgeSource =
    QStringLiteral("TAVRO_BRIDGE|TERMOSTATO|FFFEFF/12|0C0D19/9 |    FFFEFF/12-> 0C0D19/9  :R: 00000000 "
                   ":.../...: --------- --------- --------- ---------  |");

} // namespace

class TestReportRows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void linksByCommandPoint();
    void linksByUserPoint();
    void namedPoints();
    void compactReportsLeaveOutOnlyTheDataLines();
    void emptyProjectGivesNoRows();
    void headedColumnsAreWhereTheLinesPutThem();
    void timeText_data();
    void timeText();
    void levelText_data();
    void levelText();

private:
    // Declared before db_, so db_ is destroyed first and the database closes before the folder
    // holding its file goes away.
    test::TestFolder folder_;
    ProjectDatabase db_;
};

void TestReportRows::initTestCase() {
    const QString path = folder_.filePath(QStringLiteral("Rapporti.MRB"));
    test::buildProjectFromFixture(path, QStringLiteral("reports.sql"));
    db_.open(path);
}

void TestReportRows::linksByCommandPoint() {
    QCOMPARE(joined(LISTA_PER_STAMPA(db_, OrdineLink::PerComando)),
             QStringList({timedEvent, kitchenLight, dimmerInTenths, shortIdentifier, parameterRow, bridgeSource}));
}

void TestReportRows::linksByUserPoint() {
    // The same six rows as by command point, reordered; bridgeSource stays last in both orders.
    QCOMPARE(joined(LISTA_PER_STAMPA(db_, OrdineLink::PerUtilizzatore)),
             QStringList({dimmerInTenths, parameterRow, shortIdentifier, kitchenLight, timedEvent, bridgeSource}));
}

void TestReportRows::namedPoints() {
    const QStringList expected{
        QStringLiteral("0102A1    CUCINA||||      INPUT           P         1         PULSANTE 1|3 / 0"),
        QStringLiteral("0102A1    CUCINA||||      RELE            .         2         LUCE CUCINA |3 / 9"),
        QStringLiteral("0102A1    CUCINA||||      RELE            .         123       PRESA|3 / A"),
        QStringLiteral("0A0B12    SALA||||      RELE            .         2         LAMPADA |12 / 9"),
        QStringLiteral("0A0B12    SALA||||      DIMMER          .         9         DIMMER|12 / 10"),
        QStringLiteral("0C0DFF    ||||                      .         3         VECCHIO|5 / 2"),
        QStringLiteral("FFFEFF    ||||      SPECIALE        .         12        CANALE  12|40 / 12"),
        QStringLiteral("FFFEFF    ||||      SPECIALE        .         26        CANALE  26|40 / 26"),
    };
    QCOMPARE(joined(LISTA_PER_STAMPA_NICK(db_)), expected);
}

// For each compact/extended pair, blanking every data line of the extended rows must give exactly
// the compact rows, so the compact report differs only in that column.
void TestReportRows::compactReportsLeaveOutOnlyTheDataLines() {
    const struct {
        Report compact;
        Report extended;
    } pairs[] = {{Report::ComandiCompatto, Report::ComandiEsteso},
                 {Report::UtilizzatoriCompatto, Report::UtilizzatoriEsteso}};
    for (const auto& pair : pairs) {
        RigheStampa extended = reportRows(db_, pair.extended);
        // Without at least one non-empty data line, blanking would change nothing and the
        // comparison would pass however the compact report looked.
        QVERIFY(std::any_of(extended.cbegin(), extended.cend(),
                            [](const RigaStampa& row) { return !row.LISTA_STAMPA_DATI.isEmpty(); }));
        for (RigaStampa& row : extended) {
            row.LISTA_STAMPA_DATI.clear();
        }
        QCOMPARE(joined(reportRows(db_, pair.compact)), joined(extended));
    }
}

void TestReportRows::headedColumnsAreWhereTheLinesPutThem() {
    // A link of the usual widths: every column stands where the headings place it.
    const RigheStampa links = LISTA_PER_STAMPA(db_, OrdineLink::PerComando);
    // Row 1 by command point is kitchenLight, whose data line fills every column at its usual
    // width.
    const QString line = links.at(1).LISTA_STAMPA_DATI;
    const QStringList pieces{"0102A1/1 ", "0A0B12/9 ", "P",         "00011001",   "251/9  ",
                             "00h00'45\"", "01h02'04\"", "01h02'05\"", "---------"};
    for (int c = 0; c < pieces.size(); ++c) {
        // Casting c relies on the first nine ColonnaLink values being 0 to 8 in the order of
        // pieces.
        const ColonnaDati column = linkDataColumn(static_cast<ColonnaLink>(c));
        QCOMPARE(line.mid(column.start, column.width), pieces.at(c));
    }
    // Calendario starts at the end of this line with width -1, which makes mid take everything
    // from start onward.
    QCOMPARE(linkDataColumn(ColonnaLink::Calendario).start, line.size());
    QCOMPARE(linkDataColumn(ColonnaLink::Calendario).width, -1);

    const QString point = LISTA_PER_STAMPA_NICK(db_).at(0).LISTA_STAMPA_DATI;
    const QStringList pointPieces{"INPUT           ", "P", "1  "};
    for (int c = 0; c < pointPieces.size(); ++c) {
        const ColonnaDati column = moduleDataColumn(static_cast<ColonnaModulo>(c));
        QCOMPARE(point.mid(column.start, column.width), pointPieces.at(c));
    }
    // Nome is read with no width, so it takes the rest of the line.
    QCOMPARE(point.mid(moduleDataColumn(ColonnaModulo::Nome).start), QStringLiteral("PULSANTE 1"));
}

// A separate file and its own ProjectDatabase, so the shared db_ is left untouched.
void TestReportRows::emptyProjectGivesNoRows() {
    const QString path = folder_.filePath(QStringLiteral("Vuoto.MRB"));
    test::buildProjectFromFixture(path, QStringLiteral("empty.sql"));
    ProjectDatabase empty;
    empty.open(path);
    QVERIFY(LISTA_PER_STAMPA(empty, OrdineLink::PerComando).isEmpty());
    QVERIFY(LISTA_PER_STAMPA(empty, OrdineLink::PerUtilizzatore).isEmpty());
    QVERIFY(LISTA_PER_STAMPA_NICK(empty).isEmpty());
}

// The expected texts fit high*256+low counted in seconds, or in tenths when low ends in D. For
// example, 14 and 16 give 3600 s, shown as 01h00'00". 1 and 149D give 405 tenths, shown as
// 00'40.5". 200 and 0D give 51200 tenths, which is 5120 s, shown as 01h25'20.0". A zero or empty
// value gives dashes.
void TestReportRows::timeText_data() {
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("text");
    QTest::newRow("seconds") << "0" << "45" << "00h00'45\"";
    QTest::newRow("nothing") << "0" << "0" << "---------";
    QTest::newRow("empty parts") << "" << "" << "---------";
    QTest::newRow("one hour") << "14" << "16" << "01h00'00\"";
    QTest::newRow("just under an hour") << "14" << "15" << "00h59'59\"";
    QTest::newRow("largest") << "255" << "255" << "18h12'15\"";
    QTest::newRow("tenths") << "1" << "149D" << " 00'40.5\"";
    QTest::newRow("largest in tenths from the editor") << "15" << "249D" << " 06'48.9\"";
    QTest::newRow("no tenths") << "0" << "0D" << "---------";
    QTest::newRow("tenths past an hour") << "200" << "0D" << "01h25'20.0\"";
}

void TestReportRows::timeText() {
    QFETCH(QString, high);
    QFETCH(QString, low);
    QFETCH(QString, text);
    // The third field says whether low ends in D; low is passed with its D still attached.
    QCOMPARE(reportTimeText({high, low, low.endsWith(u'D')}), text);
}

// Plain values are padded or cut to three characters. Values starting with a slash are only
// padded: "/5" becomes "/5 " while "/100" keeps all four characters.
void TestReportRows::levelText_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "9" << "9  ";
    QTest::newRow("three digits") << "251" << "251";
    QTest::newRow("too long") << "2510" << "251";
    QTest::newRow("empty") << "" << "   ";
    QTest::newRow("full percentage") << "/100" << "/100";
    QTest::newRow("percentage") << "/50" << "/50";
    QTest::newRow("small percentage") << "/5" << "/5 ";
}

void TestReportRows::levelText() {
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(reportLevelText(value), text);
}

QTEST_GUILESS_MAIN(TestReportRows)
#include "tst_report_rows.moc"
