#include "common/ui/widget_dialog_service.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace quendel {
namespace {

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

QString WidgetDialogService::openFileName(const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, toFileDialogFilter(filter));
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
