// The display-module editor window: its controls and how it shows the message being edited.
#include "modules/ui/serial_output_window.h"

#include "common/state/program_state.h"
#include "common/ui/greyed_control.h"
#include "common/ui/help_marker.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/number_box.h"
#include "common/ui/picture_button.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/screen_background.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/twips.h"
#include "common/ui/viewing_only.h"
#include "common/ui/window_style.h"
#include "modules/display_message.h"
#include "modules/ui/message_colours.h"
#include "modules/ui/message_list.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>

#include <utility>

namespace quendel {

namespace {

constexpr int windowWidthTwips = 15350;
constexpr int windowHeightTwips = 9000;
// The bar's buttons 3 and 4 have no function in this editor: they are not shown, so nothing on
// the bar looks clickable without acting.
constexpr std::array<int, 3> barButtons{0, 2, 5};
constexpr QSize buttonSize(164, 40);

constexpr int saveCaptionText = 114;
constexpr int exitCaptionText = 116;
constexpr int generalHelpText = 123;
constexpr int titleText = 332;

// The help of each bar button, by catalogue text.
int buttonHelpText(int index) {
    switch (index) {
    case 0:
        return 124;
    case 2:
        return 168;
    case 3:
        return 171;
    case 4:
        return 386;
    default:
        return 127;
    }
}

QLabel* newCaption(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(name);
    caption->setGeometry(place);
    styleFieldCaption(*caption);
    return caption;
}

QCheckBox* newCheck(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setStyleSheet(QStringLiteral("QCheckBox { color: #e8eef7; font-weight: bold; }"));
    return box;
}

QComboBox* styledList(QComboBox* list, const QString& name, const QRect& place) {
    list->setObjectName(name);
    list->setGeometry(place);
    list->setStyleSheet(QStringLiteral("QComboBox { background: #f4f7fb; color: #101418; border: 1px solid #4f9fe0;"
                                       " border-radius: 4px; padding: 1px 6px; font-weight: bold; }"));
    return list;
}

} // namespace

Form11::Form11(SerialOutputEditorServices services, QWidget* parent)
    : QWidget(parent), services_(services), editor_(services) {
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral(" WINDOW 11  MODULO"));
    setAttribute(Qt::WA_DeleteOnClose);
    fullScreen_.setDesignSize(*this,
                              QSize(twipsToPixels(windowWidthTwips), twipsToPixels(windowHeightTwips)));
    setMouseTracking(true);

    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("Image2"));
    background_->setGeometry(rect());
    background_->setPixmap(screenBackground(size()));
    // The background stretches with the window when full-screen mode scales it.
    background_->setScaledContents(true);
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    label8_ = new QLabel(this);
    label8_->setObjectName(QStringLiteral("Label8"));
    label8_->setGeometry(230, 14, 700, 30);
    styleMenuCaption(*label8_);

    // The help panel stands under the bar, and is read, and reached with Tab, before the panels on
    // its right.
    buildButtonBar();
    buildHelpPanel();
    buildModulePanel();
    buildMessagePanel();

    // Loading: the rows are read or built, the name and its option shown.
    editor_.load();
    label16_->setText(editor_.serial());
    text4_->setText(editor_.moduleName());
    check1_->setChecked(editor_.showsMessageCount());

    // What the first activation prepares: the lists, the captions, the help.
    for (const display_message::DisplayMode& mode : display_message::displayModes()) {
        combo4_->addItem(mode.name);
    }
    for (const display_message::TextCode& code : display_message::textCodes()) {
        combo3_->addItem(code.name);
    }
    const InterfaceTexts& texts = services_.texts;
    label8_->setText(texts.text(titleText));
    image1_[0]->setText(texts.text(saveCaptionText));
    image1_[2]->setText(QStringLiteral("ELIMINA MODULO"));
    image1_[5]->setText(texts.text(exitCaptionText));
    helpText_->setText(texts.text(generalHelpText));
    const bool helpOn = services_.state.interface.AIUTO_ATTIVO == 1;
    helpMarker_->showHelpOn(helpOn);
    buttonsInert_ = helpOn;
    frame4_->setVisible(helpOn);
    // A module not yet in the project has nothing to delete.
    setGreyed(*image1_.at(2), editor_.isNewModule());
    if (editor_.viewingOnly()) {
        // The message list and the idle-message tick choose what is shown: they stay.
        showForViewingOnly(*this, editor_.viewingOnlyReason(), {image1_.at(0), image1_.at(2)}, {combo1_, check2_});
    }
    lightButtons(-1);
    AGGIORNA_COMBO();
    if (editor_.unreadable()) {
        QTimer::singleShot(0, this, &Form11::closeWindow);
    }
}

