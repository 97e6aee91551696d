#include "links/ui/light_effect_panel.h"

#include "common/key_filters.h"
#include "common/ui/greyed_control.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/number_box.h"
#include "common/ui/open_list_choice.h"
#include "common/ui/picture_button.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/tab_order.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/twips.h"
#include "common/ui/window_style.h"
#include "links/ui/yes_no_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <numeric>

namespace quendel {

namespace {

constexpr int panelWidthTwips = 15000;
constexpr int panelHeightTwips = 7335;

// Tops of the rows of fields, in the order of the nine values of a channel.
constexpr std::array<int, 9> rowTop{1560, 2100, 3360, 4260, 3780, 4680, 2640, 5160, 5520};
constexpr std::array<int, 3> columnLeft{570, 1530, 2490};
constexpr std::array<int, 3> frameLeft{540, 1500, 2460};
// The column of the row captions ("<--- MAX" and below), beside the swatch bands and event ticks.
constexpr int captionLeft = 3240;
// The first TEMPO caption stands a little to the left, to end before the colour code box beside it.
constexpr int tempoCaptionLeft = 3180;
constexpr std::array<int, 3> swatchTop{1500, 2040, 2580};
// The row of fields each swatch band lies behind.
constexpr std::array<int, 3> swatchRows{effect::Max, effect::Min, effect::Start};

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), std::max(1, twipsToPixels(width)),
            std::max(1, twipsToPixels(height))};
}

QColor colourOf(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QString background(Rgb c) {
    return QStringLiteral("background: %1;").arg(colourOf(c).name());
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setStyleSheet(QStringLiteral("color: #e8eef7; background: transparent; font-weight: bold;"));
    return label;
}

const std::array<const char*, 9> rowCaptions{"<---  MAX", "<--- MIN",  "<--- TEMPO ", "<--- TEMPO ",
                                              "<--- STEP", "<--- STEP", "<--- START",  "<--- CICLO CONTINUO",
                                              "<--- SPEGNIMENTO RAPIDO"};

} // namespace

// The colour box: shows one colour and reports the pointer in pixels.
class LightEffectPanel::ColourBox final : public QWidget {
public:
    // It acts (a click sets the chosen row's colour), so a click gives it the keyboard as it does a
    // button; the panel takes what is typed on it.
    explicit ColourBox(QWidget* parent) : QWidget(parent) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

    std::function<void(QPointF)> moved;
    std::function<void()> clicked;
    QColor colour{79, 79, 79};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), colour);
        painter.setPen(QColor(20, 20, 20));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (moved) {
            moved(event->position());
        }
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (clicked && rect().contains(event->position().toPoint())) {
            clicked();
        }
        event->accept();
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

