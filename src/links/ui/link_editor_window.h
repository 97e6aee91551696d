#pragma once

#include "common/ui/full_screen.h"
#include "common/ui/shared_place.h"
#include "common/ui/window_style.h"
#include "links/link_editor.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTimer;

namespace quendel {

class BusLink;
class Clock;
class Form17;
class HelpMarker;
class LearnMode;
class PictureButton;

// What the link editor window needs beyond the editor's own services.
struct LinkEditorWindowServices {
    LinkEditorServices editor;
    BusLink& busLink;
    Clock& clock;
};

// The link editor window Form9: the command side on the left, the user side on the right, the
// modes, times, blink and stored-link panels sharing the upper right, the menu on the upper left.
// Every decision is LinkEditor's; the window shows its view after each action.
class Form9 final : public QWidget {
    Q_OBJECT

public:
    explicit Form9(LinkEditorWindowServices services, QWidget* parent = nullptr);
    ~Form9() override;

    LinkEditor& editor() { return editor_; }

    // CARICA_COMBO, as the project window calls it right after showing the window.
    void CARICA_COMBO();
    // The module editor's way back: the lists anew, the chosen points kept.
    void returnFromModuleEditor();

    // Opens the advanced-options dialog AVANZATE modally over the window; returns whether the user
    // gave up on a page that needs a source (ESITO_AVANZATE "SI").
    bool showAdvancedOptionsDialog();

    // Label26_Click: opens the module editor for the command (0) or user (1) point shown, or for the
    // pressed input of the learn mode (1000), and waits until it has closed.
    void Label26_Click(int index);
    // The learn-mode box Check3.
    QCheckBox* learnModeBox() const { return check3_; }
    // The line state Label25 shown anew, after the program went on line or off line; off line the
    // learn mode ends.
    void refreshLineStatus();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Runs what a user asked of the editor: a database failure on the way is shown with its reason
    // and leaves the window usable; then the window shows the editor's view.
    void act(const std::function<void()>& work);
    void buildControls();
    void setKeyboardOrder();
    // The caption: the project's name and how many modules it holds.
    void showTitle();
    void buildMenu();
    void buildCommandSide();
    void buildUserSide();
    void buildModes();
    void buildTimes();
    void buildBlink();
    void buildManagement();
    void buildLearnMode();
    void render();
    void renderPoints();
    void renderModes();
    void renderTimes();
    void renderBlink();
    void renderReview();
    // Closes the stored link's review, as its "Chiudi" does: the editor stays open.
    void closeReview();
    // Shows the one panel of the upper right that the view asks for: modes, times, blink or review.
    void showUpperRightPanel();
    // Enter on the focused line of a stored-link list opens its review, as a double-click does;
    // returns whether the key was taken.
    bool reviewFocusedLink(QListWidget& list, const QKeyEvent& key);
    // Option2_Click: the frame of the chosen pattern highlighted, its lamp shown, its preview run.
    void applyBlinkLook(bool shown, BlinkPattern::Kind kind);
    void timeEdited(int row);
    void blinkEdited();
    void Image4_Click(int index);
    void Image4_MouseMove(int index);
    // The pointer over the window's background or over Label15: no menu button lit any more.
    void backgroundHovered(bool showInstructions);
    void Check3_Click();
    void openGroupBuilder();
    void openNewModuleFromLearnMode();
    // Opens the editor the core chose and waits until it has closed.
    void openModuleEditor(LinkEditor::ModuleEditorChoice choice);
    // Lets events run until the module editor opened by this window has closed.
    void waitForModuleEditor();
    // The store button COLLEGA lit or off (its blinking while a link waits).
    void lightStoreButton(bool lit);
    // The menu buttons as the pointer leaves them: `lit` (1 or 2) lit, or none (0).
    void showMenuLooks(int lit);
    void setMenuLook(std::size_t index, TextButtonLook look);
    void showHelpPanel(bool shown);
    // Label15 shows a help text.
    void showHelpText(const QString& text);