Form11::~Form11() = default;

void Form11::buildButtonBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Frame_bottoni"));
    bar->setGeometry(20, 60, buttonSize.width() + 16, static_cast<int>(barButtons.size()) * 48 + 12);
    bar->setStyleSheet(QStringLiteral("QFrame#Frame_bottoni { background: #000000; border-radius: 10px; }"));
    int top = 8;
    for (const int index : barButtons) {
        auto* area = new PictureButton(bar);
        area->setObjectName(controlArrayName("Image1", index));
        area->setGeometry(8, top, buttonSize.width(), buttonSize.height());
        area->setAlignment(Qt::AlignCenter);
        connect(area, &PictureButton::clicked, this, [this, index] { Image1_Click(index); });
        connect(area, &PictureButton::pointerMoved, this, [this, index] { Image1_MouseMove(index); });
        connect(area, &PictureButton::pointerLeft, this, [this] {
            if (!buttonsInert_) {
                lightButtons(-1);
                frame4_->hide();
            }
        });
        image1_.at(index) = area;
        top += 48;
    }

    helpMarker_ = new HelpMarker(QStringLiteral("Image13"), QStringLiteral("Label13b"), QStringLiteral("Shape10"), this);
    helpMarker_->setObjectName(QStringLiteral("Frame13"));
    helpMarker_->move(width() - 56, 10);
    connect(helpMarker_, &HelpMarker::clicked, this, &Form11::toggleHelp);
}

void Form11::buildModulePanel() {
    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(230, 60, 770, 520);
    styleInputPanel(*frame1_);
    frame1_->setMouseTracking(true);
    frame1_->installEventFilter(this);

    QLabel* nameCaption = newCaption(frame1_, QStringLiteral("Label13"), QStringLiteral("Nome:"), QRect(16, 14, 60, 28));
    text4_ = new QLineEdit(frame1_);
    captionNames(*nameCaption, *text4_);
    text4_->setObjectName(QStringLiteral("Text4"));
    text4_->setGeometry(80, 12, 330, 32);
    text4_->setMaxLength(30);
    styleEntryBox(*text4_, 13);
    installKeyFilter(*text4_, KeyFilter::ModuleName, services_.texts.language());
    connect(text4_, &QLineEdit::textChanged, this, [this](const QString& name) { editor_.setModuleName(name); });

    label16_ = new QLabel(frame1_);
    label16_->setObjectName(QStringLiteral("Label16"));
    label16_->setGeometry(430, 12, 140, 32);
    styleStatusLabel(*label16_);
    QFont serialFont = label16_->font();
    serialFont.setFamily(QStringLiteral("Monospace"));
    serialFont.setPointSize(14);
    label16_->setFont(serialFont);

    check1_ = newCheck(frame1_, QStringLiteral("Check1"), QStringLiteral("   VISUALIZZA n° MESSAGGI SUL PANNELLO"),
                       QRect(16, 52, 420, 26));
    connect(check1_, &QCheckBox::toggled, this, [this](bool shows) { editor_.setShowsMessageCount(shows); });
    check2_ = newCheck(frame1_, QStringLiteral("Check2"), QStringLiteral("  MESSAGGIO     A     VUOTO"),
                       QRect(450, 52, 300, 26));
    connect(check2_, &QCheckBox::clicked, this, &Form11::Check2_Click);
}