LightEffectPanel::LightEffectPanel(LightEffectSession& session, Language language,
                                   QWidget* parent)
    : QFrame(parent), session_(session), language_(language) {
    setObjectName(QStringLiteral("Frame8"));
    setGeometry(twipsRect(0, 0, panelWidthTwips, panelHeightTwips));
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QFrame#Frame8 { background: #000000; border: 1px solid #4f9fe0; border-radius: 8px; }"
                                 " QCheckBox { color: #e8eef7; font-weight: bold; }"));
    buildFields(language);
    buildColourPicker(language);
    buildSliders();

    frame2_ = new QFrame(this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setGeometry(twipsRect(7200, 240, 7200, 1000));
    frame2_->setStyleSheet(QStringLiteral("QFrame#Frame2 { background: rgb(64, 64, 64); border-radius: 6px; }"));
    combo1_ = new QComboBox(frame2_);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setGeometry(twipsRect(120, 90, 3600, 360));
    combo1_->setPlaceholderText(QStringLiteral("              Seleziona"));
    connect(combo1_, &QComboBox::activated, this, &LightEffectPanel::choosePreset);
    // A preset replaces every value: it is taken only as chosen from the open list.
    choosesOnlyFromOpenList(*combo1_, language);
    check3_ = new QCheckBox(QStringLiteral("USA  I  VALORI  DELL 'ULTIMA   ACCENSIONE"), frame2_);
    check3_->setObjectName(QStringLiteral("Check3"));
    check3_->setGeometry(twipsRect(120, 540, 6900, 360));

    for (int k = 0; k < 3; ++k) {
        auto* box = new QCheckBox(this);
        box->setObjectName(controlArrayName("Check1", k));
        box->setGeometry(twipsRect(columnLeft[static_cast<std::size_t>(k)], 5940, 700, 300));
        connect(box, &QCheckBox::toggled, box, [box](bool ticked) { box->setText(ticked ? QStringLiteral("ON") : QString()); });
        check1_[static_cast<std::size_t>(k)] = box;
    }
    label7_[9] = newLabel(this, controlArrayName("Label7", 9), QStringLiteral("<--- CREA EVENTO"),
                          twipsRect(captionLeft, 6000, 2600, 300));
    // The words name the row of tick boxes: a click on them gives the first one the keyboard, so that
    // a Space typed next ticks it rather than switching the flag field the keyboard was in.
    captionNames(*label7_[9], *check1_[0]);

    forcingNote_ = newLabel(this, QStringLiteral("forcingNote"), QString(), twipsRect(7200, 1400, 7200, 700));
    forcingNote_->setWordWrap(true);
    forcingNote_->setStyleSheet(QStringLiteral("color: #ffb32e; background: transparent;"));

    auto* ok = new PictureButton(this);
    ok->setObjectName(controlArrayName("Label29", 1));
    ok->setText(QStringLiteral("OK"));
    ok->setAlignment(Qt::AlignCenter);
    ok->setGeometry(twipsRect(13200, 6600, 1500, 450));
    styleTextButton(*ok);
    setFontSize(*ok, 12, true);
    connect(ok, &PictureButton::clicked, this, &LightEffectPanel::confirmed);
    setKeyboardOrder(ok);
}

LightEffectPanel::~LightEffectPanel() = default;

// Tab goes through the panel in reading order: the presets at the top, then the rows of fields from
// the top down, each from its swatch across the three channels, with the colour box, the level slider
// and the colour code where they stand beside the rows; the event ticks below, OK last (the speed sliders
// are dragged only).
void LightEffectPanel::setKeyboardOrder(QWidget* ok) {
    QList<QWidget*> order{combo1_, check3_};
    std::array<int, 9> rowsDown{};
    std::iota(rowsDown.begin(), rowsDown.end(), 0);
    std::ranges::sort(rowsDown, {}, [](int row) { return rowTop.at(static_cast<std::size_t>(row)); });
    for (const int row : rowsDown) {
        if (const auto swatch = std::ranges::find(swatchRows, row); swatch != swatchRows.end()) {
            order.append(swatches_.at(static_cast<std::size_t>(swatch - swatchRows.begin())));
        }
        for (int channel = 0; channel < 3; ++channel) {
            order.append(text9_.at(static_cast<std::size_t>(effect::index(channel, effect::fieldOf(row)))));
        }
        if (row == effect::Start) {
            order.append({picture1_, slider1_}); // beside the rows of the swatches
        } else if (row == effect::TempoFirst) {
            order.append(text10_); // beside the first time row, under the colour box
        }
    }
    order.append({check1_.begin(), check1_.end()});
    order.append(ok);
    orderTabStops(order);
}

