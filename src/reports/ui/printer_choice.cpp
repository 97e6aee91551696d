#include "reports/ui/printer_choice.h"

#include "common/dialog_service.h"
#include "common/own_texts.h"
#include "common/ui/name_only_icon_provider.h"
#include "reports/print_target.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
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

// Whether the name typed into the print dialog's file box leads to a file that may be printed into.
// A relative name counts from both folders the toolkit takes it from: the printer writes it under the
// home folder, the dialog's own check opens it from the working folder.
bool mayPrintIntoTyped(const QString& typed, const QString& openProject) {
    return mayPrintInto(QDir::home().absoluteFilePath(typed), openProject) &&
           mayPrintInto(QDir::current().absoluteFilePath(typed), openProject);
}

// Makes the print dialog refuse a project file. The dialog's Print checks the chosen file by opening
// it (to learn that it can be written) and asks whether to overwrite one that exists; opened and
// closed that way, the open project's file would lose the locks its connection holds. So Print asks
// first whether the file may be printed into; a project file is refused with a message, the dialog
// stays open with the name selected for another one, and only another file reaches the dialog's own
// check.
void refuseProjectFiles(QPrintDialog& dialog, const PrintFileChoice& file, DialogService& dialogs) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (buttons == nullptr || fileName == nullptr) {
        return;
    }
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, &file, &dialogs, fileName] {
        // The file box is enabled exactly while printing to a file is chosen.
        if (fileName->isEnabled() && !mayPrintIntoTyped(fileName->text(), file.openProject)) {
            dialogs.message(ownTextWithPath(OwnText::PrintIntoProject, file.language, fileName->text()),
                            ownText(OwnText::WarningTitle, file.language), DialogService::Buttons::Ok,
                            DialogService::Icon::Warning);
            fileName->setFocus(Qt::OtherFocusReason);
            fileName->selectAll();
            return;
        }
        // The dialog's own check of the file, which its Print button ran; a dialog without it
        // prints without that check rather than not at all.
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) {
            dialog.accept();
        }
    });
}

} // namespace

PrintDestination choosePrinterInDialog(QWidget* parent, const PrintFileChoice& file, DialogService& dialogs) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setDocName(QFileInfo(file.proposedPdf).completeBaseName());
    printer->setOutputFileName(file.proposedPdf);
    // The provider outlives the dialog, whose file lists ask it from a thread of their own.
    NameOnlyIconProvider icons;
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    browseWithOwnDialogs(dialog, dialogs, icons);
    refuseProjectFiles(dialog, file, dialogs);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        return {nullptr, PdfReportFile{printer->outputFileName(), printer->pageLayout(), printer->resolution(),
                                       printer->docName()}};
    }
    return {std::move(printer), std::nullopt};
}

} // namespace quendel