void Form11::buildMessagePanel() {
    combo1_ = new MessageList(frame1_);
    styledList(combo1_, QStringLiteral("Combo1"), QRect(16, 92, 220, 32));
    connect(combo1_, &MessageList::aboutToOpen, this, &Form11::Combo1_DropDown);
    connect(combo1_, &MessageList::closed, this, [this] {
        listOpen_ = false;
        QTimer::singleShot(0, this, &Form11::tellUnkeptTyping);
    });
    connect(combo1_, &QComboBox::activated, this, &Form11::Combo1_Click);

    label6_ = newCaption(frame1_, QStringLiteral("Label6"), QStringLiteral("NOME DEL MESSAGGIO"), QRect(250, 84, 300, 18));
    text1_ = new QLineEdit(frame1_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(250, 102, 380, 30);
    text1_->setMaxLength(49);
    captionNames(*label6_, *text1_);
    text1_->setStyleSheet(QStringLiteral("QLineEdit { background: #ffffff; color: #000000; font-weight: bold; }"));
    installKeyFilter(*text1_, KeyFilter::NameCharacters, services_.texts.language());
    connect(text1_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString kept = editor_.nameEdited(typed);
        if (kept != typed) {
            text1_->setText(kept);
        }
    });
    check4_ = newCheck(frame1_, QStringLiteral("Check4"), QStringLiteral(" Ripeti nome messaggio e numera"),
                       QRect(250, 136, 380, 24));
    connect(check4_, &QCheckBox::toggled, this, [this](bool repeat) { editor_.setRepeatName(repeat); });

    QLabel* textCaption =
        newCaption(frame1_, QStringLiteral("Label3"), QStringLiteral("TESTO DEL MESSAGGIO"), QRect(16, 168, 300, 18));
    richTextBox1_ = new QTextEdit(frame1_);
    captionNames(*textCaption, *richTextBox1_);
    richTextBox1_->setObjectName(QStringLiteral("RichTextBox1"));
    richTextBox1_->setGeometry(16, 188, 738, 150);
    richTextBox1_->setAcceptRichText(false);
    richTextBox1_->setStyleSheet(QStringLiteral("QTextEdit { background: #050505; border: 2px solid #4f9fe0;"
                                                " border-radius: 6px; }"));
    QFont panelFont(QStringLiteral("Monospace"), 20);
    panelFont.setBold(true);
    richTextBox1_->setFont(panelFont);
    new MessageColours(richTextBox1_->document());
    connect(richTextBox1_, &QTextEdit::textChanged, this, &Form11::RichTextBox1_Change);
    connect(richTextBox1_, &QTextEdit::cursorPositionChanged, this, &Form11::followCaret);

    QLabel* modeCaption = newCaption(frame1_, QStringLiteral("Label4"), QStringLiteral("MODO"), QRect(16, 350, 200, 18));
    combo4_ = styledList(new QComboBox(frame1_), QStringLiteral("Combo4"), QRect(16, 370, 220, 30));
    captionNames(*modeCaption, *combo4_);
    connect(combo4_, &QComboBox::currentIndexChanged, this, [this](int position) { editor_.modeChosen(position); });
    QLabel* colourCaption =
        newCaption(frame1_, QStringLiteral("Label5"), QStringLiteral("COLORE"), QRect(250, 350, 200, 18));
    combo3_ = styledList(new QComboBox(frame1_), QStringLiteral("Combo3"), QRect(250, 370, 220, 30));
    captionNames(*colourCaption, *combo3_);
    connect(combo3_, &QComboBox::activated, this, &Form11::Combo3_Click);

    text6_ = new QLineEdit(QStringLiteral("TEMPO DI PERSISTENZA"), frame1_);
    text6_->setObjectName(QStringLiteral("Text6"));
    text6_->setGeometry(490, 370, 200, 30);
    text6_->setReadOnly(true);
    text6_->setFocusPolicy(Qt::NoFocus);
    text6_->setStyleSheet(QStringLiteral("QLineEdit { background: #1c2733; color: #e8eef7; border: none;"
                                         " font-weight: bold; }"));
    text5_ = new QLineEdit(frame1_);
    text5_->setObjectName(QStringLiteral("Text5"));
    text5_->setGeometry(694, 370, 60, 30);
    // The caption box names the persistence typed beside it: a click on it goes there.
    showsValueOnly(*text6_, text5_);
    text5_->setAlignment(Qt::AlignCenter);
    styleEntryBox(*text5_, 13);
    installNumberBox(*text5_, display_message::persistenceField, services_.texts.language());
    connect(text5_, &QLineEdit::textEdited, this, [this](const QString& typed) { editor_.persistenceEdited(typed); });

    check3_ = newCheck(frame1_, QStringLiteral("Check3"), QStringLiteral("  Ripeti testo"), QRect(16, 414, 300, 24));
    connect(check3_, &QCheckBox::toggled, this, [this](bool repeat) { editor_.setRepeatText(repeat); });
}

