/*
 * Checks how report rows are laid out on pages and how a window pages through them. drawReportPage
 * takes every row of a report, the drawer, the extended flag and the 1-based row a page starts at;
 * it returns that page's groups, how many rows it covers and whether it ends the report.
 * ReportPaging is started with a report and its rows, then turned with next and previous, and
 * exposes the page shown, its label and which turns are enabled. The per-page counts and the
 * geometry numbers below are the layout's own limits, checked as exact values.
 */
#include "report_row_samples.h"
#include "reports/report_pages.h"
#include "reports/report_paging.h"

#include <QTest>

using namespace quendel;
using test::linkRow;
using test::separateLinks;

namespace {

// A module with `points` named points, as the modules report lists it.
RigheStampa moduleRows(const QString& module, int points) {
    // All rows carry the same module text, so they form one group. Point p gets numbers "1 / p-1":
    // for two points, "1 / 0" and "1 / 1".
    RigheStampa rows;
    for (int p = 1; p <= points; ++p) {
        RigaStampa row;
        row.LISTA_STAMPA_TX = module;
        row.LISTA_STAMPA_DATI = QStringLiteral("PUNTO %1").arg(p);
        row.LISTA_STAMPA_NUMERI = QStringLiteral("1 / %1").arg(p - 1);
        rows.append(row);
    }
    return rows;
}

// Lines per group in page order, so a whole page's shape compares as one list, e.g. {63}.
QList<int> groupSizes(const PaginaReport& page) {
    QList<int> sizes;
    for (const GruppoReport& group : page.groups) {
        sizes.append(static_cast<int>(group.lines.size()));
    }
    return sizes;
}

} // namespace

// Each slot checks one layout or paging rule on its own inputs; no slot depends on another having
// run.
class TestReportPages : public QObject {
    Q_OBJECT
private slots:
    void singleRowGroupsPerPage_data();
    void singleRowGroupsPerPage();
    void lastPageEndsTheReport();
    void groupTextsAndCaptions();
    void groupGeometry();
    void rowsThatShowNothingTakeNoLine();
    void groupCutByThePageStartsAgain();
    void emptyReport();
    void titlesAndHeadings();
    void headingsStandOverTheirColumns();
    void pagingForwardAndBack();
    void previousOnFirstPageStays();
    void startingAnotherReportStartsOver();
};

// Single-row groups that fit one page, per drawer and layout. Extended pages hold fewer groups
// than compact ones, and by-user pages fewer than by-command ones.
void TestReportPages::singleRowGroupsPerPage_data() {
    QTest::addColumn<int>("drawer");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("groups");
    QTest::newRow("by command, compact") << int(DisegnoReport::Comandi) << false << 22;
    QTest::newRow("by command, extended") << int(DisegnoReport::Comandi) << true << 17;
    QTest::newRow("by user, compact") << int(DisegnoReport::Utilizzatori) << false << 19;
    QTest::newRow("by user, extended") << int(DisegnoReport::Utilizzatori) << true << 14;
    QTest::newRow("modules") << int(DisegnoReport::Moduli) << false << 19;
}

// Every row a group of its own: a row is placed while its own line stays within the limit.
void TestReportPages::singleRowGroupsPerPage() {
    QFETCH(int, drawer);
    QFETCH(bool, extended);
    QFETCH(int, groups);
    // 100 rows ensure every case needs more than one page.
    const RigheStampa rows = separateLinks(100);
    const PaginaReport first = drawReportPage(rows, DisegnoReport(drawer), extended, 1);
    QCOMPARE(first.groups.size(), groups);
    QCOMPARE(first.RIGHE_PAGINA, groups);
    QCOMPARE(first.lastRow, groups);
    QVERIFY(!first.endsReport);

    // The second page starts at the row after the first page's last row.
    const PaginaReport second = drawReportPage(rows, DisegnoReport(drawer), extended, groups + 1);
    QCOMPARE(second.PRIMA_RIGA_PAGINA, groups + 1);
    // The first caption carries its row number, zero-padded to four digits from its second
    // character: with 22 groups a page, "0023".
    QCOMPARE(second.groups.first().caption.mid(1, 4), QStringLiteral("%1").arg(groups + 1, 4, 10, QChar(u'0')));
    QCOMPARE(second.groups.size(), groups);
}

