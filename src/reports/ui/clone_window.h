#pragma once

#include "common/ui/full_screen.h"
#include "reports/clone_layout.h"
#include "reports/clone_sample.h"

#include <QDialog>
#include <QList>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace quendel {

class DialogService;
class InterfaceTexts;
class PictureButton;
class ProgramFolder;
class ProjectDatabase;
struct ProgramState;

// What the clone window works with.
struct CloneWindowServices {
    ProgramState& state;
    ProjectDatabase& database;
    const ProgramFolder& folder;
    DialogService& dialogs;
    const InterfaceTexts& texts;
};

// The clone window MACRO, shown modal over the project window: it opens a sample project, lists its
// modules as clone rows, takes the group name, the clone number and a new serial code for every row,
// and clones the sample's modules and links into the project.
class MACRO final : public QDialog {
    Q_OBJECT
public:
    explicit MACRO(CloneWindowServices services, QWidget* parent = nullptr);
    ~MACRO() override;

    // Opens the connection to the sample named by PERCORSO_PROGETTO_IMPORTA; false (after the
    // message) when the file is no sample.
    bool APRI_DATABASE_IMPORTA();
    // Lists the sample's modules as clone rows.
    void ELENCO_MODULI_IMPORTATI();

    // Whether any cloning run of this window wrote to the project.
    bool projectChanged() const { return projectChanged_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing comes here: the exit entry, the close box and Escape.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The four controls of one clone row.
    struct Row {
        QLabel* number = nullptr; // Label6(k)
        QLabel* name = nullptr;   // Label1(k)
        QLabel* type = nullptr;   // Label3(k)
        QLineEdit* code = nullptr; // Text1(k)
        bool accepted = false;
    };

    void buildMenu();
    void buildListing();
    void buildGroupPanel();
    Row makeRow(int k);
    void placeRow(int k);
    void removeRowsAboveFirst();

    void Image1_Click(int index);
    void IMPORTA_PROGETTO();
    // No sample chosen, as before the first choice: the title names none, and the menu offers only
    // the choice of a sample (and the way out).
    void showNoSample();
    void AGGIORNA_PULSANTE_ACCETTA();
    void ANIMA_PULSANTI();
    bool VERIFICA_NUMERO_CLONE();
    void CLONA_MODULI();
    void VScroll1_Change(int value);
    // Scrolls the rows up, a row at a time, until row k's code box stands within the listing's sight.
    void bringRowIntoSight(int k);
    void Label15_Click();
    void Text1_Change(int k);
    void Text2_Change();
    void setAccepted(int k, bool accepted);

    CloneWindowServices services_;
    CloneSample sample_;
    QList<CloneRow> cloneRows_;
    FullScreenOnce fullScreen_;
    CloneScrolling scrolling_;
    bool projectChanged_ = false;

    // NUMERO_RIGHE_CLONE is cloneRows_.size(); NUMERO_CLONE follows the text of Text3.
    int NUMERO_CLONE = 0;
    bool ERRORE_NUMERO_CLONE = false;
    bool SCORRIMENTO_BLOCCATO = false;

    QLabel* background_ = nullptr;                                         // the window's picture
    QFrame* shape1_ = nullptr;                                             // Shape1
    std::array<PictureButton*, clone_layout::menuEntries + 1> image1_{};  // Image1(1..8)
    std::array<QLabel*, clone_layout::menuEntries + 1> bottone_{};        // BOTTONE(1..8)
    std::array<QLabel*, clone_layout::menuEntries + 1> label2_{};         // Label2(1..8)
    QFrame* frame1_ = nullptr;                                             // Frame1
    QFrame* frame5_ = nullptr;                                             // Frame5
    QLabel* label4_ = nullptr;                                             // Label4
    QLineEdit* text3_ = nullptr;                                           // Text3
    QLabel* label8_ = nullptr;                                             // Label8
    std::array<QFrame*, 3> frame2_{};                                      // Frame2(0..2)
    QScrollBar* vScroll1_ = nullptr;                                       // VScroll1
    QList<Row> rows_;                                                      // row 0 exists with the window
    QFrame* frame4_ = nullptr;                                             // Frame4
    QLineEdit* text2_ = nullptr;                                           // Text2
    PictureButton* label15_ = nullptr;                                     // Label15
    QFrame* frame7_ = nullptr;                                             // Frame7
    QLabel* label7_ = nullptr;                                             // Label7
    QListWidget* list1_ = nullptr;                                         // List1
};

} // namespace quendel