void LightEffectPanel::buildFields(Language language) {
    for (int k = 0; k < 3; ++k) {
        auto* band = new PictureButton(this);
        band->setObjectName(QStringLiteral("Picture%1").arg(k + 2));
        band->setGeometry(twipsRect(420, swatchTop[static_cast<std::size_t>(k)], 2755, 420));
        connect(band, &PictureButton::clicked, this, [this, k] { pressSwatch(k + 1); });
        band->installEventFilter(this);
        swatches_[static_cast<std::size_t>(k)] = band;
    }
    for (int s = 0; s < 6; ++s) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Shape%1").arg(20 + s));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->setStyleSheet(QStringLiteral("border: 2px solid #ffb32e; background: transparent;"));
        frame->setGeometry(twipsRect(frameLeft[static_cast<std::size_t>(s % 3)], s < 3 ? 3300 : 4200, 615,
                                     s < 3 ? 1695 : 795));
        frame->hide();
        frames_[static_cast<std::size_t>(s)] = frame;
    }
    const QString font = QStringLiteral("font-weight: bold;");
    for (int i = 0; i < effect::valueCount; ++i) {
        auto* field = new QLineEdit(this);
        field->setObjectName(controlArrayName("Text9", i));
        field->setAlignment(Qt::AlignCenter);
        field->setGeometry(twipsRect(columnLeft[static_cast<std::size_t>(i / 9)],
                                     rowTop[static_cast<std::size_t>(i % 9)], 555, 330));
        field->setStyleSheet(font);
        if (const std::optional<NumberField> number = effectNumberField(i)) {
            installNumberBox(*field, *number, language);
        } else {
            // A flag is switched, by a click or from the keyboard, and never typed into.
            installYesNoKeys(
                *field,
                [this, i] {
                    session_.clickField(i);
                    refresh();
                },
                [this, i](bool yes) {
                    session_.setFlagField(i, yes);
                    refresh();
                },
                language);
        }
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            session_.setFieldText(i, text);
            // The field being typed in keeps what was typed (it may be empty for a while); it shows
            // its settled value once it is left.
            const QScopedValueRollback typing(typingField_, i);
            refresh();
        });
        connect(field, &QLineEdit::editingFinished, this, [this] { refresh(); });
        text9_[static_cast<std::size_t>(i)] = field;
    }
    for (int j = 0; j < 9; ++j) {
        QLabel* caption = newLabel(this, controlArrayName("Label7", j),
                                   QString::fromLatin1(rowCaptions[static_cast<std::size_t>(j)]),
                                   twipsRect(j == effect::TempoFirst ? tempoCaptionLeft : captionLeft,
                                             rowTop[static_cast<std::size_t>(j)], 3000, 330));
        // A font of its own rather than a style sheet's, so that full-screen scaling enlarges it.
        QFont small = caption->font();
        small.setPointSize(8);
        small.setBold(false);
        caption->setFont(small);
        // The connector bar of a selected swatch row passes behind its caption: the caption, as wide
        // as its text, keeps the panel's black behind the text.
        caption->setStyleSheet(QStringLiteral("color: #e8eef7; background: #000000;"));
        caption->resize(caption->sizeHint().width(), caption->height());
        if (const auto row = std::ranges::find(swatchRows, j); row != swatchRows.end()) {
            // The caption of a swatch row chooses the row as a click on its band does, and gives the
            // band the keyboard, so that what is typed next goes into the row.
            caption->setCursor(Qt::PointingHandCursor);
            caption->installEventFilter(this);
            captionNames(*caption, *swatches_.at(static_cast<std::size_t>(row - swatchRows.begin())));
        } else {
            // The caption of a time or flag row names the row's first field (a dimmer's only one):
            // a click on it gives that field the keyboard, whatever had it before. No connector bar
            // passes behind it: it is words on the panel, not a box of its own.
            caption->setStyleSheet(QStringLiteral("color: #e8eef7; background: transparent;"));
            captionNames(*caption, *text9_.at(static_cast<std::size_t>(effect::index(0, effect::Field(j)))));
        }
        label7_[static_cast<std::size_t>(j)] = caption;
    }
    const std::array<const char*, 3> channels{"CANALE ROSSO", "CANALE VERDE", "CANALE BLU"};
    const std::array<QColor, 3> barColours{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int k = 0; k < 3; ++k) {
        const int top = 240 + 300 * k;
        label7_[static_cast<std::size_t>(10 + k)] =
            newLabel(this, controlArrayName("Label7", 10 + k), QString::fromLatin1(channels[static_cast<std::size_t>(k)]),
                     twipsRect(420, top, 2200, 300));
        auto* leader = new QFrame(this);
        leader->setObjectName(QStringLiteral("Line%1").arg(k + 1));
        leader->setGeometry(twipsRect(2640, top + 140, 880, 30));
        leader->setStyleSheet(QStringLiteral("background: #8899aa;"));
        channelLines_[static_cast<std::size_t>(k)] = leader;
        auto* bar = new QFrame(this);
        bar->setObjectName(controlArrayName("Shape7", k));
        bar->setGeometry(twipsRect(3540, top + 60, 1, 180));
        bar->setStyleSheet(QStringLiteral("background: %1;").arg(barColours[static_cast<std::size_t>(k)].name()));
        // The bar shows the chosen colour's channel; it is set from the colour box, the slider or the code.
        showsValueOnly(*bar);
        shape7_[static_cast<std::size_t>(k)] = bar;
    }
}