// Only the page that reaches the last row ends the report, however full it is.
void TestReportPages::lastPageEndsTheReport() {
    // 22 rows fill the first compact page exactly and still end the report, so no empty page
    // follows.
    const PaginaReport exactlyFull = drawReportPage(separateLinks(22), DisegnoReport::Comandi, false, 1);
    QVERIFY(exactlyFull.endsReport);
    QCOMPARE(exactlyFull.RIGHE_PAGINA, 22);

    const RigheStampa oneMore = separateLinks(23);
    // One row more moves the end to a second page that holds that row alone.
    QVERIFY(!drawReportPage(oneMore, DisegnoReport::Comandi, false, 1).endsReport);
    const PaginaReport last = drawReportPage(oneMore, DisegnoReport::Comandi, false, 23);
    QVERIFY(last.endsReport);
    QCOMPARE(last.groups.size(), 1);
    QCOMPARE(last.lastRow, 23);
}

void TestReportPages::groupTextsAndCaptions() {
    // The two PULSANTE rows are consecutive; SENSORE follows them.
    const RigheStampa rows{linkRow("PULSANTE", "LUCE 1"), linkRow("PULSANTE", "LUCE 2"), linkRow("SENSORE", "LUCE 1")};

    const PaginaReport compact = drawReportPage(rows, DisegnoReport::Comandi, false, 1);
    QCOMPARE(compact.groups.size(), 2);
    QCOMPARE(compact.groups[0].caption, QStringLiteral("PULSANTE      ID_PULSANTE"));
    QCOMPARE(compact.groups[0].lines, QStringList({"ID_LUCE 1      LUCE 1", "ID_LUCE 2      LUCE 2"}));

    // Extended, each row takes two lines: the user point's name, then its data line.
    const PaginaReport extended = drawReportPage(rows, DisegnoReport::Comandi, true, 1);
    QCOMPARE(extended.groups[0].lines,
             QStringList({"LUCE 1", "DATI PULSANTE->LUCE 1", "LUCE 2", "DATI PULSANTE->LUCE 2"}));

    // By user point the rows gather by user point, consecutive rows only.
    const PaginaReport byUser = drawReportPage(rows, DisegnoReport::Utilizzatori, false, 1);
    // The two LUCE 1 rows are not adjacent, so they make two groups, and the three rows make
    // three.
    QCOMPARE(byUser.groups.size(), 3);
    QCOMPARE(byUser.groups[0].caption, QStringLiteral("LUCE 1      ID_LUCE 1"));
    QCOMPARE(byUser.groups[0].lines, QStringList({"ID_PULSANTE      PULSANTE"}));

    const PaginaReport modules = drawReportPage(moduleRows("0102A1    CUCINA", 2), DisegnoReport::Moduli, false, 1);
    QCOMPARE(modules.groups.size(), 1);
    // A module caption ends with six spaces.
    QCOMPARE(modules.groups[0].caption, QStringLiteral("0102A1    CUCINA      "));
    QCOMPARE(modules.groups[0].lines, QStringList({"PUNTO 1", "PUNTO 2"}));
    QCOMPARE(modules.groups[0].numbers, QStringList({"1 / 0", "1 / 1"}));
}

