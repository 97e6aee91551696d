#pragma once

#include "common/ui/full_screen.h"
#include "modules/module_editor.h"

#include <QHash>
#include <QRect>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace quendel {

class HelpMarker;
class PictureButton;

// The module editor window MODULI: one module, laid out for its type, its points named in boxes, its
// bar saving, deleting, replacing or leaving it. Everything it decides is in ModuleEditor; the window
// shows what the editor holds and passes each action on.
//
// Its own panels cover the point panels: the options and values panel `Frame7` (button 4 and the
// input pictures), the output-options panel `Frame12` (the output pictures), the group-events dialog
// (button 5), the flags and the replacement.
class MODULI final : public QWidget {
    Q_OBJECT

public:
    // Loads the module of CODICE_MODULO (type TIPO_MODULO) at once; the opener shows the window.
    explicit MODULI(ModuleEditorServices services, QWidget* parent = nullptr);
    ~MODULI() override;

    ModuleEditor& editor() { return editor_; }

    // The program went on line or off line: the line state label follows.
    void lineStatusChanged();

    // A covering panel hides the point panels and the bar (all but the replacement panel), and makes
    // the bar ignore the pointer while it is open (PANNELLO_APERTO).
    void hidePointPanels(bool hideBar = true);
    void showPointPanels();
    bool panelOpen() const { return panelOpen_; }
    void setPanelOpen(bool open) { panelOpen_ = open; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The click on bar button `index` (1 to 8); the pointer over it.
    void Image1_Click(int index);
    void Image1_MouseMove(int index);

    void buildControls();
    void buildButtonBar();
    void buildHeader();
    void buildInputPanels();
    void buildOutputPanels();
    void buildFlagPanel();
    void buildReplacementPanel();
    void buildReceiverPanel();
    void buildHelpPanel();
    void buildOptionsPanel();
    void buildOutputOptionsPanel();
    // The badge reader's card box of input `k`, in its row between the name and the card list.
    QLineEdit* newCardBox(QFrame& panel, int k);

    void Form_Load();
    void showModule();
    void showInputs();
    void showOutputs();
    void showReceivers();
    void placePointPanels();
    void stackButtons();
    void takeHighlight();
    void refreshNameBoxes();
    void styleNameBox(QLineEdit& box, const ModuleEditor::NameBox& state);
    void lightButton(int lit);
    // The pointer is off the buttons: none lit, unless a panel holds the buttons' looks.
    void pointerOffButtons();
    void toggleHelp();

    void inputNameEdited(int k, const QString& text);
    void outputNameEdited(int k, const QString& text);
    void Text3_Change(const QString& text);
    // Enter in the replacement's serial box: a complete code is tried again, as when its last
    // character was typed (after a store the project refused, say).
    void Text3_Enter();
    void openReplacement();
    // "ANNULLA", or Escape: the panel closes and nothing is replaced; the keyboard is back on
    // "SOSTITUISCI MODULO".
    void closeReplacement();
    void openFlags();
    // "CHIUDI": the flag names typed stay in their boxes, for the save.
    void closeFlags();
    // Escape on the flag panel: the panel closes and the flag names are back as they were when it
    // opened.
    void leaveFlags();
    // Escape: the covering panel that is open (the options or values, the output options, the flags,
    // the replacement) closes as it was when it opened, as Escape leaves a dialog; the editor stays.
    // Returns false when no such panel is open.
    bool leaveOpenPanel();
    // The group-events dialog, modal, over the hidden point panels and bar.
    void APRI_ASSOCIAZIONI();

    // The options and values panel, the output-options panel, the card boxes.
    void openOptions();
    void openInputValues(int k);
    // `Frame7` takes the place of the point panels, and the keyboard, on its first value box.
    void showOptionsPanel();
    void Label9_Click();
    // Escape on `Frame7`: the panel closes and nothing typed there is kept.
    void leaveOptionsPanel();
    void hideOptionsPanel();
    void openOutputOptions(int k);
    void showInterlockBoxes();
    ModuleEditor::OutputPanelEntries outputPanelEntries() const;
    void Label36_Click();
    // Escape in the output-options panel: it closes, and nothing of it is stored.
    void leaveOutputOptions();
    // The output-options panel is hidden and the point panels are back.
    void hideOutputOptions();
    void Image50_Click();
    void Slider1_Change(int value);
    // A key for the emergency slider, before the slider takes it; true when the window took it.
    bool sliderKeyPressed(const QKeyEvent& key);
    void outputContactChosen(int k, int index);
    // A key for card box k, before the box takes it; true when the window took it.
    bool cardBoxKeyPressed(int k, const QKeyEvent& key);
    void cardBoxEdited(int k, const QString& text);
    void showCardBoxes();
    // After a save went back to a card code left incomplete: its box takes the keyboard, the code
    // selected.
    void completeCardCode();
    void refreshPointPanels();
    // The picture of output k, in the look of its output; greyed while it opens nothing.
    void showOutputPicture(int k);
    // Every close of the window, once: the editor is told, the window goes.
    void closeWindow();
    // Where a control placed at `design` (pixels of the design size) goes now: in full-screen mode
    // the window's controls have been scaled, and controls placed again must follow.
    QRect placed(const QRect& design) const;
    void placeAt(QWidget& control, const QRect& design) const;

    ModuleEditorServices services_;
    ModuleEditor editor_;
    FullScreenOnce fullScreen_;
    bool panelOpen_ = false;
    // The replacement panel is open: the bar is greyed.
    bool replacing_ = false;
    bool closing_ = false;
    // The full-screen scaling has been applied.
    bool scaled_ = false;
    // The clock's call that ends the flash of the card boxes.
    int cardFlashEnd_ = -1;

    QLabel* image2_ = nullptr;
    QFrame* frameBottoni_ = nullptr;
    std::array<PictureButton*, 9> image1_{};
    std::array<QLabel*, 9> bottone_{};
    std::array<QLabel*, 9> label2_{};
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label22_ = nullptr;
    QLineEdit* text24_ = nullptr;
    HelpMarker* helpMarker_ = nullptr;
    QFrame* frame1_ = nullptr;
    QFrame* frame2_ = nullptr;
    QFrame* frame3_ = nullptr;
    QFrame* frame4_ = nullptr;
    QLabel* label10_ = nullptr;
    QFrame* frame5_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QFrame* frame6_ = nullptr;
    QLabel* label14_ = nullptr;
    QList<QRadioButton*> option3_;
    std::array<QFrame*, 9> frameIngressi_{};
    std::array<QLineEdit*, 9> text2_{};
    std::array<QComboBox*, 9> combo1_{};
    std::array<PictureButton*, 9> image5_{};
    std::array<QFrame*, 9> frameOut_{};
    std::array<QLineEdit*, ModuleEditor::outputBoxCount + 1> text1_{};
    std::array<QComboBox*, 9> combo2_{};
    std::array<PictureButton*, 9> image8_{};
    std::array<QLineEdit*, 9> text9_{};

    QFrame* frame7_ = nullptr;
    QLabel* label11_ = nullptr;
    std::array<QLineEdit*, 6> text4_{};
    std::array<QLabel*, 6> label4_{};
    // Option1, Option2, Option4.
    std::array<QRadioButton*, 3> choices_{};

    QFrame* frame12_ = nullptr;
    QFrame* frame8_ = nullptr;
    std::array<QCheckBox*, 17> check4_{};
    QLineEdit* text6_ = nullptr;
    QLineEdit* text7_ = nullptr;
    QList<QWidget*> eventValueControls_;
    PictureButton* image50_ = nullptr;
    QLabel* label29_ = nullptr;
    QLabel* label6_ = nullptr;
    QSlider* slider1_ = nullptr;
    QLineEdit* text8_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QWidget* label36_ = nullptr;
    // The design places of the output-options panel's controls that follow one another.
    QHash<QWidget*, QRect> designPlaces_;
};

} // namespace quendel
