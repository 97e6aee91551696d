#include "reports/ui/printer_choice.h"

#include "common/dialog_service.h"
#include "common/ui/name_only_icon_provider.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

namespace quendel {
namespace {

const QString pdfFilter = QStringLiteral("PDF|*.pdf");

// Gives the print dialog's ways of finding a file the program's own: its "..." button opens the save
// dialog of `dialogs` in place of the toolkit's, and the file lists behind the completion of the
// typed name take `icons`. What the button chooses goes, as with the toolkit's, into the file name
// box, with printing to the file chosen.
void browseWithOwnDialogs(QPrintDialog& dialog, DialogService& dialogs, QFileIconProvider& icons) {
    for (QFileSystemModel* files : dialog.findChildren<QFileSystemModel*>()) {
        files->setIconProvider(&icons);
    }
    auto* browse = dialog.findChild<QToolButton*>(QStringLiteral("fileBrowser"));
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    if (browse == nullptr || fileName == nullptr || printers == nullptr) {
        return;
    }
    QObject::disconnect(browse, &QToolButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QToolButton::clicked, fileName, [&dialogs, fileName, printers] {
        const QString chosen = dialogs.saveFileName(QCoreApplication::translate("QPrintDialog", "Print To File ..."),
                                                    fileName->text(), pdfFilter);
        if (chosen.isEmpty()) {
            return;
        }
        fileName->setText(chosen);
        // Printing to a file is the list's last entry.
        printers->setCurrentIndex(printers->count() - 1);
    });
}

} // namespace

std::unique_ptr<QPagedPaintDevice> choosePrinterInDialog(QWidget* parent, const QString& proposedPdf,
                                                         DialogService& dialogs) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setDocName(QFileInfo(proposedPdf).completeBaseName());
    printer->setOutputFileName(proposedPdf);
    // The provider outlives the dialog, whose file lists ask it from a thread of their own.
    NameOnlyIconProvider icons;
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    browseWithOwnDialogs(dialog, dialogs, icons);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    return printer;
}

} // namespace quendel
