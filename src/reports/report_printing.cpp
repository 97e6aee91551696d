/*
 * Prints report pages on a paged device from a rewound copy of the paging, turning pages until
 * STAMPA_FINITA reads "TUTTO" and asking once before the tenth page. printReportToPdf builds the
 * PDF in a memory buffer through printReport, then writes the bytes with writeWholeFile only when
 * the run kept its pages.
 */
#include "reports/report_printing.h"

#include "common/whole_file.h"
#include "reports/report_painter.h"
#include "reports/report_paging.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace quendel {

ReportPrintRun printReport(const ReportPaging& shown, QPagedPaintDevice& device,
                           const std::function<bool()>& continueAtTenthPage) {
    ReportPrintRun run;
    QPainter painter;
    // When painting cannot begin, the run ends NotStarted with no page printed.
    if (!painter.begin(&device)) {
        run.outcome = ReportPrintRun::Outcome::NotStarted;
        return run;
    }
    constexpr int questionPage = 10;
    ReportPaging paging = shown;
    paging.rewindForPrinting();
    // next() runs before each page is painted, and the end is tested only after painting, so at
    // least one page is printed.
    do {
        paging.next();
        // The question comes after nine pages, before the tenth is painted. pagesPrinted reaches 9
        // only once, so it is asked at most once.
        if (run.pagesPrinted + 1 == questionPage && !continueAtTenthPage()) {
            run.outcome = ReportPrintRun::Outcome::Declined;
            break;
        }
        // The first page uses the sheet that begin() opened; each later page needs a new one.
        if (run.pagesPrinted > 0 && !device.newPage()) {
            run.outcome = ReportPrintRun::Outcome::PageFailed;
            break;
        }
        paintReportPage(painter, paging.page(), paging.pageLabel(), QRectF(0, 0, device.width(), device.height()));
        ++run.pagesPrinted;
    } while (paging.STAMPA_FINITA != u"TUTTO");
    // A failing end() only turns a Finished run into PageFailed; any other outcome stays as it
    // was.
    if (!painter.end() && run.outcome == ReportPrintRun::Outcome::Finished) {
        run.outcome = ReportPrintRun::Outcome::PageFailed;
    }
    return run;
}

ReportPrintRun printReportToPdf(const ReportPaging& paging, const PdfReportFile& file,
                                const std::function<bool()>& continueAtTenthPage) {
    // The PDF writer says nothing of the writes that fail under it: the document is made in memory,
    // then written into the file by a writer that does.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    ReportPrintRun run;
    {
        // The writer lives only inside this block, so it is gone before the buffer's bytes are
        // read.
        QPdfWriter pdf(&document);
        pdf.setPageLayout(file.pageLayout);
        pdf.setResolution(file.resolution);
        pdf.setTitle(file.title);
        run = printReport(paging, pdf, continueAtTenthPage);
    }
    // A Declined run still writes the nine pages it printed.
    if (run.outcome != ReportPrintRun::Outcome::Finished && run.outcome != ReportPrintRun::Outcome::Declined) {
        return run; // no page to keep
    }
    run.error = writeWholeFile(file.path, document.data());
    if (!run.error.isEmpty()) {
        run.outcome = ReportPrintRun::Outcome::NotSaved;
    }
    return run;
}

} // namespace quendel