void TestReportPages::groupGeometry() {
    const RigheStampa three{linkRow("P", "A"), linkRow("P", "B"), linkRow("P", "C"), linkRow("Q", "A")};
    const PaginaReport compact = drawReportPage(three, DisegnoReport::Comandi, false, 1);
    // Three link lines of 205 give the text height 615; the frame adds 210 to it.
    QCOMPARE(compact.groups[0].top, 1630);
    QCOMPARE(compact.groups[0].frameHeight, 825);
    QCOMPARE(compact.groups[0].textHeight, 615);
    // 3 header and row lines, 2 more rows, then the next header: line 8.
    QCOMPARE(compact.groups[1].top, 8 * 210 + 1000);
    QCOMPARE(compact.groups[1].frameHeight, 435);
    QCOMPARE(compact.groups[1].textHeight, 240);

    const PaginaReport extended = drawReportPage(three, DisegnoReport::Comandi, true, 1);
    QCOMPARE(extended.groups[0].frameHeight, 6 * 205 + 210);
    QCOMPARE(extended.groups[0].textHeight, 6 * 205);
    QCOMPARE(extended.groups[1].top, 11 * 210 + 1000);
    QCOMPARE(extended.groups[1].frameHeight, 630);
    QCOMPARE(extended.groups[1].textHeight, 420);

    // Module lines take 210 each: three points give 630, and the frame is again 210 more.
    const PaginaReport module = drawReportPage(moduleRows("M", 3), DisegnoReport::Moduli, false, 1);
    QCOMPARE(module.groups[0].frameHeight, 840);
    QCOMPARE(module.groups[0].textHeight, 630);
}

// A row without a command point name (a parameter row) is not drawn and takes no line of the page:
// it neither ends the group around it nor leaves a page, or the end of one, showing nothing.
void TestReportPages::rowsThatShowNothingTakeNoLine() {
    // One shown row, 70 empty rows and another shown row: all 72 rows fit one page, yet they form
    // a single group of two lines.
    RigheStampa rows{linkRow("P", "A")};
    for (int n = 0; n < 70; ++n) {
        rows.append(RigaStampa{});
    }
    rows.append(linkRow("P", "B"));
    const PaginaReport page = drawReportPage(rows, DisegnoReport::Comandi, false, 1);
    QCOMPARE(groupSizes(page), QList<int>({2}));
    QCOMPARE(page.RIGHE_PAGINA, 72);
    QVERIFY(page.endsReport);

    // A page full of rows shown, then only rows that show nothing: that page ends the report.
    RigheStampa full = separateLinks(22);
    full.append(RigaStampa{});
    const PaginaReport last = drawReportPage(full, DisegnoReport::Comandi, false, 1);
    QVERIFY(last.endsReport);
    QCOMPARE(last.RIGHE_PAGINA, 23);
    QCOMPARE(last.groups.size(), 22);

    // A report of such rows alone has one page, showing nothing, as an empty report has.
    const PaginaReport nothing = drawReportPage({RigaStampa{}, RigaStampa{}}, DisegnoReport::Utilizzatori, true, 1);
    QVERIFY(nothing.groups.isEmpty());
    QVERIFY(nothing.endsReport);
}

void TestReportPages::groupCutByThePageStartsAgain() {
    RigheStampa rows;
    // 70 consecutive rows of one command point make one group larger than a page.
    for (int n = 1; n <= 70; ++n) {
        rows.append(linkRow("PULSANTE", QStringLiteral("LUCE %1").arg(n)));
    }
    const PaginaReport first = drawReportPage(rows, DisegnoReport::Comandi, false, 1);
    // The first page holds 63 of its lines; the next page starts at row 64 with the other 7.
    QCOMPARE(groupSizes(first), QList<int>({63}));
    const PaginaReport second = drawReportPage(rows, DisegnoReport::Comandi, false, 64);
    QCOMPARE(groupSizes(second), QList<int>({7}));
    // The cut group repeats its caption and sits at the top of the page like a first group.
    QCOMPARE(second.groups[0].caption, first.groups[0].caption);
    QCOMPARE(second.groups[0].top, 1630);
    QVERIFY(second.endsReport);
}

void TestReportPages::emptyReport() {
    // No rows: one page with no groups that ends the report and covers 0 rows.
    const PaginaReport page = drawReportPage({}, DisegnoReport::Moduli, false, 1);
    QVERIFY(page.groups.isEmpty());
    QVERIFY(page.endsReport);
    QCOMPARE(page.RIGHE_PAGINA, 0);

    ReportPaging paging;
    // Paging an empty report leaves nothing to go to and marks the printing as finished ("TUTTO").
    paging.start(Report::ComandiCompatto, {});
    QVERIFY(!paging.nextEnabled());
    QCOMPARE(paging.STAMPA_FINITA, QStringLiteral("TUTTO"));
}

