#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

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
        NotSaved,   // the PDF file could not be written: no file is left under its name
    };
    Outcome outcome = Outcome::Finished;
    int pagesPrinted = 0;
    // Why the PDF file could not be written (NotSaved).
    QString error;
};

// Prints the report of `paging` from page 1 to the page holding its last row on `device` (a printer
// or a PDF file), one sheet per report page. The run turns the pages of a copy of its own, so the page
// shown, and the buttons that turn it, stay as they were. When the tenth page is reached
// `continueAtTenthPage` is asked, once per run; without its yes the run ends before that page.
ReportPrintRun printReport(const ReportPaging& paging, QPagedPaintDevice& device,
                           const std::function<bool()>& continueAtTenthPage);

// A PDF file to print a report into: where it goes, its sheet, its resolution and its title.
struct PdfReportFile {
    QString path;
    QPageLayout pageLayout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    int resolution = 1200;
    QString title;
};

// Prints the report of `paging` into the PDF file `file` as printReport() prints on a device; the
// pages printed, up to the end or up to the user's no at the tenth page, make the file. The file is
// written whole or not at all: when it cannot be (a full disk, a folder that cannot be written) the
// run ends NotSaved with the reason, nothing is left under the file's name and a file that stood
// there stays as it was.
ReportPrintRun printReportToPdf(const ReportPaging& paging, const PdfReportFile& file,
                                const std::function<bool()>& continueAtTenthPage);

} // namespace quendel
