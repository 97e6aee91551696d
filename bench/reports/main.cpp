// Times the five reports on large projects (500 modules and 5000 links, then 2000 modules and 20000
// links): building the rows of each report and drawing every one of its pages, then printing the
// report of links by command point of the smaller project to a PDF file. Prints the figures and the
// page count of the PDF. With a folder as argument the PDF is kept there, to look at. A report
// without rows or pages, or a print that does not finish, stops the benchmark.

#include "bench_run.h"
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

constexpr int fullRounds = 7;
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

// Builds the project of `size` in `path`, then pages through the five reports; prints the rows and
// pages of each and returns the median time of the five, in milliseconds.
double fiveReports(const QString& path, ProjectDatabase& db, const LargeProjectSize& size, int rounds,
                   QTextStream& out) {
    const qint64 nickRows = createLargeProject(path, db, size);
    out << size.modules << " modules, " << nickRows << " points, " << size.links << " links\n";
    for (const Report report : reports) {
        const qsizetype rows = reportRows(db, report).size();
        const int pages = pageThrough(db, report);
        out << "report " << static_cast<int>(report) << ": " << rows << " rows, " << pages << " pages\n";
        requireDone(rows > 0 && pages > 0,
                    QStringLiteral("report %1 is empty").arg(static_cast<int>(report)));
    }
    out.flush();
    return medianMs(rounds, [&](int) {
        for (const Report report : reports) {
            pageThrough(db, report);
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const BenchRun run(app.arguments());
    return runBenchmark([&] {
        QTextStream out(stdout);
        const int rounds = run.rounds(fullRounds);
        QTemporaryDir dir;
        const QString keep = run.arguments().isEmpty() ? dir.path() : run.arguments().first();

        const LargeProjectSize small{500, 5000};
        const LargeProjectSize large{2000, 20000};
        ProjectDatabase db;
        const double atSmall =
            fiveReports(dir.filePath(QStringLiteral("Grande.MRB")), db, small, rounds, out);
        if (run.quick()) {
            out << QStringLiteral("five reports paginated at %1 modules  %2 ms\n")
                       .arg(small.modules)
                       .arg(atSmall, 0, 'f', 1);
        } else {
            ProjectDatabase largeDb;
            const double atLarge =
                fiveReports(dir.filePath(QStringLiteral("Grandissimo.MRB")), largeDb, large, rounds, out);
            out << QStringLiteral(
                       "goals: under 150 ms at %1 modules, at most 4.2 times that at %2 modules (%3 ms)\n")
                       .arg(small.modules)
                       .arg(large.modules)
                       .arg(4.2 * atSmall, 0, 'f', 1);
            out << QStringLiteral("five reports paginated at %1 modules  %2 ms\n")
                       .arg(small.modules)
                       .arg(atSmall, 0, 'f', 1);
            out << QStringLiteral("five reports paginated at %1 modules  %2 ms\n")
                       .arg(large.modules)
                       .arg(atLarge, 0, 'f', 1);
        }
        out.flush();

        ReportPaging paging;
        paging.start(Report::ComandiCompatto, reportRows(db, Report::ComandiCompatto));
        const QString pdfPath = keep + QStringLiteral("/links by command point.pdf");
        QElapsedTimer timer;
        timer.start();
        ReportPrintRun printing;
        {
            QPdfWriter pdf(pdfPath);
            printing = printReport(paging, pdf, [] { return true; });
        }
        const qint64 printed = timer.elapsed();
        requireDone(printing.outcome == ReportPrintRun::Outcome::Finished && printing.pagesPrinted > 0,
                    QStringLiteral("the report was not printed to ") + pdfPath);
        out << QStringLiteral("link report printed to PDF  %1 ms\n").arg(printed);
        out << QStringLiteral("PDF pages  %1\n").arg(printing.pagesPrinted);
        if (!run.arguments().isEmpty()) {
            out << "kept in " << pdfPath << '\n';
        }
    });
}