void TestReportPages::titlesAndHeadings() {
    // Titles and headings depend only on the drawer and layout, so an empty row list is enough.
    const PaginaReport byCommand = drawReportPage({}, DisegnoReport::Comandi, true, 1);
    QCOMPARE(byCommand.title,
             QStringLiteral("             REPORT  DEI COLLEGAMENTI                         ORDINATI PER COMANDO"));
    QCOMPARE(byCommand.heading,
             QStringLiteral("                    Codice             Codice        Tipo      Modo        ON/OFF         t ON "
                            "          t OFF          t SPE           Solo se               Calendario     "));
    // The compact link reports have a heading of three spaces and no column headings.
    QCOMPARE(drawReportPage({}, DisegnoReport::Comandi, false, 1).heading, QStringLiteral("   "));

    const PaginaReport byUser = drawReportPage({}, DisegnoReport::Utilizzatori, true, 1);
    QCOMPARE(byUser.title,
             QStringLiteral("           REPORT  DEI COLLEGAMENTI                        ORDINATI PER UTILIZZATORE"));
    QVERIFY(byUser.heading.contains(QStringLiteral("Solo se                Calendario")));

    const PaginaReport modules = drawReportPage({}, DisegnoReport::Moduli, true, 1);
    QCOMPARE(modules.title, QStringLiteral("           REPORT  DEI MODULI CON                              NOMI ASSEGNATI"));
    // Modules heading: 124 spaces separate "Nome" from "Codice ".
    QCOMPARE(modules.heading, QStringLiteral("       Modulo       Tipo       Configurazione        Numero          Nome") +
                                  QString(124, u' ') + QStringLiteral("Codice "));
}

void TestReportPages::headingsStandOverTheirColumns() {
    using namespace report_page;
    // The heading texts in order, for comparing only what they say.
    const auto texts = [](const QList<IntestazioneColonna>& headings) {
        QStringList list;
        for (const IntestazioneColonna& heading : headings) {
            list.append(heading.text);
        }
        return list;
    };
    // An expected heading: its text, the anchor it is measured from, and its character column from
    // that anchor.
    const auto at = [](const QString& text, int left, int column) { return IntestazioneColonna{text, left, column}; };

    // Over the extended data lines: at the column's first character; a heading wider than its
    // column (the one-character type, the input kind) centred on it.
    const QList<IntestazioneColonna> links = drawReportPage({}, DisegnoReport::Comandi, true, 1).headings;
    QCOMPARE(texts(links), QStringList({"Codice", "Codice", "Tipo", "Modo", "ON/OFF", "t ON", "t OFF", "t SPE",
                                        "Solo se", "Calendario"}));
    QCOMPARE(links.at(0), at("Codice", textLeft, 4));
    QCOMPARE(links.at(2), at("Tipo", textLeft, 25));
    QCOMPARE(links.at(5), at("t ON", textLeft, 49));
    QCOMPARE(links.at(8), at("Solo se", textLeft, 79));
    // The by-user extended report uses the same column headings as the by-command one.
    QCOMPARE(drawReportPage({}, DisegnoReport::Utilizzatori, true, 1).headings, links);
    QVERIFY(drawReportPage({}, DisegnoReport::Comandi, false, 1).headings.isEmpty());
    QVERIFY(drawReportPage({}, DisegnoReport::Utilizzatori, false, 1).headings.isEmpty());

    const QList<IntestazioneColonna> modules = drawReportPage({}, DisegnoReport::Moduli, false, 1).headings;
    // "Modulo" stands over the caption, "Codice" over the numbers, and the rest over the data
    // text.
    QCOMPARE(modules, QList<IntestazioneColonna>({at("Modulo", captionTextLeft, 0), at("Tipo", textLeft, 6),
                                                  at("Configurazione", textLeft, 15), at("Numero", textLeft, 30),
                                                  at("Nome", textLeft, 42), at("Codice", numbersLeft, 0)}));

    // No heading runs into the next one over the same text.
    for (const QList<IntestazioneColonna>& headings : {links, modules}) {
        // Among headings on the same anchor, each must end before the next one's column, leaving
        // at least one free character: "Codice" at 4 ends at 10.
        for (qsizetype i = 1; i < headings.size(); ++i) {
            const IntestazioneColonna& before = headings.at(i - 1);
            if (before.left == headings.at(i).left) {
                QVERIFY2(before.column + before.text.size() < headings.at(i).column, qPrintable(before.text));
            }
        }
    }
}

