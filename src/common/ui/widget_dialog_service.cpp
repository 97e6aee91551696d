#include "common/ui/widget_dialog_service.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSortFilterProxyModel>

namespace quendel {
namespace {

// The file dialog's list without the files it must not offer.
class HiddenFilesFilter final : public QSortFilterProxyModel {
public:
    HiddenFilesFilter(const QStringList& hiddenFiles, QObject* parent) : QSortFilterProxyModel(parent) {
        for (const QString& file : hiddenFiles) {
            hidden_.insert(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
        }
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files) {
            return true;
        }
        const QString path = QDir::cleanPath(files->filePath(files->index(row, 0, parent)));
        return !hidden_.contains(path);
    }

private:
    QSet<QString> hidden_;
};

QMessageBox::StandardButtons standardButtons(DialogService::Buttons buttons) {
    switch (buttons) {
    case DialogService::Buttons::Ok:
        return QMessageBox::Ok;
    case DialogService::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case DialogService::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case DialogService::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(DialogService::Icon icon) {
    switch (icon) {
    case DialogService::Icon::None:
        return QMessageBox::NoIcon;
    case DialogService::Icon::Information:
        return QMessageBox::Information;
    case DialogService::Icon::Warning:
        return QMessageBox::Warning;
    case DialogService::Icon::Critical:
        return QMessageBox::Critical;
    case DialogService::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toButton(DialogService::Answer answer) {
    switch (answer) {
    case DialogService::Answer::Ok:
        return QMessageBox::Ok;
    case DialogService::Answer::Cancel:
        return QMessageBox::Cancel;
    case DialogService::Answer::Yes:
        return QMessageBox::Yes;
    case DialogService::Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

DialogService::Answer toAnswer(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return DialogService::Answer::Yes;
    case QMessageBox::No:
        return DialogService::Answer::No;
    case QMessageBox::Cancel:
        return DialogService::Answer::Cancel;
    default:
        return DialogService::Answer::Ok;
    }
}

} // namespace

DialogService::Answer WidgetDialogService::message(const QString& text, const QString& title, Buttons buttons,
                                                   Icon icon, std::optional<Answer> safeAnswer) {
    QMessageBox box(messageIcon(icon), title.isEmpty() ? QApplication::applicationDisplayName() : title, text,
                    standardButtons(buttons), QApplication::activeWindow());
    QAbstractButton* safe = box.button(toButton(safeAnswerOf(buttons, safeAnswer)));
    box.setDefaultButton(qobject_cast<QPushButton*>(safe));
    box.setEscapeButton(safe);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? toAnswer(box.standardButton(clicked)) : safeAnswerOf(buttons, safeAnswer);
}

QString WidgetDialogService::openFileName(const QString& title, const QString& folder, const QString& filter,
                                          const QStringList& hiddenFiles) {
    if (hiddenFiles.isEmpty()) {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, toFileDialogFilter(filter));
    }
    // Hiding files takes the dialog's own file list, which a desktop's dialog does not offer.
    QFileDialog dialog(QApplication::activeWindow(), title, folder, toFileDialogFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setProxyModel(new HiddenFilesFilter(hiddenFiles, &dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString toFileDialogFilter(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace quendel