void Form11::buildHelpPanel() {
    frame4_ = new QFrame(this);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    // The help panel takes the room under the button bar down to the window's foot, as the module
    // editor's does: the general help is long.
    const int top = findChild<QWidget*>(QStringLiteral("Frame_bottoni"))->geometry().bottom() + 10;
    frame4_->setGeometry(20, top, 200, height() - top - 8);
    styleHelpPanel(*frame4_);
    helpText_ = new QLabel(frame4_);
    helpText_->setObjectName(QStringLiteral("Label10"));
    helpText_->setGeometry(8, 8, frame4_->width() - 16, frame4_->height() - 52);
    helpText_->setWordWrap(true);
    helpText_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    styleHelpText(*helpText_);
    auto* ok = new PictureButton(frame4_);
    ok->setObjectName(QStringLiteral("Image4"));
    ok->setText(QStringLiteral("OK"));
    ok->setAlignment(Qt::AlignCenter);
    ok->setGeometry(frame4_->width() / 2 - 30, frame4_->height() - 42, 60, 34);
    ok->setStyleSheet(QStringLiteral("color: #101418; background: #ffd84a; border-radius: 6px; font-weight: bold;"));
    connect(ok, &PictureButton::clicked, this, &Form11::closeHelpBox);
    frame4_->hide();
}

void Form11::AGGIORNA_COMBO() {
    editor_.AGGIORNA_COMBO();
    fillList();
    showMessage();
    tellUnkeptTyping();
}

void Form11::tellUnkeptTyping() {
    // A tip would not stand beside the open list: it is told once the list has closed.
    if (listOpen_) {
        return;
    }
    const QString unkept = editor_.takeUnkeptNotice();
    if (!unkept.isEmpty()) {
        showRefusalTip(combo1_->isVisible() ? static_cast<QWidget&>(*combo1_) : *check2_, unkept);
    }
}

void Form11::fillList() {
    const QSignalBlocker blocker(combo1_);
    combo1_->clear();
    for (const SerialOutputEditor::Entry& entry : editor_.entries()) {
        combo1_->addItem(entry.label, entry.message);
    }
    combo1_->setCurrentIndex(editor_.currentEntry());
}

void Form11::showMessage() {
    const SerialOutputEditor::MessageBoxes& boxes = editor_.boxes();
    text1_->setText(boxes.name);
    {
        const QSignalBlocker blocker(combo4_);
        combo4_->setCurrentIndex(boxes.mode);
    }
    renderText(boxes.text);
    // The persistence follows the text's length as it is rebuilt.
    text5_->setText(boxes.persistence);
    richTextBox1_->setFocus();
}

