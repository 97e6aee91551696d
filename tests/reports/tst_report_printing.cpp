#include "pdf_text.h"
#include "report_row_samples.h"
#include "reports/report_paging.h"
#include "reports/report_printing.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/test_folder.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

using namespace quendel;
using Outcome = ReportPrintRun::Outcome;

class TestReportPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void onePdfPagePerReportPage();
    void declinedAtTheTenthPage();
    void shortReportAsksNothing();
    void emptyReportPrintsOnePage();
    void deviceThatCannotStart();

private:
    QString pdfPath(const QString& name) const { return folder_.filePath(name + QStringLiteral(".pdf")); }

    test::TestFolder folder_;
};

void TestReportPrinting::initTestCase() {
    QVERIFY2(test::havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are needed");
}

void TestReportPrinting::onePdfPagePerReportPage() {
    ReportPaging paging;
    paging.start(Report::ComandiCompatto, test::separateLinks(250)); // 22 links a page: 12 pages
    int asked = 0;
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("all")));
        const ReportPrintRun run = printReport(paging, pdf, [&] {
            ++asked;
            return true;
        });
        QCOMPARE(run.outcome, Outcome::Finished);
        QCOMPARE(run.pagesPrinted, 12);
    }
    QCOMPARE(asked, 1);
    QCOMPARE(paging.NUMERO_PAGINA, 12);
    QVERIFY(paging.previousEnabled());
    QVERIFY(!paging.nextEnabled());

    QCOMPARE(test::pdfPageCount(pdfPath(QStringLiteral("all"))), 12);
    const QString second = test::pdfPageText(pdfPath(QStringLiteral("all")), 2);
    QVERIFY2(second.contains(QStringLiteral("Pagina 2")), qPrintable(second));
    QVERIFY(second.contains(QStringLiteral("ORDINATI PER COMANDO")));
    QVERIFY(second.contains(QStringLiteral("C0023 ID_C0023")));
    QVERIFY(second.contains(QStringLiteral("ID_U0044 U0044")));
    QVERIFY(!second.contains(QStringLiteral("C0045")));
}

void TestReportPrinting::declinedAtTheTenthPage() {
    ReportPaging paging;
    paging.start(Report::ComandiCompatto, test::separateLinks(250));
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("nine")));
        const ReportPrintRun run = printReport(paging, pdf, [] { return false; });
        QCOMPARE(run.outcome, Outcome::Declined);
        QCOMPARE(run.pagesPrinted, 9);
    }
    QCOMPARE(test::pdfPageCount(pdfPath(QStringLiteral("nine"))), 9);
    QCOMPARE(paging.NUMERO_PAGINA, 10); // the tenth page stays shown, not printed
    QVERIFY(paging.nextEnabled());
}

void TestReportPrinting::shortReportAsksNothing() {
    const QString project = folder_.filePath(QStringLiteral("Rapporti.MRB"));
    test::buildProjectFromFixture(project, QStringLiteral("reports.sql"));
    ProjectDatabase db;
    db.open(project);
    ReportPaging paging;
    paging.start(Report::ComandiEsteso, reportRows(db, Report::ComandiEsteso));
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("links")));
        const ReportPrintRun run = printReport(paging, pdf, [] {
            qFatal("no question below ten pages");
            return false;
        });
        QCOMPARE(run.pagesPrinted, 1);
    }
    const QString text = test::pdfPageText(pdfPath(QStringLiteral("links")), 1);
    QVERIFY2(text.contains(QStringLiteral("EVENTO ORARIO 0102A1/3 LUCE SALA ORARIO 0102A1/3 -> 0A0B12/10")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral(":P: 00011001 :251/9 : 00h00'45\" 01h02'04\" 01h02'05\" ---------")));
    QVERIFY(text.contains(QStringLiteral("Pagina 1")));
}

void TestReportPrinting::emptyReportPrintsOnePage() {
    ReportPaging paging;
    paging.start(Report::Moduli, {});
    {
        QPdfWriter pdf(pdfPath(QStringLiteral("empty")));
        QCOMPARE(printReport(paging, pdf, [] { return true; }).pagesPrinted, 1);
    }
    QCOMPARE(test::pdfPageCount(pdfPath(QStringLiteral("empty"))), 1);
    QVERIFY(test::pdfPageText(pdfPath(QStringLiteral("empty")), 1).contains(QStringLiteral("NOMI ASSEGNATI")));
}

void TestReportPrinting::deviceThatCannotStart() {
    ReportPaging paging;
    paging.start(Report::ComandiCompatto, test::separateLinks(50));
    paging.next();
    QPdfWriter pdf(folder_.filePath(QStringLiteral("missing/folder/report.pdf")));
    const ReportPrintRun run = printReport(paging, pdf, [] { return true; });
    QCOMPARE(run.outcome, Outcome::NotStarted);
    QCOMPARE(run.pagesPrinted, 0);
    QCOMPARE(paging.NUMERO_PAGINA, 2); // nothing was turned
    QCOMPARE(paging.page().PRIMA_RIGA_PAGINA, 23);
}

QTEST_MAIN(TestReportPrinting)
#include "tst_report_printing.moc"