void LightEffectPanel::buildColourPicker(Language language) {
    shape15_ = new QFrame(this);
    shape15_->setObjectName(QStringLiteral("Shape15"));
    shape15_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape15_->hide();

    picture1_ = new ColourBox(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(twipsRect(4200, 1380, 1800, 1800));
    picture1_->moved = [this](QPointF at) {
        // The colours lie over the box as designed: a box stretched for full screen spreads them over
        // its larger size, so the pointer is taken back to the design size first.
        session_.colourBoxMoved(qRound(at.x() * 15 * 100 / scaleX_), qRound(at.y() * 15 * 100 / scaleY_));
        refresh();
    };
    picture1_->clicked = [this] {
        // What is typed on the box next is a code for the row its colour went into, started afresh.
        bandTyping_ = {};
        session_.colourBoxClicked();
        refresh();
    };
    picture1_->installEventFilter(this);

    const std::array<QPoint, 3> markers{QPoint(3960, 1140), QPoint(5990, 1140), QPoint(4974, 3190)};
    const std::array<QColor, 3> markerColours{QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255)};
    for (int k = 0; k < 3; ++k) {
        auto* marker = new QFrame(this);
        marker->setObjectName(controlArrayName("Shape8", k));
        marker->setGeometry(twipsRect(markers[static_cast<std::size_t>(k)].x(), markers[static_cast<std::size_t>(k)].y(), 252, 252));
        marker->setStyleSheet(QStringLiteral("background: %1; border: 1px solid white;")
                                  .arg(markerColours[static_cast<std::size_t>(k)].name()));
        marker->hide();
        shape8_[static_cast<std::size_t>(k)] = marker;
    }

    slider1_ = new QSlider(Qt::Vertical, this);
    slider1_->setObjectName(QStringLiteral("Slider1"));
    slider1_->setRange(-100, 0);
    slider1_->setSingleStep(1);
    slider1_->setPageStep(1);
    slider1_->setInvertedAppearance(true);
    slider1_->setGeometry(twipsRect(6240, 1380, 360, 1800));
    slider1_->hide();
    connect(slider1_, &QSlider::valueChanged, this, [this](int value) {
        if (refreshing_) {
            return;
        }
        session_.levelSliderScrolled(value);
        refresh();
        if (slider1_->isSliderDown()) {
            QToolTip::showText(QCursor::pos(), session_.levelSliderTip(), slider1_);
        }
    });

    text10_ = new QLineEdit(QStringLiteral("F4B22C"), this);
    text10_->setObjectName(QStringLiteral("Text10"));
    text10_->setAlignment(Qt::AlignCenter);
    text10_->setGeometry(twipsRect(4200, 3480, 1800, 360));
    // A value box of six hexadecimal digits: the code shows selected whenever the keyboard comes to it,
    // letters typed in lower case are taken as capitals, and a key it cannot take is told.
    installNumberBox(*text10_, colourCodeField, language);
    text10_->installEventFilter(this);
    connect(text10_, &QLineEdit::textEdited, this, [this](const QString& text) {
        session_.colourCodeTyped(text);
        refresh();
    });
}