// Shows a message with the caret after the text; its colours are drawn by MessageColours.
void Form11::renderText(const QString& text) {
    rendering_ = true;
    richTextBox1_->setPlainText(display_message::shownText(text));
    richTextBox1_->moveCursor(QTextCursor::End);
    rendering_ = false;
    followCaret();
    // A text too short to be a message is closed with the red code: the editor keeps it.
    if (richTextBox1_->toPlainText() != text) {
        editor_.textEdited(richTextBox1_->toPlainText());
    }
}

// Wherever the caret is put, the colour list shows the code in force there.
void Form11::followCaret() {
    const QTextCursor cursor = richTextBox1_->textCursor();
    if (rendering_ || cursor.hasSelection()) {
        return;
    }
    const QString text = richTextBox1_->toPlainText();
    const std::optional<int> code = display_message::colourCodeAt(text, cursor.position());
    const auto& codes = display_message::textCodes();
    const auto red = std::find_if(codes.begin(), codes.end(),
                                  [](const auto& c) { return c.colour == display_message::startColour; });
    const int shown = code ? *code : red != codes.end() ? static_cast<int>(red - codes.begin()) : -1;
    const QSignalBlocker quiet(combo3_);
    combo3_->setCurrentIndex(shown);
}

void Form11::RichTextBox1_Change() {
    if (rendering_) {
        return;
    }
    const QString typed = richTextBox1_->toPlainText();
    const QString kept = editor_.textEdited(typed);
    if (kept != typed) {
        // A pasted line break or control character is taken out and nothing else changes: the text is
        // not shown anew (which would close a short one with a second red code), and the caret stays
        // where it was.
        const int caret = richTextBox1_->textCursor().position();
        rendering_ = true;
        richTextBox1_->setPlainText(kept);
        rendering_ = false;
        QTextCursor cursor = richTextBox1_->textCursor();
        cursor.setPosition(std::min<int>(caret, static_cast<int>(kept.size())));
        richTextBox1_->setTextCursor(cursor);
        followCaret();
    }
    text5_->setText(editor_.boxes().persistence);
}

void Form11::Combo1_DropDown() {
    listOpen_ = true;
    editor_.listOpened();
    fillList();
}

void Form11::Combo1_Click(int index) {
    editor_.entryChosen(index);
    fillList();
    showMessage();
    tellUnkeptTyping();
}

void Form11::Combo3_Click(int index) {
    const display_message::TextCode& code = display_message::textCodes().at(static_cast<std::size_t>(index));
    QTextCursor cursor = richTextBox1_->textCursor();
    const QString text = richTextBox1_->toPlainText();
    if (display_message::replacesTrailingCode(text)) {
        // A colour code that ends the text is replaced, not followed by a second code.
        cursor.setPosition(static_cast<int>(text.size()) - 2);
        cursor.setPosition(static_cast<int>(text.size()), QTextCursor::KeepAnchor);
    }
    cursor.insertText(code.code);
    richTextBox1_->setTextCursor(cursor);
    followCaret();
    richTextBox1_->setFocus();
}

void Form11::Check2_Click(bool ticked) {
    for (QWidget* control : std::initializer_list<QWidget*>{combo1_, combo4_, text1_, text5_, text6_, check3_,
                                                            check4_, label6_}) {
        control->setVisible(!ticked);
    }
    check3_->setChecked(false);
    check4_->setChecked(false);
    editor_.setIdleMessageShown(ticked);
    fillList();
    showMessage();
    tellUnkeptTyping();
}

