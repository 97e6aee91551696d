#pragma once

#include "common/dialog_service.h"

class QWidget;

namespace quendel {

// The dialog service shown to a person: QMessageBox and QFileDialog. A message box's safe answer is
// both its default button (Enter) and its Escape button.
class WidgetDialogService final : public DialogService {
public:
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon,
                   std::optional<Answer> safeAnswer) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter,
                         const QStringList& hiddenFiles = {}) override;
};

// "desc|patterns|desc|patterns" as a QFileDialog filter ("desc (patterns);;desc (patterns)").
QString toFileDialogFilter(const QString& classicFilter);

} // namespace quendel
