// The module editor window: its controls and how it shows the module the editor holds.
#include "modules/ui/module_editor_window.h"

#include "common/scaling.h"
#include "common/state/program_state.h"
#include "common/ui/help_marker.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/picture_button.h"
#include "common/ui/screen_background.h"
#include "common/ui/tab_order.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/twips.h"
#include "common/ui/viewing_only.h"
#include "common/ui/window_style.h"
#include "modules/badge_cards.h"
#include "modules/ui/editor_artwork.h"
#include "texts/interface_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

namespace quendel {

namespace {

// Width of the button bar down the left, also given to the help panel below it; each bar entry is
// 16 px narrower, with an 8 px margin on both sides.
constexpr int barWidth = 180;
// Height of one bar entry; stackButtons steps 40 px per shown entry, which leaves a 4 px gap
// between entries.
constexpr int buttonHeight = 36;
// Pitch of one point row: each row frame is 4 px shorter than this, so eight rows plus 8 px
// margins above and below give panels 8 * 58 + 16 = 480 px high.
constexpr int panelRowHeight = 58;
// The point panels' row: inputs from the left, outputs to the right edge.
constexpr int inputsLeft = 220;
// Where the output panels start while the inputs keep their design width: inputsLeft 220 + width
// 390 + gap 12 = 622.
constexpr int outputsDesignLeft = 622;
constexpr int pointPanelsTop = 100;
// Right edge shared by both point panels at their design sizes: 622 + 390 = 1012.
constexpr int pointPanelsRight = 1012;
constexpr int pointPanelsWidth = 390;
constexpr int pointPanelsGap = 12;
// Output panels with names only.
constexpr int outputNamesWidth = 230;
// Full width of an input's name box; placePointPanels narrows it down to narrowNameWidth only when
// a long kind needs the room.
constexpr int nameWidth = 196;
// The narrowest a name box gets to leave its kind list room for a long kind.
constexpr int narrowNameWidth = 150;
// Narrowest an input kind list is ever made, even when its entries are shorter.
constexpr int kindListWidth = 130;
// Widths of the badge reader's row: a fixed name box, the card box and the card list.
constexpr int cardRowNameWidth = 150;
constexpr int cardBoxWidth = 84;
constexpr int cardListWidth = 124;
// A list's frame, padding and arrow around its text.
constexpr int listTextMargin = 40;
// Side of the square point pictures (values and output option buttons), also counted as part of a
// row's width.
constexpr int pointPictureSize = 24;
// How long a refused type's window stays before it closes itself.
constexpr int refusedCloseMs = 20;

// Style for the point lists; %1 is the background, pale yellow for an input the editor marks as
// linked and white otherwise.
const QString listStyle = QStringLiteral("QComboBox { background: %1; color: #101418; border: 1px solid #4f9fe0;"
                                         " border-radius: 4px; padding: 1px 4px; }");

// New point panel at a fixed place, styled as an input panel.
QFrame* newPanel(QWidget* parent, const QString& name, const QRect& place) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    styleInputPanel(*panel);
    return panel;
}

// New field caption; callers set its text later.
QLabel* newCaption(QWidget* parent, const QString& name, const QRect& place) {
    auto* caption = new QLabel(parent);
    caption->setObjectName(name);
    caption->setGeometry(place);
    styleFieldCaption(*caption);
    return caption;
}

// New point name box in 11 pt bold, whose key filter lets through only name characters for the
// interface language.
QLineEdit* newNameBox(QWidget* parent, const QString& name, const QRect& place, Language language) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    QFont font = box->font();
    font.setPointSize(11);
    font.setBold(true);
    box->setFont(font);
    installKeyFilter(*box, KeyFilter::NameCharacters, language);
    return box;
}

// A drop-down list that asks before its choice changes: a list whose choice may not change stays
// closed and keeps it. Tab reaches it; the arrow keys and typed letters choose as a click does, and
// are refused in the same way. The wheel passes over it, so that scrolling never changes a choice.
class GuardedList final : public QComboBox {
public:
    // StrongFocus lets Tab and a click reach the list but not the wheel.
    GuardedList(QWidget* parent, std::function<bool()> mayOpen) : QComboBox(parent), mayOpen_(std::move(mayOpen)) {
        setFocusPolicy(Qt::StrongFocus);
    }
    // mayOpen_ is asked on every attempt to open; on a refusal no popup appears and the current
    // entry stays as it was.
    void showPopup() override {
        if (mayOpen_()) {
            QComboBox::showPopup();
        }
    }

protected:
    // Ignoring the wheel event passes it on to the parent, so the page can scroll while the
    // pointer is over the list.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    // Only keys that would move a closed list to another entry are checked; Tab, Escape and the
    // keys that open the popup go to QComboBox, and opening then goes through showPopup.
    void keyPressEvent(QKeyEvent* event) override {
        if (changesChoice(*event) && !mayOpen_()) {
            event->accept();
            return;
        }
        QComboBox::keyPressEvent(event);
    }

private:
    // The keys with which a closed list moves to another entry without opening (those that open it
    // go through showPopup).
    static bool changesChoice(const QKeyEvent& key) {
        // Alt with the arrows opens the popup in QComboBox, so those keys are left to showPopup.
        if (key.modifiers() & Qt::AltModifier) {
            return false;
        }
        switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            // A printable letter jumps to a matching entry, so it counts as a change; Space opens
            // the popup in QComboBox and is left to showPopup.
            return !key.text().isEmpty() && key.text().at(0).isPrint() && key.key() != Qt::Key_Space;
        }
    }

    // Called on each open or key attempt; the callbacks given in the panel builders may redraw the
    // panels before they answer false.
    std::function<bool()> mayOpen_;
};

