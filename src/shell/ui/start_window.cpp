/*
 * Builds the start window's controls at fixed design-pixel places and keeps them in step with
 * StartWindowModel. The constructor builds the controls, then connects the model's changed signal
 * to refresh and its unloadRequested signal to unload. It then loads the model and refreshes once.
 * Clicks and pointer moves on transparent PictureButton areas go straight to model slots. The
 * model decides the captions, highlight, level, help and status, and refresh copies them into the
 * labels and pictures. Full screen switches through the model and the FullScreenOnce member, which
 * is also reapplied on each show.
 */
#include "shell/ui/start_window.h"

#include "common/state/program_state.h"
#include "common/ui/shape_control.h"
#include "common/ui/tab_order.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/twips.h"
#include "shell/start_rules.h"
#include "common/ui/help_marker.h"
#include "common/ui/picture_button.h"
#include "shell/ui/bus_test_panel.h"
#include "shell/ui/start_window_artwork.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace quendel {

namespace {

// Status text colours that refresh picks from the model's StatusColour.
const QColor onLineColour(0x00, 0xff, 0x00);
const QColor disconnectedColour(0xff, 0xff, 0x00);
const QColor plainStatusColour(0xd8, 0xe2, 0xee);

// Default style of makeLabel. Labels given their own setStyleSheet afterwards replace it whole.
const QString captionStyle = QStringLiteral("color: #f2f7ff; background: transparent;");

// Layout of the window, in pixels at 100 %.
constexpr int menuLeft = 60;
constexpr int menuTop = 124;
// Entry n's row starts at 124 + 94 n, so the fourth entry sits at 406.
constexpr int menuStep = 94;
constexpr int menuPictureSize = 80;
constexpr int rightColumnLeft = 584;
constexpr int rightColumnWidth = 392;
constexpr int levelTop = 162;
constexpr int levelHeight = 126;
// Top of the band of languages, full screen, help marker, status and version.
constexpr int bottomBandTop = 536;

// A picture stretched over the whole control, so that scaling the control scales the picture.
PictureButton* makePicture(QWidget* parent, const QString& name, QRect place, const QPixmap& picture) {
    auto* control = new PictureButton(parent);
    control->setObjectName(name);
    control->setGeometry(place);
    control->setScaledContents(true);
    control->setPixmap(picture);
    return control;
}

// A borderless area that takes clicks and the pointer for what lies under it.
PictureButton* makeArea(QWidget* parent, const QString& name, QRect place) {
    auto* area = new PictureButton(parent);
    area->setObjectName(name);
    area->setGeometry(place);
    area->setStyleSheet(QStringLiteral("background: transparent;"));
    return area;
}

// Creates a label with the given point size and weight in caption style. name is a Latin-1 C
// string, used as the object name.
QLabel* makeLabel(QWidget* parent, const char* name, QRect place, double pointSize, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(captionStyle);
    return label;
}

// Replaces the label's whole style sheet. QColor::name() gives the #rrggbb form.
void setTextColour(QLabel& label, const QColor& colour, const QString& background) {
    label.setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(colour.name(), background));
}

} // namespace

// The model is built from the same services as the window. Controls are built before the connects
// and the load, so the first changed signal and refresh find every control. WA_DeleteOnClose
// deletes the window once it is closed.
Form1::Form1(StartWindowServices services, QWidget* parent)
    : ProgramClosedWindow(parent), services_(services), model_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quendel"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connect(&model_, &StartWindowModel::changed, this, &Form1::refresh);
    connect(&model_, &StartWindowModel::unloadRequested, this, &Form1::unload);
    model_.load();
    refresh();
}

