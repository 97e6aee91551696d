#pragma once

#include "common/dialog_service.h"

class QWidget;

namespace quendel {

// The dialog service shown to a person: QMessageBox and QFileDialog.
class WidgetDialogService final : public DialogService {
public:
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter,
                         const QStringList& hiddenFiles = {}) override;
};

// "desc|patterns|desc|patterns" as a QFileDialog filter ("desc (patterns);;desc (patterns)").
QString toFileDialogFilter(const QString& classicFilter);

} // namespace quendel
