#include "reports/ui/printer_choice.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace quendel {

std::unique_ptr<QPagedPaintDevice> choosePrinterInDialog(QWidget* parent, const QString& proposedPdf) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setDocName(QFileInfo(proposedPdf).completeBaseName());
    printer->setOutputFileName(proposedPdf);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    return printer;
}

} // namespace quendel
