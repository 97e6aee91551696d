#pragma once

#include "common/ui/full_screen.h"
#include "modules/serial_output_editor.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace quendel {

class HelpMarker;
class MessageList;
class PictureButton;

// The editor Form11 of the serial-output display module: the module name and option, the message
// list, the name, coloured text, mode and persistence of the message being edited, the idle message
// and the bar that saves, deletes or leaves. Everything it decides is in SerialOutputEditor.
class Form11 final : public QWidget {
    Q_OBJECT

public:
    // Loads the module of CODICE_MODULO at once; the opener shows the window.
    explicit Form11(SerialOutputEditorServices services, QWidget* parent = nullptr);
    ~Form11() override;

    SerialOutputEditor& editor() { return editor_; }


protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The click on bar button `index` (0 save, 2 delete, 5 leave) and the pointer over it.
    void Image1_Click(int index);
    void Image1_MouseMove(int index);
    void buildButtonBar();
    void buildModulePanel();
    void buildMessagePanel();
    void buildHelpPanel();

    void AGGIORNA_COMBO();
    void fillList();
    void showMessage();
    void renderText(const QString& text);
    void followCaret();
    void Combo1_DropDown();
    void Combo1_Click(int index);
    void Combo3_Click(int index);
    void RichTextBox1_Change();
    void Check2_Click(bool ticked);
    // Tells, in a tip at the message list, what the message left last did not keep of what was typed;
    // while the list is open, once it has closed.
    void tellUnkeptTyping();
    void lightButtons(int lit);
    void toggleHelp();
    void closeHelpBox();
    void closeWindow();

    SerialOutputEditorServices services_;
    SerialOutputEditor editor_;
    FullScreenOnce fullScreen_;
    bool activatedOnce_ = false;
    bool closing_ = false;
    bool rendering_ = false;
    // "PULSANTI_ABILITATI" = "NO": the bar ignores the pointer until the help box is closed.
    bool buttonsInert_ = false;
    // A bar action is running: a question it asks takes the window's activation for a while, and the
    // window then comes back with the message being edited as the person left it, not refilled.
    bool acting_ = false;
    bool leftForAQuestion_ = false;
    // The message list is dropped down.
    bool listOpen_ = false;

    QLabel* background_ = nullptr;
    QLabel* label8_ = nullptr;
    std::array<PictureButton*, 6> image1_{};
    HelpMarker* helpMarker_ = nullptr;
    QFrame* frame1_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QLabel* label16_ = nullptr;
    MessageList* combo1_ = nullptr;
    QLabel* label6_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QCheckBox* check4_ = nullptr;
    QTextEdit* richTextBox1_ = nullptr;
    QComboBox* combo4_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLineEdit* text6_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QFrame* frame4_ = nullptr;
    QLabel* helpText_ = nullptr;
};

} // namespace quendel
