#pragma once

#include <QPagedPaintDevice>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace quendel {

class DialogService;

// Where a report is printed: the device chosen by the user, or nothing when the user cancels.
// `proposedPdf` is the file proposed for printing to PDF; another file is chosen through `dialogs`.
using PrinterChoice = std::function<std::unique_ptr<QPagedPaintDevice>(QWidget* parent, const QString& proposedPdf,
                                                                       DialogService& dialogs)>;

// The system's print dialog, which offers the printers and printing to a PDF file, proposing
// `proposedPdf` for the latter. Its browser for that file is the program's own save dialog, and the
// names it completes as the file's name is typed are judged from the names alone: the toolkit's own
// would open the open project's files to tell their types, and closing them would drop the locks the
// project's connection holds.
std::unique_ptr<QPagedPaintDevice> choosePrinterInDialog(QWidget* parent, const QString& proposedPdf,
                                                         DialogService& dialogs);

} // namespace quendel