// The panel's background ends below the last point panel it shows.
void fitToShownPanels(QFrame& area, const std::array<QFrame*, 9>& panels) {
    // Rows run top to bottom in k order, so the last shown row is the lowest; with no row shown
    // the panel shrinks to 12 px high.
    int bottom = 0;
    for (int k = 1; k <= 8; ++k) {
        if (!panels.at(k)->isHidden()) {
            bottom = panels.at(k)->geometry().bottom();
        }
    }
    // The 12 px below the last row matches the 8 px top margin plus the 4 px a row is shorter than
    // its pitch.
    area.resize(area.width(), bottom + 12);
}

} // namespace

// Controls are built before Form_Load, because Form_Load fills them from the editor's loaded
// module.
MODULI::MODULI(ModuleEditorServices services, QWidget* parent)
    : QWidget(parent), services_(services), editor_(services) {
    setObjectName(QStringLiteral("MODULI"));
    setWindowTitle(QStringLiteral(" WINDOW 5  MODULO"));
    // Closing the window destroys it, including the delayed close of a refused type.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    Form_Load();
}

MODULI::~MODULI() = default;

void MODULI::buildControls() {
    // Design size from the twips constants, for full-screen mode to scale from.
    fullScreen_.setDesignSize(
        *this, QSize(twipsToPixels(windowDesignWidthTwips), twipsToPixels(windowDesignHeightTwips)));
    // The background label is created first, so every later child is stacked above it.
    image2_ = new QLabel(this);
    image2_->setObjectName(QStringLiteral("Image2"));
    image2_->setGeometry(rect());
    image2_->setPixmap(screenBackground(size()));
    // The background stretches with the window when full-screen mode scales it.
    image2_->setScaledContents(true);
    // Clicks pass through the background to the window.
    image2_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The help panel is sized from the button bar's geometry, so buildHelpPanel must follow
    // buildButtonBar.
    buildHeader();
    buildButtonBar();
    buildInputPanels();
    buildOutputPanels();
    buildReceiverPanel();
    buildFlagPanel();
    buildReplacementPanel();
    buildHelpPanel();
    buildOptionsPanel();
    buildOutputOptionsPanel();
    // Tab reads the bar down the left first, then the name box beside its top, then the panels below
    // the header; the help marker comes last.
    orderTabStops({image1_[8], text24_});
}

void MODULI::buildHeader() {
    // Title line of the header, hidden for a refused type.
    label8_ = newCaption(this, QStringLiteral("Label8"), QRect(220, 14, 700, 30));
    styleMenuCaption(*label8_);
    label7_ = new QLabel(this);
    label7_->setObjectName(QStringLiteral("Label7"));
    label7_->setGeometry(220, 54, 170, 32);
    styleStatusLabel(*label7_);
    // The module's serial number is shown in a monospaced font with 2 px letter spacing so that
    // its digits line up.
    QFont serialFont = label7_->font();
    serialFont.setFamily(QStringLiteral("Monospace"));
    serialFont.setPointSize(14);
    serialFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    label7_->setFont(serialFont);

    text24_ = new QLineEdit(this);
    text24_->setObjectName(QStringLiteral("Text24"));
    text24_->setGeometry(400, 54, 400, 32);
    styleEntryBox(*text24_, 13);
    installKeyFilter(*text24_, KeyFilter::ModuleName, services_.texts.language());
    // textEdited fires only on user edits, so the setText in showModule does not echo the name
    // back into the editor.
    connect(text24_, &QLineEdit::textEdited, this, [this] { editor_.moduleNameEdited(text24_->text()); });

    label22_ = new QLabel(this);
    label22_->setObjectName(QStringLiteral("label22"));
    label22_->setGeometry(812, 60, 200, 22);
    styleStatusLabel(*label22_);

    // The help marker sits at the window's top-right corner; a click toggles the help panel.
    helpMarker_ = new HelpMarker(QStringLiteral("Image13"), QStringLiteral("Label13"), QStringLiteral("Shape10"), this);
    helpMarker_->setObjectName(QStringLiteral("Frame13"));
    helpMarker_->move(width() - 56, 10);
    connect(helpMarker_, &HelpMarker::clicked, this, &MODULI::toggleHelp);
}