// The design size comes from twips. fullScreen_ receives it so it can scale the window later. The
// background picture is created first, so later sibling controls stack above it.
void Form1::buildControls() {
    const QSize designSize(twipsToPixels(windowDesignWidthTwips), twipsToPixels(windowDesignHeightTwips));
    fullScreen_.setDesignSize(*this, designSize);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x06, 0x10, 0x1f));
    setPalette(dark);
    setAutoFillBackground(true);

    Image6 = makePicture(this, QStringLiteral("Image6"), QRect(QPoint(0, 0), designSize),
                         startBackground(designSize));
    Image6->setCursor(Qt::ArrowCursor);
    // Moving over the background tells the model that the pointer is over no entry.
    connect(Image6, &PictureButton::pointerMoved, &model_, &StartWindowModel::pointerOverBackground);

    Label8 = makeLabel(this, "Label8", QRect(64, 68, 560, 24), 10, false);
    Label8->setStyleSheet(QStringLiteral("color: #9fc3ea; background: transparent;"));

    // The menu: a picture and a caption per entry, under a borderless area that takes the pointer.
    const std::array<QLabel**, 4> captions{&Label1, &Label2, &Label9, &Label3};
    const std::array<const char*, 4> captionNames{"Label1", "Label2", "Label9", "Label3"};
    // Entries 0 to 2 get a plain picture at Image2[entry] and a lit one at Image2[entry + 3]. The
    // fourth entry has only Image2[6]. Example: entry 1 sits at top 218 and uses Image2[1] and
    // Image2[4].
    for (int entry = 0; entry < 4; ++entry) {
        const int top = menuTop + entry * menuStep;
        const QRect picturePlace(menuLeft, top, menuPictureSize, menuPictureSize);
        if (entry < 3) {
            for (int highlighted = 0; highlighted < 2; ++highlighted) {
                const int index = entry + 3 * highlighted;
                auto* picture = makePicture(this, controlArrayName("Image2", index), picturePlace,
                                            startMenuPicture(entry, highlighted != 0, menuPictureSize));
                // Pictures let mouse events through, so the area laid over them gets them.
                picture->setAttribute(Qt::WA_TransparentForMouseEvents);
                Image2[static_cast<std::size_t>(index)] = picture;
            }
        } else {
            auto* picture = makePicture(this, controlArrayName("Image2", 6), picturePlace,
                                        startMenuPicture(entry, false, menuPictureSize));
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            Image2[6] = picture;
        }
        *captions[static_cast<std::size_t>(entry)] =
            makeLabel(this, captionNames[static_cast<std::size_t>(entry)],
                      QRect(menuLeft + 96, top + 20, 400, 40), 15, true);

        // The area reaches 6 pixels left and 4 above the picture and is 510 wide. It therefore
        // covers the picture and the caption, which ends at 60 + 96 + 400 = 556.
        auto* area = makeArea(this, controlArrayName("Image4", entry),
                              QRect(menuLeft - 6, top - 4, 510, menuPictureSize + 8));
        // entry is captured by value, so each area reports its own index.
        connect(area, &PictureButton::clicked, &model_, [this, entry] { model_.menuClicked(entry); });
        connect(area, &PictureButton::pointerMoved, &model_,
                [this, entry] { model_.pointerOverMenu(entry); });
        connect(area, &PictureButton::pointerLeft, &model_, &StartWindowModel::pointerOverBackground);
        Image4[static_cast<std::size_t>(entry)] = area;
    }

    // The programming level: its caption and number, the picture of the chosen level and three
    // areas over it, one per level.
    Label7 = makeLabel(this, "Label7", QRect(rightColumnLeft, levelTop - 42, 260, 34), 15, true);
    Label4 = makeLabel(this, "Label4", QRect(rightColumnLeft + rightColumnWidth - 60, levelTop - 46, 60, 40),
                       22, true);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4->setStyleSheet(QStringLiteral("color: #ffd070; background: transparent;"));
    const QRect levelPlace(rightColumnLeft, levelTop, rightColumnWidth, levelHeight);
    // Image1[0] is the shown picture and starts empty. Image1[1..3] stay hidden and only hold each
    // level's picture, which refresh copies into Image1[0].
    for (int level = 0; level <= 3; ++level) {
        auto* picture = makePicture(this, controlArrayName("Image1", level), levelPlace,
                                    level > 0 ? levelPicture(level, levelPlace.size()) : QPixmap());
        picture->setVisible(level == 0);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        Image1[static_cast<std::size_t>(level)] = picture;
    }
    // Integer division: 392 / 3 = 130, so the three click areas cover 390 of the 392 pixels.
    const int areaWidth = rightColumnWidth / 3;
    for (int index = 0; index < 3; ++index) {
        auto* area = makeArea(this, controlArrayName("Label6", index),
                              QRect(rightColumnLeft + index * areaWidth, levelTop, areaWidth, levelHeight));
        connect(area, &PictureButton::clicked, &model_, [this, index] { model_.levelClicked(index); });
        connect(area, &PictureButton::pointerMoved, &model_,
                [this, index] { model_.pointerOverLevel(index); });
        connect(area, &PictureButton::pointerLeft, &model_, &StartWindowModel::pointerOverBackground);
        Label6[static_cast<std::size_t>(index)] = area;
    }

    // The help panel.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Under the level picture: top = 162 + 126 + 22 = 310, bottom at 494.
    Frame1->setGeometry(rightColumnLeft, levelTop + levelHeight + 22, rightColumnWidth, 184);
    Frame1->setStyleSheet(
        QStringLiteral("QFrame#Frame1 { background: rgba(8, 20, 40, 190); "
                       "border: 1px solid rgba(159, 208, 255, 120); border-radius: 8px; }"));
    Label10 = makeLabel(Frame1, "Label10", QRect(14, 10, rightColumnWidth - 28, 164), 11, false);
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label10->setStyleSheet(QStringLiteral("color: #e8f1ff; background: transparent;"));

    // The bottom band: languages, full screen, help marker, status and version.
    for (int language = 0; language < 4; ++language) {
        // Flags are 54 wide at 66-pixel steps: x = 60, 126, 192, 258.
        const QRect place(menuLeft + language * 66, bottomBandTop + 2, 54, 36);
        auto* flag = makePicture(this, controlArrayName("Image3", language), place,
                                 flagPicture(language, place.size()));
        connect(flag, &PictureButton::clicked, &model_,
                [this, language] { model_.languageClicked(language); });
        Image3[static_cast<std::size_t>(language)] = flag;
    }

    // Starts 24 pixels after the fourth flag's step: x = 60 + 264 + 24 = 348.
    const QRect fullScreenPlace(menuLeft + 4 * 66 + 24, bottomBandTop, 176, 40);
    Image8 = makePicture(this, QStringLiteral("Image8"), fullScreenPlace,
                         fullScreenPicture(fullScreenPlace.size()));
    Image8->setCursor(Qt::ArrowCursor);
    // The clickable area lies over the painted button. Its left margin of 52 starts the text after
    // the glyph painted at the button's left.
    Label11 = makeArea(this, QStringLiteral("Label11"), fullScreenPlace);
    Label11->setText(QStringLiteral("Full Screen"));
    Label11->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label11->setIndent(0);
    Label11->setContentsMargins(52, 0, 8, 0);
    QFont fullScreenFont = Label11->font();
    fullScreenFont.setPointSizeF(11);
    fullScreenFont.setBold(true);
    Label11->setFont(fullScreenFont);
    Label11->setStyleSheet(captionStyle);
    connect(Label11, &PictureButton::clicked, this, &Form1::switchFullScreen);

    // QRect::right() is left + width - 1, so the marker starts at 347 + 176 - 1 + 26 = 548.
    const QRect markerPlace(fullScreenPlace.right() + 26, bottomBandTop + 1, 38, 38);
    Shape1 = new ShapeControl(ShapeControl::Kind::Circle, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(markerPlace);
    // The "i" is a clickable area laid over the circle, whose fill refresh recolours.
    Label5 = makeArea(this, QStringLiteral("Label5"), markerPlace);
    Label5->setText(QStringLiteral("i"));
    QFont markerFont(QStringLiteral("DejaVu Serif"));
    markerFont.setPointSizeF(16);
    markerFont.setBold(true);
    Label5->setFont(markerFont);
    Label5->setStyleSheet(QStringLiteral("color: #10253f; background: transparent;"));
    connect(Label5, &PictureButton::clicked, &model_, &StartWindowModel::helpMarkerClicked);

    // The status label, recoloured by refresh for each StatusColour.
    label22 =
        makeLabel(this, "label22", QRect(markerPlace.right() + 26, bottomBandTop + 5, 240, 30), 11, true);
    label22->setAlignment(Qt::AlignCenter);

    Label12 =
        makeLabel(this, "Label12", QRect(designSize.width() - 150, bottomBandTop + 10, 110, 22), 9, false);
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label12->setStyleSheet(QStringLiteral("color: #8aa4c4; background: transparent;"));
    Label12->setText(versionCaption());

    // The service tests, in the right column under the help panel.
    busTestPanel_ = new BusTestPanel(services_.busTests, services_.texts, services_.dialogs, this);
    busTestPanel_->setGeometry(rightColumnLeft, bottomBandTop - 36, rightColumnWidth, 28);
    // Tab reaches them in reading order: after the levels above them, before the bottom band.
    QList<QWidget*> order{Label6.back()};
    for (const char* name : {"Text1", "registerTest", "textRecordTest1", "textRecordTest2"}) {
        order.append(busTestPanel_->findChild<QWidget*>(QString::fromLatin1(name)));
    }
    order.append(Image3.front());
    orderTabStops(order);

    // The areas that take the pointer lie over the pictures and captions they stand for.
    for (PictureButton* area : Image4) {
        area->raise();
    }
    for (PictureButton* area : Label6) {
        area->raise();
    }
}

