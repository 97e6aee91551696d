#pragma once

#include <QPagedPaintDevice>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace quendel {

// Where a report is printed: the device chosen by the user, or nothing when the user cancels.
// `proposedPdf` is the file proposed for printing to PDF.
using PrinterChoice = std::function<std::unique_ptr<QPagedPaintDevice>(QWidget* parent, const QString& proposedPdf)>;

// The system's print dialog, which offers the printers and printing to a PDF file, proposing
// `proposedPdf` for the latter.
std::unique_ptr<QPagedPaintDevice> choosePrinterInDialog(QWidget* parent, const QString& proposedPdf);

} // namespace quendel