void MODULI::buildButtonBar() {
    // Mouse tracking and this window's event filter let pointer moves over the bar be seen with no
    // button held.
    frameBottoni_ = new QFrame(this);
    frameBottoni_->setObjectName(QStringLiteral("Frame_bottoni"));
    // The starting height fits all eight entries; stackButtons later shrinks the bar to the
    // entries that are shown.
    frameBottoni_->setGeometry(twipsToPixels(300), twipsToPixels(300), barWidth, 8 * 40 + 16);
    frameBottoni_->setStyleSheet(QStringLiteral("QFrame#Frame_bottoni { background: #000000; border-radius: 10px; }"));
    frameBottoni_->setMouseTracking(true);
    frameBottoni_->installEventFilter(this);
    // Each entry stacks a picture, a caption and a clickable area, numbered 1 to 8; picture and
    // caption let the mouse through, so every click and move reaches the area.
    for (int k = 1; k <= 8; ++k) {
        auto* picture = new QLabel(frameBottoni_);
        picture->setObjectName(controlArrayName("BOTTONE", k));
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        bottone_[k] = picture;
        auto* caption = new QLabel(frameBottoni_);
        caption->setObjectName(controlArrayName("Label2", k));
        caption->setAlignment(Qt::AlignCenter);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font = caption->font();
        font.setPointSize(9);
        font.setBold(true);
        caption->setFont(font);
        caption->setStyleSheet(QStringLiteral("color: #e8eef7; background: transparent;"));
        label2_[k] = caption;
        // Created last of the three, so the area lies on top of the picture and caption.
        auto* area = new PictureButton(frameBottoni_);
        area->setObjectName(controlArrayName("Image1", k));
        connect(area, &PictureButton::clicked, this, [this, k] { Image1_Click(k); });
        connect(area, &PictureButton::pointerMoved, this, [this, k] { Image1_MouseMove(k); });
        connect(area, &PictureButton::pointerLeft, this, &MODULI::pointerOffButtons);
        image1_[k] = area;
    }
    // Entries 6 and 7 keep these fixed captions; stackButtons sets the others from the interface
    // texts.
    label2_[6]->setText(QStringLiteral("ris"));
    label2_[7]->setText(QStringLiteral("FLAG"));
}

void MODULI::buildInputPanels() {
    // Design geometry only; placePointPanels sets the final width and fitToShownPanels the height.
    frame1_ = newPanel(this, QStringLiteral("Frame1"), QRect(220, 100, 390, 8 * panelRowHeight + 16));
    for (int k = 1; k <= ModuleEditor::inputCount; ++k) {
        QFrame* panel = new QFrame(frame1_);
        panel->setObjectName(controlArrayName("Frame_ingressi", k));
        panel->setGeometry(8, 8 + (k - 1) * panelRowHeight, 374, panelRowHeight - 4);
        frameIngressi_[k] = panel;
        QLabel* caption = newCaption(panel, controlArrayName("Label5", k), QRect(4, 0, 200, 18));
        QLineEdit* name = newNameBox(panel, controlArrayName("Text2", k), QRect(4, 20, 196, 28), services_.texts.language());
        captionNames(*caption, *name);
        name->installEventFilter(this);
        // Only user edits reach the editor, not the text showInputs sets.
        connect(name, &QLineEdit::textEdited, this, [this, k] { inputNameEdited(k, text2_[k]->text()); });
        text2_[k] = name;
        text9_[k] = newCardBox(*panel, k);
        // When the editor refuses the kind list, the point panels are redrawn before the refusal
        // is returned.
        auto* kinds = new GuardedList(panel, [this, k] {
            const bool mayOpen = editor_.inputKindListMayOpen(k);
            if (!mayOpen) {
                refreshPointPanels();
            }
            return mayOpen;
        });
        kinds->setObjectName(controlArrayName("Combo1", k));
        kinds->setGeometry(206, 20, 130, 28);
        // An entry without item data belongs to the badge reader's card list; other entries carry
        // the kind letter as its character code.
        connect(kinds, &QComboBox::activated, this, [this, k](int index) {
            const QVariant letter = combo1_[k]->itemData(index);
            if (!letter.isValid()) {
                return; // the badge reader's card list: choosing a card changes nothing
            }
            // The stored int goes back to a char16_t to rebuild the letter the entry was given in
            // showInputs.
            editor_.inputKindChosen(k, QChar(static_cast<char16_t>(letter.toInt())));
            // A new kind can change whether the input has values, so its picture is redrawn at
            // once.
            image5_[k]->setPixmap(pointPicture(editor_.inputHasValues(k), pointPictureSize));
        });
        combo1_[k] = kinds;
        auto* picture = new PictureButton(panel);
        picture->setObjectName(controlArrayName("Image5", k));
        picture->setGeometry(342, 22, pointPictureSize, pointPictureSize);
        connect(picture, &PictureButton::clicked, this, [this, k] { openInputValues(k); });
        image5_[k] = picture;
    }
}

