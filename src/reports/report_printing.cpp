#include "reports/report_printing.h"

#include "reports/report_painter.h"
#include "reports/report_paging.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace quendel {

ReportPrintRun printReport(const ReportPaging& shown, QPagedPaintDevice& device,
                           const std::function<bool()>& continueAtTenthPage) {
    ReportPrintRun run;
    QPainter painter;
    if (!painter.begin(&device)) {
        run.outcome = ReportPrintRun::Outcome::NotStarted;
        return run;
    }
    constexpr int questionPage = 10;
    ReportPaging paging = shown;
    paging.rewindForPrinting();
    do {
        paging.next();
        if (run.pagesPrinted + 1 == questionPage && !continueAtTenthPage()) {
            run.outcome = ReportPrintRun::Outcome::Declined;
            break;
        }
        if (run.pagesPrinted > 0 && !device.newPage()) {
            run.outcome = ReportPrintRun::Outcome::PageFailed;
            break;
        }
        paintReportPage(painter, paging.page(), paging.pageLabel(), QRectF(0, 0, device.width(), device.height()));
        ++run.pagesPrinted;
    } while (paging.STAMPA_FINITA != u"TUTTO");
    if (!painter.end() && run.outcome == ReportPrintRun::Outcome::Finished) {
        run.outcome = ReportPrintRun::Outcome::PageFailed;
    }
    return run;
}

} // namespace quendel
