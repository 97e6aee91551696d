/*
 * Builds the new-project window by hand: a three-entry picture menu (create, a notes entry with
 * nothing behind it, and back), a name box, a help panel with its marker, and the level badge. The
 * constructor builds the controls and then runs load(). load() fills captions and help from the
 * catalogue and leaves the menu disabled until the clock calls enableMenu after menuDelayMs.
 * Pointer moves over an entry swap its plain picture for its highlighted one and set the help
 * text; moves over the background put both back. Create unloads the window only when CREA_PROGETTO
 * succeeds; back and Escape return to the start window.
 */
#include "shell/ui/new_project_window.h"

#include "common/clock.h"
#include "common/navigator.h"
#include "common/state/program_state.h"
#include "common/ui/help_marker.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/menu_artwork.h"
#include "common/ui/picture_button.h"
#include "common/ui/screen_background.h"
#include "common/ui/twips.h"
#include "common/ui/window_style.h"
#include "common/ui/text_box_guard.h"
#include "shell/help_switch.h"
#include "shell/project_creation.h"
#include "shell/project_file_names.h"
#include "shell/shell_services.h"
#include "shell/start_rules.h"
#include "texts/interface_texts.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quendel {

namespace {

constexpr int pictureSize = 76;
constexpr int menuTop = 170;
// Entry k sits at menuTop + k * menuStep, giving tops of 170, 282 and 394.
constexpr int menuStep = 112;
constexpr int createEntry = 0;
constexpr int backEntry = 2;

// Catalogue entries of the window.
constexpr int nameCaptionText = 24;
constexpr int restingHelpText = 25;
constexpr std::array<int, 3> captionTexts{26, 27, 28};
// A 0 marks the notes entry as having no help text, and pointerOverEntry then leaves the current
// text in place.
constexpr std::array<int, 3> entryHelpTexts{35, 0, 37};

} // namespace

Form2::Form2(ShellServices& services, QWidget* parent) : ProgramClosedWindow(parent), services_(services) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    load();
}

void Form2::buildControls() {
    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("Image1"));
    background_->setMouseTracking(true);
    background_->installEventFilter(this);

    for (int k = 0; k < 6; ++k) {
        auto* picture = new QLabel(this);
        picture->setObjectName(controlArrayName("Image6", k));
        // Pictures k and k + 3 share the row k % 3. For example, picture 4 is the highlighted one
        // of row 1, at top 282.
        picture->setGeometry(70, menuTop + (k % 3) * menuStep, pictureSize, pictureSize);
        // The pictures let the pointer through to the PictureButton laid over them, which takes
        // the clicks and moves.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        pictures_[static_cast<std::size_t>(k)] = picture;
    }
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        caption->setGeometry(162, menuTop + i * menuStep + 20, 210, 36);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        styleMenuCaption(*caption);
        captions_[static_cast<std::size_t>(i)] = caption;

        auto* entry = new PictureButton(this);
        entry->setObjectName(controlArrayName("Image4", i));
        // The click area reaches 4 pixels above the picture and is 8 pixels taller, and it spans
        // the caption too.
        entry->setGeometry(62, menuTop + i * menuStep - 4, 320, pictureSize + 8);
        connect(entry, &PictureButton::clicked, this, [this, i] { menuClicked(i); });
        connect(entry, &PictureButton::pointerMoved, this, [this, i] { pointerOverEntry(i); });
        // Leaving an entry acts like moving over the background.
        connect(entry, &PictureButton::pointerLeft, this, &Form2::pointerOverBackground);
        menu_[static_cast<std::size_t>(i)] = entry;
    }

    nameCaption_ = new QLabel(this);
    nameCaption_->setObjectName(QStringLiteral("Label5"));
    nameCaption_->setGeometry(440, 150, 460, 30);
    styleFieldCaption(*nameCaption_);

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setGeometry(440, 184, 460, 42);
    styleEntryBox(*name_, 16);
    limitToTypedName(*name_);
    captionNames(*nameCaption_, *name_);
    // Enter in the name box creates the project, as its menu entry does; the box has the focus first.
    connect(name_, &QLineEdit::returnPressed, this, [this] { menuClicked(createEntry); });
    name_->setFocus();

    helpPanel_ = new QFrame(this);
    helpPanel_->setObjectName(QStringLiteral("Frame1"));
    helpPanel_->setGeometry(440, 262, 460, 150);
    styleHelpPanel(*helpPanel_);
    helpText_ = new QLabel(helpPanel_);
    helpText_->setObjectName(QStringLiteral("Label10"));
    styleHelpText(*helpText_);
    auto* helpLayout = new QVBoxLayout(helpPanel_);
    helpLayout->setContentsMargins(18, 14, 18, 14);
    helpLayout->addWidget(helpText_);

    helpMarker_ = new HelpMarker(QStringLiteral("Image13"), QStringLiteral("Label6"), QStringLiteral("Shape4"), this);
    helpMarker_->move(916, 262);
    connect(helpMarker_, &HelpMarker::clicked, this, &Form2::toggleHelp);

    level_ = new QLabel(this);
    level_->setObjectName(QStringLiteral("Label4"));
    level_->setGeometry(940, 22, 56, 44);
    styleLevelBadge(*level_);
}