void MODULI::buildOutputPanels() {
    frame2_ = newPanel(this, QStringLiteral("Frame2"), QRect(622, 100, 390, 8 * panelRowHeight + 16));
    for (int k = 1; k <= 8; ++k) {
        QFrame* panel = new QFrame(frame2_);
        panel->setObjectName(controlArrayName("Frame_out", k));
        panel->setGeometry(8, 8 + (k - 1) * panelRowHeight, 374, panelRowHeight - 4);
        frameOut_[k] = panel;
        QLabel* caption = newCaption(panel, controlArrayName("Label6", k), QRect(4, 0, 200, 18));
        QLineEdit* name = newNameBox(panel, controlArrayName("Text1", k), QRect(4, 20, 196, 28), services_.texts.language());
        captionNames(*caption, *name);
        name->installEventFilter(this);
        connect(name, &QLineEdit::textEdited, this, [this, k] { outputNameEdited(k, text1_[k]->text()); });
        text1_[k] = name;
        auto* options = new GuardedList(panel, [this, k] {
            // Same refusal path as the input kind lists, followed by focus moving to the output's
            // name box.
            const bool mayOpen = editor_.outputContactListMayOpen(k);
            if (!mayOpen) {
                refreshPointPanels();
                // The refusal asks for the output's name first: what is typed next goes into its box,
                // not into the list again (which would refuse each key with the same question).
                text1_[k]->setFocus(Qt::OtherFocusReason);
            }
            return mayOpen;
        });
        options->setObjectName(controlArrayName("Combo2", k));
        options->setGeometry(206, 20, 130, 28);
        // activated fires only for a choice made by the user, never for the index showOutputs
        // sets.
        connect(options, &QComboBox::activated, this, [this, k](int index) { outputContactChosen(k, index); });
        combo2_[k] = options;
        auto* picture = new PictureButton(panel);
        picture->setObjectName(controlArrayName("Image8", k));
        picture->setGeometry(342, 22, pointPictureSize, pointPictureSize);
        connect(picture, &PictureButton::clicked, this, [this, k] { openOutputOptions(k); });
        image8_[k] = picture;
    }
}

// Sixteen flags in two columns of eight: column (flag - 1) / 8, row (flag - 1) % 8; flag 11 goes
// to column 1, row 2, at x 16 + 300 = 316, y 8 + 2 * 58 = 124.
void MODULI::buildFlagPanel() {
    frame3_ = newPanel(this, QStringLiteral("Frame3"), QRect(220, 100, 792, 8 * panelRowHeight + 16));
    for (int flag = 1; flag <= 16; ++flag) {
        const int column = (flag - 1) / 8;
        const int row = (flag - 1) % 8;
        QFrame* place = new QFrame(frame3_);
        place->setObjectName(controlArrayName("Frame10", flag));
        place->setGeometry(16 + column * 300, 8 + row * panelRowHeight, 280, panelRowHeight - 4);
        QLabel* caption = newCaption(place, controlArrayName("Label12", flag), QRect(4, 0, 200, 18));
        caption->setText(QStringLiteral("Flag %1").arg(flag));
        // Flag name boxes continue the output box numbering: flag 1 is box 9 and flag 16 is box
        // 24, so text1_ holds the outputs' boxes and then the flags'.
        const int box = flag + 8;
        QLineEdit* name = newNameBox(place, controlArrayName("Text1", box), QRect(4, 20, 260, 28), services_.texts.language());
        captionNames(*caption, *name);
        name->installEventFilter(this);
        connect(name, &QLineEdit::textEdited, this, [this, box] { outputNameEdited(box, text1_[box]->text()); });
        text1_[box] = name;
    }
    // The close button sits in the panel's bottom-right corner, 20 px from the right edge and 16
    // px from the bottom.
    auto* close = newTextButton(frame3_, QStringLiteral("Label34"), QStringLiteral("CHIUDI"),
                                QRect(frame3_->width() - 150, frame3_->height() - 56, 130, 40), 12);
    close->setAlignment(Qt::AlignCenter);
    connect(close, &PictureButton::clicked, this, &MODULI::closeFlags);
    // Hidden until the flags are opened; the panel covers both point panels.
    frame3_->hide();
}