void Form11::Image1_Click(int index) {
    if (buttonsInert_) {
        return;
    }
    const QScopedValueRollback acting(acting_, true);
    switch (index) {
    case 0:
        if (editor_.save()) {
            closeWindow();
        } else if (check2_->isChecked() && !editor_.idleMessageShown()) {
            // The save stored the idle message and went back to message 1: the window shows it, with
            // its list, name and mode, as unticking the idle message does, so that what is typed next
            // goes into the message shown. The keyboard stays where the person left it.
            const QPointer<QWidget> keyboard = focusWidget();
            check2_->setChecked(false);
            Check2_Click(false);
            if (keyboard && keyboard->isVisibleTo(this) && keyboard->isEnabled()) {
                keyboard->setFocus(Qt::OtherFocusReason);
            }
        } else {
            // The save stored the message being edited.
            fillList();
        }
        break;
    case 2:
        if (editor_.remove()) {
            closeWindow();
        }
        break;
    case 5:
        if (editor_.exitConfirmed()) {
            closeWindow();
        }
        break;
    default:
        break;
    }
}

void Form11::Image1_MouseMove(int index) {
    if (buttonsInert_) {
        return;
    }
    lightButtons(index);
    if (services_.state.interface.AIUTO_ATTIVO == 1) {
        helpText_->setText(services_.texts.text(buttonHelpText(index)));
        frame4_->show();
    }
}

// The bar's buttons: lit under the pointer, ready otherwise. One that cannot act (deleting a module
// not yet in the project, or saving and deleting in a project that is only viewed) is greyed out.
void Form11::lightButtons(int lit) {
    for (const int index : barButtons) {
        PictureButton& button = *image1_.at(index);
        QString look = QStringLiteral("color: #e8eef7; background: #1d4f7a; border: 1px solid #4f9fe0;");
        if (index == lit && button.isEnabled()) {
            look = QStringLiteral("color: #101418; background: #7fd0ff; border: 1px solid #ffffff;");
        }
        button.setStyleSheet(look + QStringLiteral(" border-radius: 8px; font-weight: bold;"));
    }
}

bool Form11::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame1_ && event->type() == QEvent::MouseMove) {
        if (buttonsInert_) {
            helpText_->setText(services_.texts.text(generalHelpText));
            frame4_->show();
        } else {
            lightButtons(-1);
            frame4_->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form11::toggleHelp() {
    qint32& help = services_.state.interface.AIUTO_ATTIVO;
    help = help == 1 ? 0 : 1;
    helpMarker_->showHelpOn(help == 1);
    frame4_->setVisible(help == 1);
    buttonsInert_ = false;
}

void Form11::closeHelpBox() {
    frame4_->hide();
    buttonsInert_ = false;
}

void Form11::closeWindow() {
    if (closing_) {
        return;
    }
    closing_ = true;
    editor_.close();
    close();
}

void Form11::closeEvent(QCloseEvent* event) {
    // The window manager's close button leaves without saving, as the bar's exit does.
    const QScopedValueRollback acting(acting_, true);
    if (!closing_ && !editor_.exitConfirmed()) {
        event->ignore();
        return;
    }
    if (!closing_) {
        closing_ = true;
        editor_.close();
    }
    event->accept();
}

void Form11::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && acting_) {
        leftForAQuestion_ = true;
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fullScreen_.activated(*this, services_.state.display);
        // Coming back from another window refills the list; the message being edited was stored. The
        // keyboard stays in the control the person left it in (the box a message came from, say): the
        // refill shows the message again without sending the keys typed next into its text. Coming
        // back from a question of the bar ("No" to a save or to leaving) changes nothing.
        const bool fromAQuestion = std::exchange(leftForAQuestion_, false);
        if (activatedOnce_ && !fromAQuestion) {
            const QPointer<QWidget> keyboard = focusWidget();
            if (check2_->isChecked()) {
                check2_->setChecked(false);
                Check2_Click(false);
            }
            AGGIORNA_COMBO();
            if (keyboard && keyboard != focusWidget() && keyboard->isVisibleTo(this) && keyboard->isEnabled()) {
                keyboard->setFocus(Qt::ActiveWindowFocusReason);
            }
        }
        activatedOnce_ = true;
    }
    QWidget::changeEvent(event);
}

} // namespace quendel