void Form2::load() {
    QCursor::setPos(QCursor::pos() + QPoint(200, 0));
    fullScreen_.setDesignSize(
        *this, QSize(twipsToPixels(windowDesignWidthTwips), twipsToPixels(windowDesignHeightTwips)));

    // The entries stay disabled until the delayed enableMenu call at the end of load.
    for (PictureButton* entry : menu_) {
        entry->setEnabled(false);
    }
    const ProgramState& state = services_.state;
    level_->setText(QString::number(state.interface.LIVELLO_PROGRAMMAZIONE));

    const InterfaceTexts& texts = services_.texts;
    nameCaption_->setText(texts.text(nameCaptionText));
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        captions_[i]->setText(texts.text(captionTexts[i]));
    }
    const bool helpOn = state.interface.AIUTO_ATTIVO != 0;
    helpMarker_->showHelpOn(helpOn);
    helpPanel_->setVisible(helpOn);
    helpText_->setText(texts.text(restingHelpText));

    restoreProjectTemplate(services_.folder);
    // -1 matches no entry, so all three plain pictures show.
    showEntryPictures(-1);

    // The window is given as the call's context.
    services_.clock.callAfter(menuDelayMs, this, [this] { enableMenu(); });
}

void Form2::enableMenu() {
    for (PictureButton* entry : menu_) {
        entry->setEnabled(true);
    }
}

void Form2::menuClicked(int entry) {
    switch (entry) {
    case createEntry:
        // When creation fails the window stays open with the typed name, so it can be corrected.
        if (CREA_PROGETTO(services_, name_->text())) {
            unload();
        }
        break;
    case backEntry:
        // The start window is shown before this one unloads.
        services_.navigator.showStartWindow();
        unload();
        break;
    default:
        // The notes entry has nothing behind it.
        break;
    }
}

void Form2::showEntryPictures(int highlighted) {
    for (int k = 0; k < 3; ++k) {
        // For example, highlighted = 1 shows pictures 0, 4 and 2, the highlighted picture only in
        // row 1.
        pictures_[static_cast<std::size_t>(k)]->setVisible(k != highlighted);
        pictures_[static_cast<std::size_t>(k + 3)]->setVisible(k == highlighted);
    }
}

void Form2::pointerOverEntry(int entry) {
    showEntryPictures(entry);
    if (services_.state.interface.AIUTO_ATTIVO != 0) {
        // The panel is shown even when the entry has no text of its own, keeping the previous
        // text.
        if (const int text = entryHelpTexts.at(static_cast<std::size_t>(entry)); text != 0) {
            helpText_->setText(services_.texts.text(text));
        }
        helpPanel_->show();
    }
}

void Form2::pointerOverBackground() {
    showEntryPictures(-1);
    // The resting text is put back even while help is off and its panel is hidden.
    helpText_->setText(services_.texts.text(restingHelpText));
}

void Form2::toggleHelp() {
    // The help flag flips in the shared interface state, and the marker and panel follow its new
    // value.
    const bool helpOn = switchHelp(services_.state.interface);
    helpMarker_->showHelpOn(helpOn);
    helpPanel_->setVisible(helpOn);
}

void Form2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Full screen is applied before painting, so the pictures are drawn at their scaled size.
    fullScreen_.activated(*this, services_.state.display);
    paintEntryPictures();
}

void Form2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    coverWithScreenBackground(*background_, *this);
    // Full screen fits the window again when the window manager frames it late: its places shrink.
    paintEntryPictures();
}

// The pictures are painted at the size of their place, which full-screen mode sets.
void Form2::paintEntryPictures() {
    for (int k = 0; k < 6; ++k) {
        QLabel* picture = pictures_[static_cast<std::size_t>(k)];
        // Each picture is drawn for row k % 3, highlighted from k = 3 on, at the smaller side of
        // its place.
        picture->setPixmap(newProjectMenuPicture(k % 3, k >= 3, std::min(picture->width(), picture->height())));
    }
}

void Form2::keyPressEvent(QKeyEvent* event) {
    // Only a plain Escape goes back. Escape with modifiers, like every other key, goes to the base
    // window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        menuClicked(backEntry);
        return;
    }
    ProgramClosedWindow::keyPressEvent(event);
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    // The background has mouse tracking on, so plain moves arrive here. The event is still passed
    // on to the base filter afterwards.
    if (watched == background_ && event->type() == QEvent::MouseMove) {
        pointerOverBackground();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quendel
