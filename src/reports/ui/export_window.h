#pragma once

#include "common/ui/full_screen.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace quendel {

class DialogService;
class InterfaceTexts;
class ProgramFolder;
class ProjectDatabase;
struct ProgramState;

// What the export window works with.
struct ExportWindowServices {
    ProgramState& state;
    const ProjectDatabase& database;
    const ProgramFolder& folder;
    DialogService& dialogs;
    const InterfaceTexts& texts;
};

// The export window FrmMain, shown modal over the project window: "Start" copies the module table
// to an SQLite file beside the project and then writes the badge-reader export; "ESPORTA LETTORE 1A"
// writes the badge-reader export alone. "Exit" during the copy stops it, leaving the previous file.
// In full screen it opens maximised and scaled, as every window does.
class FrmMain final : public QDialog {
    Q_OBJECT
public:
    explicit FrmMain(ExportWindowServices services, QWidget* parent = nullptr);

    void CONVERTI_NICK_SQLITE();
    void ESPORTA_LETTORE_1A();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void Command1_Click();
    void Command2_Click();
    bool rowWritten(qint64 row, qint64 count);

    ExportWindowServices services_;
    bool exporting_ = false;
    bool exitRequested_ = false;
    QString shownCaption_;
    FullScreenOnce fullScreen_;

    QPushButton* command1_ = nullptr; // "Start"
    QPushButton* command3_ = nullptr; // "ESPORTA LETTORE 1A"
    QPushButton* command2_ = nullptr; // "Exit"
    QListWidget* list2_ = nullptr;
};

} // namespace quendel