void LightEffectPanel::buildSliders() {
    for (int s = 0; s < 2; ++s) {
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(controlArrayName("Slider2", s));
        slider->setRange(1, 510);
        slider->setSingleStep(1);
        slider->setPageStep(0);
        slider->setGeometry(twipsRect(s == 0 ? 480 : 7320, 6000, 6855, 400));
        // Dragged only: by keyboard the TEMPO and STEP fields they set are typed, and the keyboard
        // stays in the field that showed them.
        slider->setFocusPolicy(Qt::NoFocus);
        slider->hide();
        connect(slider, &QSlider::sliderPressed, this, [this] { session_.speedSliderPressed(); });
        connect(slider, &QSlider::sliderReleased, this, [this] { session_.speedSliderReleased(); });
        connect(slider, &QSlider::sliderMoved, this, [this, s, slider](int value) {
            session_.speedSliderMoved(s, value);
            refresh();
            QToolTip::showText(QCursor::pos(), QString::number(value), slider);
        });
        slider2_[static_cast<std::size_t>(s)] = slider;
        auto* caption = newLabel(this, controlArrayName("Label9", s), QString(),
                                 twipsRect(s == 0 ? 480 : 7440, 6480, 5000, 330));
        caption->hide();
        label9_[static_cast<std::size_t>(s)] = caption;
    }
    for (int n = 0; n < 8; ++n) {
        lines_[static_cast<std::size_t>(n)] = newLine(QStringLiteral("Line%1").arg(5 + n).toLatin1().constData());
    }
}

QFrame* LightEffectPanel::newLine(const char* name) {
    auto* line = new QFrame(this);
    line->setObjectName(QString::fromLatin1(name));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setStyleSheet(QStringLiteral("background: #ffb32e;"));
    line->hide();
    return line;
}

void LightEffectPanel::placeLine(QFrame* line, const QLine& twips) {
    const QRect from = scaled(std::min(twips.x1(), twips.x2()), std::min(twips.y1(), twips.y2()), 0, 0);
    const QRect to = scaled(std::max(twips.x1(), twips.x2()), std::max(twips.y1(), twips.y2()), 0, 0);
    line->setGeometry(from.x(), from.y(), std::max(2, to.x() - from.x()), std::max(2, to.y() - from.y()));
}

QRect LightEffectPanel::scaled(int left, int top, int width, int height) const {
    return twipsRect(left * scaleX_ / 100, top * scaleY_ / 100, width * scaleX_ / 100, height * scaleY_ / 100);
}

void LightEffectPanel::setScale(int scaleX, int scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    refresh();
}

void LightEffectPanel::preparePage(EffectPage page) {
    page_ = page;
    const bool rgb = page == EffectPage::Rgb;
    for (int k = 0; k < 3; ++k) {
        label7_[static_cast<std::size_t>(10 + k)]->setVisible(rgb);
        channelLines_[static_cast<std::size_t>(k)]->setVisible(rgb);
        shape7_[static_cast<std::size_t>(k)]->setVisible(rgb);
    }
    for (int i = 9; i < effect::valueCount; ++i) {
        text9_[static_cast<std::size_t>(i)]->setVisible(rgb);
    }
    picture1_->setVisible(rgb);
    text10_->setVisible(rgb);
    if (page == EffectPage::Dimmer) {
        for (QFrame* marker : shape8_) {
            marker->hide();
        }
    }
    combo1_->clear();
    if (rgb) {
        combo1_->addItems(effectPresetNames());
    }
    combo1_->setCurrentIndex(-1);
    // The presets are colour effects: a dimmer has none, and its list is greyed rather than opening
    // to nothing.
    setGreyed(*combo1_, !rgb);
    refresh();
}