    LinkEditorWindowServices services_;
    LinkEditor editor_;
    FullScreenOnce fullScreen_;
    QPointer<Form17> groupBuilder_;
    LearnMode* learnMode_ = nullptr;

public:
    LearnMode* learnMode() const { return learnMode_; }

private:
    int lastUserRevision_ = -1;
    int lastCommandRevision_ = -1;
    int lastMessagesRevision_ = -1;
    int ULTIMO_PULSANTE_EVIDENZIATO = 20;
    int ULTIMA_ETICHETTA_EVIDENZIATA = -1;
    bool rendering_ = false;
    // The looks the menu buttons Image4(1) and Image4(2) show.
    std::array<TextButtonLook, 3> menuLooks_{TextButtonLook::Ready, TextButtonLook::Ready, TextButtonLook::Ready};
    // Set while the OPZIONI button opens the advanced options (never confirmed without showing).
    bool optionsButtonClicked_ = false;
    bool closing_ = false;

    QLabel* image1_ = nullptr;
    std::array<PictureButton*, 3> image4_{};
    HelpMarker* helpMarker_ = nullptr;
    QLabel* label8_ = nullptr;
    QFrame* frame5_ = nullptr;
    QLabel* label15_ = nullptr;
    QTimer* timer1_ = nullptr;

    QFrame* frame3_ = nullptr;
    QLabel* label17_ = nullptr;
    QLineEdit* text8_ = nullptr;
    QLineEdit* text18_ = nullptr;
    QComboBox* comboComandi_ = nullptr;
    QCheckBox* check3_ = nullptr;
    std::array<PictureButton*, 2> label26_{};
    QLabel* label6_ = nullptr;
    QListWidget* listaComandati_ = nullptr;
    QLabel* label25_ = nullptr;

    QFrame* frame2_ = nullptr;
    QLabel* label18_ = nullptr;
    QLineEdit* text16_ = nullptr;
    QLineEdit* text17_ = nullptr;
    QComboBox* comboUtilizzatori_ = nullptr;
    QListWidget* list1_ = nullptr;
    // The stored links of the user point (Label5 over LISTA_COMANDANTI), or List1 in their place.
    QWidget* userLinks_ = nullptr;
    SharedPlace userLinksPlace_;
    QLabel* label5_ = nullptr;
    QListWidget* listaComandanti_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLineEdit* text9_ = nullptr;

    QFrame* frame4_ = nullptr;
    QLabel* label9_ = nullptr;
    std::array<QRadioButton*, 10> option1_{};
    std::array<PictureButton*, 2> label29_{};

    QFrame* frame9_ = nullptr;
    QLabel* label22_ = nullptr;
    QLabel* label19_ = nullptr;
    std::array<QFrame*, 3> timeFrames_{};
    std::array<std::array<QLineEdit*, 4>, 3> timeBoxes_{};
    std::array<QLabel*, 3> tenthsLabels_{};
    QCheckBox* check1_ = nullptr;
    QLabel* label1_ = nullptr;
    QFrame* frame11_ = nullptr;

    QFrame* frame12_ = nullptr;
    std::array<QRadioButton*, 3> option2_{};
    std::array<PictureButton*, 16> image6_{};
    QLineEdit* text22_ = nullptr;
    QLineEdit* text23_ = nullptr;
    std::array<QWidget*, 4> blinkTimeControls_{}; // the simple blink's captions and boxes
    std::array<QFrame*, 3> blinkShapes_{}; // Shape5, Shape7, Shape13
    std::array<QLabel*, 3> blinkLamps_{};  // Image8, Image2, Image5
    QTimer* timer7_ = nullptr;
    QTimer* timer8_ = nullptr;
    QTimer* timer9_ = nullptr;
    BlinkPreview preview_;
    std::optional<BlinkPattern::Kind> blinkLook_;

    QFrame* frame6_ = nullptr;
    // The place of the upper right, where the modes, times, blink and review panels take turns.
    SharedPlace upperRight_;
    QLabel* label21_ = nullptr;
    QLabel* label23_ = nullptr;
    QLineEdit* text10_ = nullptr;
    std::array<PictureButton*, 2> label24_{};
};

} // namespace quendel