void MODULI::buildReplacementPanel() {
    // The replacement prompt is placed in twips and hidden until it is asked for.
    frame5_ = newPanel(this, QStringLiteral("Frame5"), QRect(twipsToPixels(4900), twipsToPixels(1600), 420, 200));
    auto* title = newCaption(frame5_, QStringLiteral("Label3_0"), QRect(16, 12, 388, 26));
    title->setText(QStringLiteral("  SOSTITUZIONE  MODULO  "));
    title->setAlignment(Qt::AlignCenter);
    auto* prompt = new QLabel(QStringLiteral("  Inserire  il numero seriale riportato sul  modulo"), frame5_);
    prompt->setObjectName(QStringLiteral("Label3_1"));
    prompt->setGeometry(16, 42, 388, 40);
    styleHelpText(*prompt);
    text3_ = new QLineEdit(frame5_);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setGeometry(110, 88, 200, 44);
    text3_->setAlignment(Qt::AlignCenter);
    // A serial number is at most eight characters, and the key filter takes hexadecimal digits
    // only.
    text3_->setMaxLength(8);
    styleEntryBox(*text3_, 18);
    installKeyFilter(*text3_, KeyFilter::Hexadecimal, services_.texts.language());
    captionNames(*prompt, *text3_);
    // textChanged reports every change, whether typed or set; Enter confirms through Text3_Enter.
    connect(text3_, &QLineEdit::textChanged, this, [this] { Text3_Change(text3_->text()); });
    connect(text3_, &QLineEdit::returnPressed, this, &MODULI::Text3_Enter);
    auto* cancel = newTextButton(frame5_, QStringLiteral("Label15"), QStringLiteral("ANNULLA"), QRect(145, 146, 130, 38), 12);
    cancel->setAlignment(Qt::AlignCenter);
    connect(cancel, &PictureButton::clicked, this, &MODULI::closeReplacement);
    frame5_->hide();
}

void MODULI::buildReceiverPanel() {
    // The receiver panel takes the output panels' place; showReceivers adds its radio buttons to
    // this column.
    frame6_ = newPanel(this, QStringLiteral("Frame6"), QRect(622, 100, 390, 120));
    auto* column = new QVBoxLayout(frame6_);
    column->setContentsMargins(16, 12, 16, 12);
    label14_ = newCaption(frame6_, QStringLiteral("Label14"), QRect());
    label14_->setText(QStringLiteral("Seleziona il ricevitore abbinato"));
    column->addWidget(label14_);
    frame6_->hide();
}

void MODULI::buildHelpPanel() {
    frame4_ = new QFrame(this);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    // The help panel runs from 16 px below the button bar to 16 px above the window's bottom,
    // sized from the bar as built with all eight entries.
    frame4_->setGeometry(twipsToPixels(300), frameBottoni_->geometry().bottom() + 16, barWidth,
                         height() - frameBottoni_->geometry().bottom() - 32);
    styleHelpPanel(*frame4_);
    label10_ = new QLabel(frame4_);
    label10_->setObjectName(QStringLiteral("Label10"));
    label10_->setGeometry(8, 8, frame4_->width() - 16, frame4_->height() - 16);
    styleHelpText(*label10_);
    frame4_->hide();
}

// The editor refreshes the line state first, so the label shows the new value.
void MODULI::lineStatusChanged() {
    editor_.refreshLineState();
    label22_->setText(editor_.lineState());
}

// Both point frames are hidden first, so a refused type shows nothing but the button bar before it
// closes itself.
void MODULI::Form_Load() {
    editor_.load();
    const ProgramState& state = services_.state;
    label7_->setText(editor_.serial());
    label22_->setText(editor_.lineState());
    helpMarker_->showHelpOn(state.interface.AIUTO_ATTIVO != 0);
    for (int k = 1; k <= 8; ++k) {
        // The editor decides which entries exist; stackButtons reads these visibilities to close
        // up the bar.
        image1_[k]->setVisible(editor_.buttonShown(k));
    }
    frame1_->hide();
    frame2_->hide();
    if (editor_.refused()) {
        label7_->hide();
        label8_->hide();
        stackButtons();
        // Closed once the opener has had the load's answer.
        QTimer::singleShot(refusedCloseMs, this, &MODULI::closeWindow);
        return;
    }
    label8_->setText(editor_.title());
    // The module is shown and the bar stacked before takeHighlight, so focus goes to a box already
    // filled and placed.
    showModule();
    stackButtons();
    takeHighlight();
    if (editor_.viewingOnly()) {
        // The bar's saving entries, drawn unavailable by the editor, say why.
        showForViewingOnly(*this, editor_.viewingOnlyReason(),
                           {image1_[ModuleEditor::Save], image1_[ModuleEditor::Delete], image1_[ModuleEditor::Replace]});
    }
}

// The read-only state of the module's name follows the editor, whatever a key filter allows.
void MODULI::showModule() {
    text24_->setText(editor_.moduleName());
    text24_->setReadOnly(editor_.moduleNameLocked());
    lightButton(-1);
    showInputs();
    showOutputs();
    showReceivers();
    refreshNameBoxes();
}