void LightEffectPanel::refresh() {
    refreshing_ = true;
    const bool rgb = page_ == EffectPage::Rgb;
    const QStringList& fields = session_.fields();
    for (int i = 0; i < effect::valueCount; ++i) {
        QLineEdit* field = text9_[static_cast<std::size_t>(i)];
        if (i != typingField_ && field->text() != fields.at(i)) {
            const QSignalBlocker block(field);
            const int cursor = field->cursorPosition();
            field->setText(fields.at(i));
            field->setCursorPosition(std::min<int>(cursor, static_cast<int>(fields.at(i).size())));
        }
        const QString back = i == session_.clickedField() ? QStringLiteral("#ffffff") : QStringLiteral("#c0c0c0");
        const QString fore = session_.converted(i) ? QStringLiteral("#ff0000") : QStringLiteral("#000000");
        field->setStyleSheet(
            QStringLiteral(
                "font-size: 9pt; padding: 0px; border: 1px solid #505050; background: %1; color: %2;")
                .arg(back, fore));
    }
    const std::array<Rgb, 3> swatches = session_.swatches();
    for (int k = 0; k < 3; ++k) {
        swatches_[static_cast<std::size_t>(k)]->setStyleSheet(background(swatches[static_cast<std::size_t>(k)]) +
                                                              QStringLiteral("border: 1px solid #303030;"));
    }
    picture1_->colour = colourOf(session_.colourBox());
    picture1_->update();

    const SelectionHighlight& highlight = session_.highlight();
    shape15_->setGeometry(scaled(3120, session_.swatchBarTop(), rgb ? 1092 : 3600, 132));
    shape15_->setStyleSheet(background(session_.swatchBarColour()));
    shape15_->setVisible(session_.swatchBarShown());
    shape15_->stackUnder(label7_[0]);
    for (QFrame* marker : shape8_) {
        marker->setVisible(rgb && session_.markersShown());
    }
    slider1_->setVisible(session_.levelSliderShown());
    if (!slider1_->isSliderDown()) {
        slider1_->setValue(session_.levelSliderValue());
    }
    slider1_->setToolTip(session_.levelSliderTip());
    if (text10_->text() != session_.colourCodeText()) {
        text10_->setText(session_.colourCodeText());
    }
    text10_->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: bold;")
                               .arg(session_.colourCodeBlack() ? QStringLiteral("#000000") : QStringLiteral("#4f4f4f")));
    const Rgb bars = session_.channelBars();
    const std::array<int, 3> values{bars.r, bars.g, bars.b};
    for (int k = 0; k < 3; ++k) {
        QFrame* bar = shape7_[static_cast<std::size_t>(k)];
        // The bars' width is not scaled, as in the original.
        const QRect place = scaled(3540, 300 + 300 * k, 0, 180);
        bar->setGeometry(place.x(), place.y(),
                         std::max(1, twipsToPixels(static_cast<int>(channelBarWidth(values[static_cast<std::size_t>(k)])))),
                         place.height());
        bar->setVisible(rgb && values[static_cast<std::size_t>(k)] > 0);
    }

    for (int s = 0; s < 6; ++s) {
        frames_[static_cast<std::size_t>(s)]->hide();
    }
    if (highlight.pairFrame >= 0) {
        QFrame* frame = frames_[static_cast<std::size_t>(highlight.pairFrame)];
        frame->setGeometry(scaled(frameLeft[static_cast<std::size_t>(highlight.pairFrame)], 3300, 615,
                                  highlight.pairFrameHeight));
        frame->show();
    }
    if (highlight.secondFrame >= 0) {
        frames_[static_cast<std::size_t>(3 + highlight.secondFrame)]->show();
    }
    // Line5 to Line12 are lines_[0] to lines_[7].
    placeLine(lines_[0], highlight.line5);
    lines_[0]->setVisible(highlight.line5Shown);
    placeLine(lines_[1], highlight.line6);
    placeLine(lines_[2], highlight.line7);
    placeLine(lines_[3], highlight.line8);
    for (int n = 1; n <= 3; ++n) {
        lines_[static_cast<std::size_t>(n)]->setVisible(highlight.speedSliders);
    }
    placeLine(lines_[4], highlight.line9);
    placeLine(lines_[5], highlight.line10);
    placeLine(lines_[6], highlight.line11);
    for (int n = 4; n <= 6; ++n) {
        lines_[static_cast<std::size_t>(n)]->setVisible(highlight.secondPairLines);
    }
    lines_[7]->hide();
    const std::array<int, 2> lefts = session_.speedSliderLefts();
    const std::array<int, 2> speeds = session_.speedSliderValues();
    for (int s = 0; s < 2; ++s) {
        QSlider* slider = slider2_[static_cast<std::size_t>(s)];
        slider->move(scaled(lefts[static_cast<std::size_t>(s)], 0, 0, 0).x(), slider->y());
        if (!slider->isSliderDown()) {
            slider->setValue(speeds[static_cast<std::size_t>(s)]);
        }
        slider->setVisible(highlight.speedSliders);
        label9_[static_cast<std::size_t>(s)]->setText(session_.rampCaptions()[static_cast<std::size_t>(s)]);
        label9_[static_cast<std::size_t>(s)]->setVisible(highlight.speedSliders);
    }
    const bool flags = session_.flagRowsShown();
    for (int k = 0; k < 3; ++k) {
        const bool column = k == 0 || rgb;
        text9_[static_cast<std::size_t>(9 * k + 7)]->setVisible(flags && column);
        text9_[static_cast<std::size_t>(9 * k + 8)]->setVisible(flags && column);
        check1_[static_cast<std::size_t>(k)]->setVisible(flags && column);
    }
    for (int j = 7; j <= 9; ++j) {
        label7_[static_cast<std::size_t>(j)]->setVisible(flags);
    }
    refreshing_ = false;
}

