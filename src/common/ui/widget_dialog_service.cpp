#include "common/ui/widget_dialog_service.h"

#include "common/ui/name_only_icon_provider.h"
#include "common/ui/window_title.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <algorithm>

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

// Room the window manager's frame takes beside a title: its icon, its buttons and their margins.
constexpr int titleBarFrameWidth = 120;

// The width the window manager's title bar needs to show the whole title of `window`: the title with
// the program's name the toolkit adds to it, in the window's font made bold, beside the frame's icon
// and buttons.
int titleBarWidth(const QWidget& window) {
    return shownTitleWidth(window) + titleBarFrameWidth;
}

// Makes `box` at least as wide as the title bar the window manager gives it needs for the whole title:
// a box sized for a short text alone would have its title cut short.
void makeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const QMargins margins = grid->contentsMargins();
    const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    // The widest the toolkit lets a box be: its text would be broken anywhere to keep it narrower.
    const int screenWidth = screen->availableGeometry().width();
    const int widest = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    const int width = std::min(titleBarWidth(box), widest) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The file list with each detail (size, type, date) as wide as it needs and the names taking the rest,
// and the places beside it as wide as their names: at the toolkit's own widths sizes and dates are cut
// short. The dialog grows to hold them.
void showWholeColumns(QFileDialog& dialog) {
    constexpr int smallestWidth = 820;
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() + 8);
    }
    dialog.resize(std::max(dialog.sizeHint().width(), smallestWidth), dialog.sizeHint().height());
}

// Where the keyboard was in the window that asks, to go back there once a box over it closes: the
// window manager hands the focus back late or to another control, and a key typed meanwhile would
// reach a box the person never chose.
class KeyboardPlace {
public:
    KeyboardPlace() : control_(QApplication::focusWidget()) {}

    void giveBack() const {
        QWidget* control = control_.data();
        if (control == nullptr || !control->isVisible() || !control->isEnabled() ||
            control->focusPolicy() == Qt::NoFocus) {
            return;
        }
        control->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> control_;
};

} // namespace

QWidget* WidgetDialogService::owner() {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) {
        window = QApplication::activeWindow();
    }
    if (window == nullptr && lastOwner_ && lastOwner_->isVisible()) {
        window = lastOwner_;
    }
    lastOwner_ = window;
    return window;
}

DialogService::Answer WidgetDialogService::message(const QString& text, const QString& title, Buttons buttons,
                                                   Icon icon, std::optional<Answer> safeAnswer) {
    QMessageBox box(messageIcon(icon), title.isEmpty() ? QApplication::applicationDisplayName() : title, text,
                    standardButtons(buttons), owner());
    QAbstractButton* safe = box.button(toButton(safeAnswerOf(buttons, safeAnswer)));
    box.setDefaultButton(qobject_cast<QPushButton*>(safe));
    box.setEscapeButton(safe);
    makeRoomForTitle(box);
    const KeyboardPlace keyboard;
    box.exec();
    keyboard.giveBack();
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? toAnswer(box.standardButton(clicked)) : safeAnswerOf(buttons, safeAnswer);
}

QString WidgetDialogService::openFileName(const QString& title, const QString& folder, const QString& filter,
                                          const QStringList& hiddenFiles) {
    return chooseFile(title, folder, filter, [&hiddenFiles](QFileDialog& dialog) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (!hiddenFiles.isEmpty()) {
            dialog.setProxyModel(new HiddenFilesFilter(hiddenFiles, &dialog));
        }
    });
}

QString WidgetDialogService::saveFileName(const QString& title, const QString& proposedPath, const QString& filter) {
    return chooseFile(title, proposedPath, filter, [](QFileDialog& dialog) {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    });
}

QString WidgetDialogService::chooseFile(const QString& title, const QString& start, const QString& filter,
                                        const std::function<void(QFileDialog&)>& setMode) {
    // Always the toolkit's own dialog: its file list can hide files and never reads the files it
    // lists, which a desktop's dialog running in this process may do.
    // The provider outlives the dialog, whose file list asks it from a thread of its own.
    NameOnlyIconProvider icons;
    QFileDialog dialog(owner(), title, start, toFileDialogFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Its list takes no Delete, renaming or new folder: two keys there would otherwise remove a project
    // for good, with nothing kept in a wastebasket.
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setIconProvider(&icons);
    setMode(dialog);
    showWholeColumns(dialog);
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