// Names are set even for hidden rows, so a box never keeps an earlier module's text.
void MODULI::showInputs() {
    const InterfaceTexts& texts = services_.texts;
    bool any = false;
    for (int k = 1; k <= ModuleEditor::inputCount; ++k) {
        const InputPanelLayout* panel = editor_.inputPanel(k);
        any = any || panel != nullptr;
        frameIngressi_[k]->setVisible(panel != nullptr);
        text2_[k]->setText(editor_.input(k).text);
        if (panel == nullptr) {
            continue;
        }
        if (panel->caption) {
            frameIngressi_[k]->findChild<QLabel*>(controlArrayName("Label5", k))->setText(*panel->caption);
        }
        QComboBox* kinds = combo1_[k];
        // The blocker keeps clear and the index set below from emitting while the list is
        // refilled.
        const QSignalBlocker quiet(kinds);
        kinds->clear();
        kinds->setVisible(panel->kindListShown);
        if (panel->cardBoxShown) {
            // The badge reader's list holds the cards of the event under its heading.
            kinds->addItem(badge_cards::heading);
            kinds->addItems(editor_.cardList(k));
            kinds->setCurrentIndex(0);
        } else {
            for (const InputKindChoice& kind : editor_.inputKindChoices(k)) {
                // Each entry carries its kind letter, which findData looks up below.
                kinds->addItem(kind.caption.resolve(texts), kind.itemData());
            }
            const QChar chosen = editor_.inputKind(k);
            // No chosen kind, or a letter not in the list, gives -1 and leaves the list blank.
            kinds->setCurrentIndex(chosen.isNull() ? -1 : kinds->findData(static_cast<int>(chosen.unicode())));
        }
        kinds->setStyleSheet(listStyle.arg(editor_.input(k).linked ? QStringLiteral("#ffff80") : QStringLiteral("#ffffff")));
        image5_[k]->setVisible(panel->valuesButtonShown);
        image5_[k]->setPixmap(pointPicture(editor_.inputHasValues(k), pointPictureSize));
        text9_[k]->setVisible(panel->cardBoxShown);
    }
    showCardBoxes();
    frame1_->setVisible(any);
    placePointPanels();
}

// Worked case with names-only outputs: widest = 1012 - 230 - 12 - 220 = 550; a kind row has others
// = 196 + 24 + 24 = 244 and room = 290; a longest kind of 200 px keeps the name at 196, gives a
// list of 200 and a row of 444; the inputs become 460 wide and the outputs move to 692.
void MODULI::placePointPanels() {
    // An input row's list is as wide as its longest entry, as far as the room left by the outputs
    // allows; the output panels follow the input panels to the window's right edge.
    bool outputLists = false;
    bool outputs = false;
    for (int k = 1; k <= 8; ++k) {
        if (const OutputPanelLayout* panel = editor_.outputPanel(k)) {
            outputs = true;
            outputLists = outputLists || panel->optionListShown || panel->pictureShown;
        }
    }
    // No outputs leave the whole width to the inputs; outputs with only names take the narrower
    // 230.
    const int outputsWidth = !outputs ? 0 : outputLists ? pointPanelsWidth : outputNamesWidth;
    const int widest = outputs ? pointPanelsRight - outputsWidth - pointPanelsGap - inputsLeft : pointPanelsRight - inputsLeft;
    int rowWidth = pointPanelsWidth - 16;
    std::array<int, 9> listWidths{};
    std::array<int, 9> nameWidths{};
    for (int k = 1; k <= ModuleEditor::inputCount; ++k) {
        const InputPanelLayout* panel = editor_.inputPanel(k);
        if (panel == nullptr) {
            continue;
        }
        int needed = 0;
        for (int i = 0; panel->kindListShown && i < combo1_[k]->count(); ++i) {
            // The list needs its widest trimmed entry plus 40 px for the frame, padding and arrow;
            // a hidden list needs nothing.
            needed = std::max(needed, combo1_[k]->fontMetrics().horizontalAdvance(combo1_[k]->itemText(i).trimmed()) +
                                          listTextMargin);
        }
        const int others = panel->cardBoxShown ? cardRowNameWidth + cardBoxWidth + 16 : nameWidth + pointPictureSize + 24;
        // With list-bearing outputs widest is 390, so room is 130 for a kind row and 124 for a
        // card row, never below the narrowest lists.
        const int room = widest - 16 - others;
        // A kind longer than the room takes it from the name box, down to the narrow name box.
        const int name = panel->cardBoxShown ? cardRowNameWidth
                                             : std::clamp(nameWidth - (needed - std::max(room, kindListWidth)),
                                                          narrowNameWidth, nameWidth);
        // Example with room 130: a kind needing 200 px gives name clamp(196 - 70) = 150 and list
        // clamp(200, 130, 130 + 46) = 176, so the row stays at 244 - 46 + 176 = 374.
        const int list = std::clamp(needed, panel->cardBoxShown ? cardListWidth : kindListWidth,
                                    std::max(room, kindListWidth) + (panel->cardBoxShown ? 0 : nameWidth - name));
        listWidths.at(static_cast<std::size_t>(k)) = list;
        nameWidths.at(static_cast<std::size_t>(k)) = name;
        // A row grows only when the outputs leave more than 390 px, so the output panels only ever
        // move right.
        rowWidth = std::max(rowWidth, others - (panel->cardBoxShown ? 0 : nameWidth - name) + list);
    }
    // The name boxes stay in one column: all are as narrow as the narrowest, their lists wider.
    int sharedName = nameWidth;
    for (int k = 1; k <= ModuleEditor::inputCount; ++k) {
        const InputPanelLayout* panel = editor_.inputPanel(k);
        if (panel != nullptr && !panel->cardBoxShown) {
            sharedName = std::min(sharedName, nameWidths.at(static_cast<std::size_t>(k)));
        }
    }
    const int inputsWidth = rowWidth + 16;
    placeAt(*frame1_, QRect(inputsLeft, pointPanelsTop, inputsWidth, frame1_->height()));
    for (int k = 1; k <= ModuleEditor::inputCount; ++k) {
        const InputPanelLayout* panel = editor_.inputPanel(k);
        const int top = 8 + (k - 1) * panelRowHeight;
        placeAt(*frameIngressi_[k], QRect(8, top, rowWidth, panelRowHeight - 4));
        // A caption takes its row's whole width: some are long (door-phone events, other languages).
        placeAt(*frameIngressi_[k]->findChild<QLabel*>(controlArrayName("Label5", k)), QRect(4, 0, rowWidth - 8, 18));
        if (panel == nullptr) {
            continue;
        }
        int list = listWidths.at(static_cast<std::size_t>(k));
        if (panel->cardBoxShown) {
            // Name, card box and card list share the row.
            placeAt(*text2_[k], QRect(4, 20, cardRowNameWidth, 28));
            placeAt(*text9_[k], QRect(8 + cardRowNameWidth, 20, cardBoxWidth, 28));
            placeAt(*combo1_[k], QRect(12 + cardRowNameWidth + cardBoxWidth, 20, list, 28));
        } else {
            const int name = sharedName;
            // Every name box is cut to the shared width, and each list takes back what its own box
            // gave up, so its row keeps its width.
            list += nameWidths.at(static_cast<std::size_t>(k)) - sharedName;
            placeAt(*text2_[k], QRect(4, 20, name, 28));
            placeAt(*combo1_[k], QRect(10 + name, 20, list, 28));
            placeAt(*image5_[k], QRect(16 + name + list, 22, pointPictureSize, pointPictureSize));
        }
    }
    fitToShownPanels(*frame1_, frameIngressi_);
    // The outputs keep their design place unless the inputs grew past 390 px.
    const int outputsLeft = inputsWidth > pointPanelsWidth ? inputsLeft + inputsWidth + pointPanelsGap : outputsDesignLeft;
    // The output panel is at least 230 px wide, even when the inputs reach far to the right.
    const int outputsRight = std::max(pointPanelsRight, outputsLeft + outputNamesWidth);
    placeAt(*frame2_, QRect(outputsLeft, pointPanelsTop, outputsRight - outputsLeft, frame2_->height()));
    // All eight rows are reshaped to the new width, shown or not, so a row shown later fits.
    for (int k = 1; k <= 8; ++k) {
        const int outputRowWidth = outputsRight - outputsLeft - 16;
        placeAt(*frameOut_[k], QRect(8, 8 + (k - 1) * panelRowHeight, outputRowWidth, panelRowHeight - 4));
        placeAt(*frameOut_[k]->findChild<QLabel*>(controlArrayName("Label6", k)), QRect(4, 0, outputRowWidth - 8, 18));
    }
}