std::array<bool, 3> LightEffectPanel::channelEvents() const {
    return {check1_[0]->isChecked(), check1_[1]->isChecked(), check1_[2]->isChecked()};
}

void LightEffectPanel::setChannelEvents(const std::array<bool, 3>& ticked) {
    for (int k = 0; k < 3; ++k) {
        check1_[static_cast<std::size_t>(k)]->setChecked(ticked[static_cast<std::size_t>(k)]);
    }
}

bool LightEffectPanel::useLastSwitchOn() const {
    return check3_->isChecked();
}

void LightEffectPanel::setUseLastSwitchOn(bool ticked) {
    check3_->setChecked(ticked);
}

void LightEffectPanel::setForcingNote(const QString& note) {
    forcingNote_->setText(note);
    picture1_->setToolTip(note);
}

bool LightEffectPanel::tellUnfinishedCode() {
    if (!session_.colourCodeUnfinished()) {
        return false;
    }
    // The digits show in the code box, where they are finished.
    showRefusalTip(*text10_, colourCodeField.refusal(language_));
    carryOnTypingIn(*text10_);
    return true;
}

void LightEffectPanel::choosePreset(int position) {
    session_.choosePreset(position + 1);
    refresh();
}

bool LightEffectPanel::typeIntoRow(QWidget& control, int row, const QKeyEvent& key) {
    const bool backspace = key.key() == Qt::Key_Backspace &&
                           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (key.key() == Qt::Key_Space || !(backspace || typesACharacter(key))) {
        return false;
    }
    const NumberField field = session_.bandField();
    // The typing carries on from what it left, while the row shows it still.
    QString text = bandTyping_.row == row && bandTyping_.text == session_.bandText(row) ? bandTyping_.text : QString();
    if (backspace) {
        text.chop(1);
    } else {
        const QString typed = key.text();
        const QString taken = filterInsertedText(field.base == 16 ? KeyFilter::Hexadecimal : KeyFilter::Digits, typed);
        if (taken.size() != typed.size()) {
            showRefusalTip(control, field.refusal(language_));
            return true;
        }
        text += taken;
        if (!field.accepts(text)) {
            showRefusalTip(control, field.refusal(language_, text));
            return true;
        }
    }
    bandTyping_ = {row, text};
    session_.typedOnBand(row, text);
    refresh();
    return true;
}