// Copies every model text into its label, then sets the help panel's visibility, the marker's
// fill, the menu highlight, the level picture and the status colour. A level outside 1 to 3 leaves
// the picture and the caption links as they were, but its number is still shown.
void Form1::refresh() {
    Label1->setText(model_.openCaption());
    Label2->setText(model_.newCaption());
    Label9->setText(model_.connectCaption());
    Label3->setText(model_.exitCaption());
    Label7->setText(model_.levelCaption());
    Label8->setText(model_.subtitle());
    Label10->setText(model_.helpText());
    busTestPanel_->showTexts();
    Frame1->setVisible(model_.helpShown());
    Shape1->setFillColour(model_.helpShown() ? HelpMarker::helpOnColour() : HelpMarker::helpOffColour());

    for (int entry = 0; entry < 3; ++entry) {
        const bool highlighted = model_.highlightedMenu() == entry;
        // Exactly one of each entry's two pictures is visible. The fourth entry has no lit
        // picture.
        Image2[static_cast<std::size_t>(entry)]->setVisible(!highlighted);
        Image2[static_cast<std::size_t>(entry + 3)]->setVisible(highlighted);
    }

    const qint32 level = model_.level();
    if (level >= 1 && level <= 3) {
        // Example: level 2 copies Image1[2] into Image1[0] and links Label7 and Label4 to
        // Label6[1].
        Image1[0]->setPixmap(Image1[static_cast<std::size_t>(level)]->pixmap());
        // The level's caption and number name the level chosen: a click on them gives it the keyboard.
        for (QLabel* caption : {Label7, Label4}) {
            captionNames(*caption, *Label6[static_cast<std::size_t>(level - 1)]);
        }
    }
    Label4->setText(QString::number(level));

    label22->setText(model_.statusText());
    switch (model_.statusColour()) {
    case StartWindowModel::StatusColour::Plain:
        setTextColour(*label22, plainStatusColour, QStringLiteral("black"));
        break;
    case StartWindowModel::StatusColour::Yellow:
        setTextColour(*label22, disconnectedColour, QStringLiteral("black"));
        break;
    case StartWindowModel::StatusColour::Green:
        setTextColour(*label22, onLineColour, QStringLiteral("black"));
        break;
    }
}

// Once on, a press tells the model and leaves full screen. Otherwise the model gets the maximised
// content size times 15; for example, 1920 × 1040 goes as 28800 × 15600. FullScreenOnce then
// applies the display state.
void Form1::switchFullScreen() {
    if (model_.fullScreenOn()) {
        model_.fullScreenLeft();
        fullScreen_.leave(*this);
        return;
    }
    const QSize maximised = maximisedContents(*this).size();
    model_.fullScreenChosen(maximised.width() * 15.0, maximised.height() * 15.0);
    fullScreen_.activated(*this, services_.state.display);
}

// Reapplies full screen on each show, not only the first, using the current display state.
void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fullScreen_.activated(*this, services_.state.display);
}

void Form1::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    model_.pointerOverBackground();
}

} // namespace quendel