// Contacts are stored by their enum value and looked up again with findData.
void MODULI::showOutputs() {
    const InterfaceTexts& texts = services_.texts;
    bool any = false;
    for (int k = 1; k <= 8; ++k) {
        const OutputPanelLayout* panel = editor_.outputPanel(k);
        any = any || panel != nullptr;
        frameOut_[k]->setVisible(panel != nullptr);
        if (panel == nullptr) {
            continue;
        }
        if (panel->caption) {
            frameOut_[k]->findChild<QLabel*>(controlArrayName("Label6", k))->setText(*panel->caption);
        }
        QComboBox* options = combo2_[k];
        const QSignalBlocker quiet(options);
        options->clear();
        for (const point_mode::Contact contact : editor_.outputContacts(k)) {
            options->addItem(texts.text(point_mode::contactTextEntry(contact)), static_cast<int>(contact));
        }
        const std::optional<point_mode::Contact> chosen = editor_.outputContact(k);
        options->setCurrentIndex(chosen ? options->findData(static_cast<int>(*chosen)) : -1);
        options->setStyleSheet(listStyle.arg(QStringLiteral("#ffffff")));
        options->setVisible(panel->optionListShown);
        image8_[k]->setVisible(panel->pictureShown);
        showOutputPicture(k);
        // A disabled name box takes the grey disabled style of styleNameBox.
        text1_[k]->setEnabled(panel->nameEditable);
    }
    // Every box is refilled, the flags' included, not just those of the shown outputs.
    for (int box = 1; box <= ModuleEditor::outputBoxCount; ++box) {
        text1_[box]->setText(editor_.output(box).text);
    }
    frame2_->setVisible(any);
    placePointPanels();
    // placePointPanels fits only the input panel's height, so the output panel is fitted here.
    fitToShownPanels(*frame2_, frameOut_);
}

