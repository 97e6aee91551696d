// Times the five reports on the large project (500 modules, 5000 links): building the rows of each
// report and drawing every one of its pages, then printing the report of links by command point to
// a PDF file. Prints both figures and the page count of the PDF. With a folder as argument the PDF
// is kept there, to look at.

#include "large_project.h"
#include "median_time.h"

#include "reports/report_paging.h"
#include "reports/report_printing.h"
#include "store/project_database.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int rounds = 7;
constexpr Report reports[] = {Report::ComandiCompatto, Report::ComandiEsteso, Report::UtilizzatoriCompatto,
                              Report::UtilizzatoriEsteso, Report::Moduli};

// Builds the report and turns every page; returns the number of pages.
int pageThrough(const ProjectDatabase& db, Report report) {
    ReportPaging paging;
    paging.start(report, reportRows(db, report));
    while (paging.nextEnabled()) {
        paging.next();
    }
    return paging.NUMERO_PAGINA;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString keep = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.path();

    const QString path = dir.filePath(QStringLiteral("Grande.MRB"));
    ProjectDatabase db;
    const LargeProjectSize size;
    const qint64 nickRows = createLargeProject(path, db, size);
    out << size.modules << " modules, " << nickRows << " points, " << size.links << " links\n";

    for (const Report report : reports) {
        out << "report " << static_cast<int>(report) << ": " << reportRows(db, report).size() << " rows, "
            << pageThrough(db, report) << " pages\n";
    }
    const double paginated = medianMs(rounds, [&](int) {
        for (const Report report : reports) {
            pageThrough(db, report);
        }
    });
    out << QStringLiteral("five reports paginated  %1 ms (median of %2)\n").arg(paginated, 0, 'f', 1).arg(rounds);
    out.flush();

    ReportPaging paging;
    paging.start(Report::ComandiCompatto, reportRows(db, Report::ComandiCompatto));
    const QString pdfPath = keep + QStringLiteral("/links by command point.pdf");
    QElapsedTimer timer;
    timer.start();
    ReportPrintRun run;
    {
        QPdfWriter pdf(pdfPath);
        run = printReport(paging, pdf, [] { return true; });
    }
    const qint64 printed = timer.elapsed();
    out << QStringLiteral("link report printed to PDF  %1 ms\n").arg(printed);
    out << QStringLiteral("PDF pages  %1\n").arg(run.pagesPrinted);
    if (argc > 1) {
        out << "kept in " << pdfPath << '\n';
    }
    return run.outcome == ReportPrintRun::Outcome::Finished ? 0 : 1;
}
