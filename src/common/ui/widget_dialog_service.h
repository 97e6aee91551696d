#pragma once

#include "common/dialog_service.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QFileDialog;

namespace quendel {

// The dialog service shown to a person: QMessageBox and QFileDialog. A message box's safe answer is
// both its default button (Enter) and its Escape button; the box is as wide as its title needs. The
// program's QuestionLetterGuard (common/ui/question_letters.h) keeps a letter typed alone from
// answering it, as every other question box of the program.
//
// A file dialog is for choosing a file: it neither deletes nor renames what it lists, nor makes folders.
//
// Every dialog is raised over the window that asks: the modal window on top, else the active one.
// The focus is the window manager's to hand out, and it hands it back late: right after a dialog
// closes no window is active yet, and a dialog raised then would belong to no window (placed and
// stacked by the window manager as a stray). The window the previous dialog belonged to is taken then.
class WidgetDialogService final : public DialogService {
public:
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon,
                   std::optional<Answer> safeAnswer) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter,
                         const QStringList& hiddenFiles = {}) override;
    QString saveFileName(const QString& title, const QString& proposedPath, const QString& filter) override;

private:
    // The toolkit's file dialog at `start` (a folder, or a file to propose), its mode set by `setMode`:
    // the chosen path, or "" when the user cancels.
    QString chooseFile(const QString& title, const QString& start, const QString& filter,
                       const std::function<void(QFileDialog&)>& setMode);
    // The window the next dialog is raised over.
    QWidget* owner();

    QPointer<QWidget> lastOwner_;
};

// "desc|patterns|desc|patterns" as a QFileDialog filter ("desc (patterns);;desc (patterns)").
QString toFileDialogFilter(const QString& classicFilter);

} // namespace quendel