void MODULI::showReceivers() {
    if (!editor_.layout().radioReceiverChoiceShown) {
        return;
    }
    // The column set up in buildReceiverPanel; each receiver becomes a radio button under the
    // caption.
    auto* column = static_cast<QVBoxLayout*>(frame6_->layout());
    const QStringList& receivers = editor_.receivers();
    for (int i = 0; i < receivers.size(); ++i) {
        auto* choice = new QRadioButton(receivers.at(i), frame6_);
        choice->setObjectName(controlArrayName("Option3", i + 1));
        choice->setStyleSheet(QStringLiteral("QRadioButton { color: #e8eef7; font-weight: bold; }"));
        // Only the button at the editor's chosen index starts checked; a click passes its index
        // back to the editor.
        choice->setChecked(i == editor_.chosenReceiver());
        connect(choice, &QRadioButton::clicked, this, [this, i] { editor_.receiverChosen(i); });
        column->addWidget(choice);
        option3_.append(choice);
    }
    const bool choice = editor_.receiverChoiceShown();
    label14_->setVisible(choice);
    for (QRadioButton* option : option3_) {
        option->setVisible(choice);
    }
    frame6_->setVisible(choice);
    frame6_->adjustSize();
    // adjustSize takes the height the column needs; the width is then brought back to the panel's
    // design 390 px.
    frame6_->resize(390, frame6_->height());
}

// Shown entries close up at a 40 px pitch: with five shown the last ends at 8 + 5 * 40 = 208, and
// the bar becomes 216 px high.
void MODULI::stackButtons() {
    const InterfaceTexts& texts = services_.texts;
    // Captions come from the interface texts by number, in the interface language.
    label2_[ModuleEditor::Save]->setText(texts.text(114));
    label2_[ModuleEditor::Delete]->setText(texts.text(166));
    label2_[ModuleEditor::Replace]->setText(texts.text(169));
    label2_[ModuleEditor::Options]->setText(texts.text(118));
    label2_[ModuleEditor::GroupEvents]->setText(texts.text(90));
    label2_[ModuleEditor::Exit]->setText(texts.text(28));
    int top = 8;
    for (int k = 1; k <= 8; ++k) {
        const bool shown = !image1_[k]->isHidden();
        bottone_[k]->setVisible(shown);
        label2_[k]->setVisible(shown);
        if (!shown) {
            continue;
        }
        const QRect place(8, top, barWidth - 16, buttonHeight);
        image1_[k]->setGeometry(place);
        bottone_[k]->setGeometry(place);
        label2_[k]->setGeometry(place);
        top += 40;
    }
    frameBottoni_->resize(barWidth, top + 8);
    lightButton(-1);
}

// Points 1 to inputCount are inputs; 9 and above map to text1_[point - 8], so point 12 is output 4
// and point 17 is flag 1.
void MODULI::takeHighlight() {
    const int point = editor_.highlightedPoint();
    QLineEdit* box = nullptr;
    if (point >= 1 && point <= ModuleEditor::inputCount) {
        box = text2_[point];
    } else if (point >= 9) {
        box = text1_[point - 8];
    }
    // Without a point to show, the keyboard starts on the module's name, where the name can be typed.
    QWidget* start = box != nullptr ? box : text24_;
    // The focus is set only if the box accepts it.
    if (start->focusPolicy() != Qt::NoFocus) {
        start->setFocus();
    }
}

// Red text marks a duplicate name; the background follows the editor's test or highlight state,
// white when Normal.
void MODULI::styleNameBox(QLineEdit& box, const ModuleEditor::NameBox& state) {
    QString background = QStringLiteral("#ffffff");
    switch (state.background) {
    case ModuleEditor::Background::Normal:
        break;
    case ModuleEditor::Background::TestOn:
        background = QStringLiteral("#ff0000");
        break;
    case ModuleEditor::Background::TestOff:
        background = QStringLiteral("#ffffc0");
        break;
    case ModuleEditor::Background::Highlight:
        background = QStringLiteral("#c0ffff");
        break;
    }
    const QString text = state.duplicate ? QStringLiteral("#ff0000") : QStringLiteral("#000000");
    // A box the layout disables looks disabled: grey, never the white of a box that takes keys.
    box.setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid #4f9fe0;"
                                     " border-radius: 4px; padding: 1px 4px; }"
                                     " QLineEdit:disabled { background: #c0c0c0; color: #606060;"
                                     " border: 1px solid #808080; }")
                          .arg(background, text));
}

// Restyles every input box and every output and flag box, with the state the editor holds for
// each.
void MODULI::refreshNameBoxes() {
    for (int k = 1; k <= ModuleEditor::inputCount; ++k) {
        styleNameBox(*text2_[k], editor_.input(k));
    }
    for (int box = 1; box <= ModuleEditor::outputBoxCount; ++box) {
        styleNameBox(*text1_[box], editor_.output(box));
    }
}

} // namespace quendel
