#pragma once

#include "common/language.h"
#include "reports/report_printing.h"

#include <QPagedPaintDevice>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace quendel {

class DialogService;

// What the print dialog offers and guards for a print to PDF: the file it proposes, and the open
// project's file (empty when none is open), which, like every project file, it never prints into;
// the refusal is told in `language`.
struct PrintFileChoice {
    QString proposedPdf;
    QString openProject;
    Language language = Language::Italian;
};

// Where the user chose to print a report: a printer, or a PDF file; neither when the user cancels.
struct PrintDestination {
    std::unique_ptr<QPagedPaintDevice> printer;
    std::optional<PdfReportFile> pdfFile;

    bool chosen() const { return printer || pdfFile; }
};

// Asks where a report is printed. A file other than the proposed one is chosen through `dialogs`,
// which also tell a refusal.
using PrinterChoice =
    std::function<PrintDestination(QWidget* parent, const PrintFileChoice& file, DialogService& dialogs)>;

// The system's print dialog, which offers the printers and printing to a PDF file, proposing
// `file.proposedPdf` for the latter; a PDF file chosen there is printed with its sheet and title. Its browser for that file is the program's own save dialog, and
// the names it completes as the file's name is typed are judged from the names alone: the toolkit's
// own would open the open project's files to tell their types, and closing them would drop the locks
// the project's connection holds. A project file chosen to print into is refused before anything
// opens it, and the dialog stays open for another choice.
PrintDestination choosePrinterInDialog(QWidget* parent, const PrintFileChoice& file, DialogService& dialogs);

} // namespace quendel
