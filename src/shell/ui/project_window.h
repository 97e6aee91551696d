#pragma once

#include "shell/module_entry.h"
#include "shell/project_menu.h"
#include "common/ui/full_screen.h"
#include "common/ui/program_closed_window.h"

#include <QHash>
#include <QPixmap>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;

namespace quendel {

class BusScan;
class BusTestRequests;
class HelpMarker;
class PickerEntriesModel;
class PictureButton;
class ServiceMode;
struct HelpPanelUpdate;
struct ShellServices;

// Form3, the project window: the working screen of an open project. Its menu adds and modifies
// modules, opens the link editor, programs the installation, goes back to the start window and, on
// the utility panel, opens the reports, the connection, the bus scan and the export; a separate
// entry clones modules and a label opens the line monitor.
class Form3 final : public ProgramClosedWindow {
    Q_OBJECT
public:
    Form3(ShellServices& services, ServiceMode& serviceMode, BusScan& scan, BusTestRequests& busTests,
          QWidget* parent = nullptr);

    // Lists the project's modules again and refreshes the caption; false when the project could not
    // be read (the user has been told why).
    bool CERCA_MODULI();
    // Opens the module editor on the module of CODICE_MODULO (type TIPO_CODICE_MODULO), which is
    // not yet in the project, and returns once the editor has closed; false when the project failed
    // on the way (the user has been told why).
    bool APRI_FORM();
    // The scan menu entry: starts the installation scan, or stops the one running.
    void AVVIA_SCANSIONE();
    // Shows the line status of the moment (STATO_LINEA).
    void refreshLineStatus();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The project window goes away only by its own menu or when an editor takes over.
    void unloading() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape closes the module entry panel that is open (the serial code or the module lists).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenu();
    void buildPanels();
    void buildEntryPanels();
    void buildStatus();
    void buildScanPanel();
    void scanEnded();
    void CONFRONTA_MODULI_RILEVATI();
    void insertMissingModules();
    void finishComparison();
    // The scan panel lies over the help panel's place: while it shows, the help panel stays hidden.
    void showScanPanel(bool shown);
    void load();
    void PREPARA_FINESTRA();
    bool openProjectDatabase();
    // Once the load has returned: the start window, and this window unloaded.
    void backToStart();

    void menuClicked(int entry);
    void pointerOverEntry(int entry);
    void pointerOverBackground();
    void applyHelp(const HelpPanelUpdate& update);
    void showPictures();
    // Gives the keyboard to the menu entry that opened the window now closed, if any.
    void returnToMenuEntry();
    void toggleHelp();
    void lineMonitorClicked();

    void serialChanged(const QString& text);
    void startEditorTimer();
    void editorTimerTicked();
    void moduleListChosen(int index);
    void pointListChosen(int index);
    bool projectIsEmpty() const;
    // Fills `Combo2` when the module list changed since it was last filled.
    void listPoints();

    // Catalogue entries of the prompts the two module lists show when nothing is chosen.
    static constexpr int moduleListPromptText = 58;
    static constexpr int pointListPromptText = 59;

    ShellServices& services_;
    ServiceMode& serviceMode_;
    BusScan& scan_;
    BusTestRequests& busTests_;
    ModuleEntry moduleEntry_;
    // True while the found modules are compared and inserted: the scan entry waits.
    bool comparing_ = false;
    ProjectMenuPictures menuPictures_;
    FullScreenOnce fullScreen_;
    int editorTimer_ = 0;
    // Menu pictures already painted, by size, entry and state.
    QHash<qint64, QPixmap> pictureCache_;

    QLabel* background_ = nullptr;                          // Image4
    std::array<PictureButton*, menu::entryCount> menu_{};  // Image1(0..15)
    std::array<QLabel*, menu::entryCount> pictures_{};     // Image2(0..15)
    QLabel* connectionCaption_ = nullptr;                   // Label11
    QFrame* helpPanel_ = nullptr;                           // Frame1
    QLabel* helpText_ = nullptr;                            // Label10
    HelpMarker* helpMarker_ = nullptr;                      // Image13, Label21, Shape3
    QFrame* serialPanel_ = nullptr;                         // Frame2
    QLineEdit* serialBox_ = nullptr;                        // Text3
    QFrame* listsPanel_ = nullptr;                          // Frame3
    QComboBox* moduleList_ = nullptr;                       // Combo1
    QComboBox* pointList_ = nullptr;                        // Combo2
    PickerEntriesModel* pointEntries_ = nullptr;            // what Combo2 lists
    bool pointsStale_ = true;                               // Combo2 waits to be listed again
    QFrame* utilityPanel_ = nullptr;                        // Frame4
    QFrame* scanPanel_ = nullptr;                           // Frame5
    QListWidget* foundList_ = nullptr;                      // List1
    QListWidget* missingList_ = nullptr;                    // List2
    QProgressBar* scanProgress_ = nullptr;                  // ProgressBar7
    QLabel* scanStatus_ = nullptr;                          // Label9
    QLabel* scanCaption_ = nullptr;                         // Label33
    QLabel* projectName_ = nullptr;                         // Label1
    QLabel* lineStatus_ = nullptr;                          // Label23
    QLabel* level_ = nullptr;                               // Label20
    PictureButton* serviceArea_ = nullptr;                  // Label25
};

} // namespace quendel