void TestReportPages::pagingForwardAndBack() {
    ReportPaging paging;
    // 50 rows at 22 a page give three pages, starting at rows 1, 23 and 45.
    paging.start(Report::ComandiCompatto, separateLinks(50));
    // The label just after start has three spaces before the number; after any turn it has two,
    // even on page 1.
    QCOMPARE(paging.pageLabel(), QStringLiteral("Pagina   1"));
    QVERIFY(!paging.previousEnabled());
    QVERIFY(paging.nextEnabled());

    paging.next();
    QCOMPARE(paging.pageLabel(), QStringLiteral("Pagina  2"));
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, 23);
    const PaginaReport second = paging.page();
    QVERIFY(paging.previousEnabled());

    paging.next();
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, 45);
    // The third page reaches row 50, so next is disabled and the printing is marked finished.
    QVERIFY(!paging.nextEnabled());
    QCOMPARE(paging.STAMPA_FINITA, QStringLiteral("TUTTO"));

    // Going back redraws page 2 with the same first and last row as before.
    paging.previous();
    QCOMPARE(paging.pageLabel(), QStringLiteral("Pagina  2"));
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, second.PRIMA_RIGA_PAGINA);
    QCOMPARE(paging.page().lastRow, second.lastRow);
    QVERIFY(paging.nextEnabled());
    QVERIFY(paging.previousEnabled());

    paging.previous();
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, 1);
    QVERIFY(!paging.previousEnabled());
}

void TestReportPages::previousOnFirstPageStays() {
    ReportPaging paging;
    // 30 points need more than one page (19 a page), so next is enabled while previous does
    // nothing.
    paging.start(Report::Moduli, moduleRows("M", 30));
    paging.previous();
    QCOMPARE(paging.NUMERO_PAGINA, 1);
    QCOMPARE(paging.pageLabel(), QStringLiteral("Pagina  1"));
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, 1);
    QVERIFY(!paging.previousEnabled());
}

void TestReportPages::startingAnotherReportStartsOver() {
    ReportPaging paging;
    // 40 rows give the extended report several pages, so next moves off page 1.
    paging.start(Report::ComandiEsteso, separateLinks(40));
    paging.next();
    QCOMPARE(paging.STAMPA_ESTESA, QStringLiteral("SI"));
    paging.start(Report::Moduli, moduleRows("M", 3));
    QCOMPARE(paging.STAMPA_ESTESA, QStringLiteral("SI")); // the modules report has one layout
    // Starting another report returns to page 1 and the start label, whatever page was shown.
    QCOMPARE(paging.NUMERO_PAGINA, 1);
    QCOMPARE(paging.pageLabel(), QStringLiteral("Pagina   1"));
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, 1);
    // Three points fit one page as one group, and there is no further page.
    QCOMPARE(groupSizes(paging.page()), QList<int>({3}));
    QVERIFY(!paging.nextEnabled());
    paging.start(Report::UtilizzatoriCompatto, separateLinks(3));
    // A compact report sets the extended flag back to "NO".
    QCOMPARE(paging.STAMPA_ESTESA, QStringLiteral("NO"));
}

// Runs the tests under a core application, without a GUI one.
QTEST_GUILESS_MAIN(TestReportPages)
#include "tst_report_pages.moc"
