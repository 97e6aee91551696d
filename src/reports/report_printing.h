#pragma once

#include <functional>

class QPagedPaintDevice;

namespace quendel {

class ReportPaging;

// How a print run of a report ended.
struct ReportPrintRun {
    enum class Outcome {
        Finished,   // every page up to the one holding the last row
        Declined,   // the user stopped at the tenth page: pages 1 to 9 are printed
        NotStarted, // painting on the device could not begin: nothing printed, the page shown stays
        PageFailed, // the device refused a new page: the pages before it are printed
    };
    Outcome outcome = Outcome::Finished;
    int pagesPrinted = 0;
};

// Prints the report of `paging` from page 1 to the page holding its last row on `device` (a printer
// or a PDF file), one sheet per report page. The run turns the pages of a copy of its own, so the page
// shown, and the buttons that turn it, stay as they were. When the tenth page is reached
// `continueAtTenthPage` is asked, once per run; without its yes the run ends before that page.
ReportPrintRun printReport(const ReportPaging& paging, QPagedPaintDevice& device,
                           const std::function<bool()>& continueAtTenthPage);

} // namespace quendel