void LightEffectPanel::mouseMoveEvent(QMouseEvent* event) {
    session_.panelPointerMoved();
    refresh();
    QFrame::mouseMoveEvent(event);
}

void LightEffectPanel::mousePressEvent(QMouseEvent* event) {
    // A click beside the rows takes the selection away but leaves the keyboard where it was, and with
    // it what was being typed on a band: the code box or the row's field still shows that piece, and
    // the next keys carry on from it. Only a press of the band (or its caption) starts afresh.
    session_.panelClicked();
    refresh();
    // The click takes the selection away: a pair's speed sliders go, and the flag rows they stood over
    // are back. Where one of those fields now stands under the pointer, the click is a click on it.
    if (event->button() == Qt::LeftButton) {
        if (const auto field = std::ranges::find(text9_, childAt(event->position().toPoint())); field != text9_.end()) {
            (*field)->setFocus(Qt::MouseFocusReason);
            clickField(static_cast<int>(field - text9_.begin()));
        }
    }
    QFrame::mousePressEvent(event);
}

void LightEffectPanel::pressSwatch(int n) {
    // Pressed, by its band or its caption, the row shows its value: what is typed on the band next
    // starts afresh, even where the band kept the keyboard since the last piece typed.
    bandTyping_ = {};
    session_.clickSwatch(n);
    refresh();
}

void LightEffectPanel::clickField(int index) {
    session_.clickField(index);
    refresh();
}

bool LightEffectPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text10_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter takes the code into the colour row and leaves the dialog open, for the next
            // row's colour; a code still incomplete is told, and stays to be finished.
            if (session_.colourCodeEntered()) {
                refresh();
                text10_->selectAll();
            } else {
                showRefusalTip(*text10_, colourCodeField.refusal(language_));
            }
            return true;
        }
    }
    if (watched == text10_ && event->type() == QEvent::FocusIn) {
        // Reached from the keyboard, the colour code takes typing as it does after a click.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            session_.colourCodeReached();
            refresh();
        }
    }
    // A swatch band types into its row, the colour box into the row its colours go into.
    const auto band = std::ranges::find(swatches_, watched);
    if (band != swatches_.end() || watched == picture1_) {
        auto& control = *static_cast<QWidget*>(watched);
        const int row = band != swatches_.end() ? static_cast<int>(band - swatches_.begin()) + 1 : session_.colourRow();
        if (event->type() == QEvent::FocusIn) {
            bandTyping_ = {};
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter with a code still unfinished is told where it is being typed, as in the code box:
            // it neither confirms the dialog nor chooses the row afresh, and the code stays to be finished.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && session_.colourCodeUnfinished()) {
                showRefusalTip(control, colourCodeField.refusal(language_));
                return true;
            }
            if (typeIntoRow(control, row, *key)) {
                return true;
            }
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t k = 0; k < swatchRows.size(); ++k) {
            if (watched == label7_.at(static_cast<std::size_t>(swatchRows.at(k)))) {
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    pressSwatch(static_cast<int>(k) + 1);
                }
                return true;
            }
        }
        if (watched == text10_) {
            session_.colourCodeClicked();
            refresh();
        } else {
            if (const auto field = std::ranges::find(text9_, watched); field != text9_.end()) {
                clickField(static_cast<int>(field - text9_.begin()));
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace quendel
