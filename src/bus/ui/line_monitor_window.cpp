/*
 * Builds and runs the line monitor window Form8, which owns its LineMonitor and shows what it
 * reports. The monitor's messageShown, historyChanged and panelChanged signals fill the value
 * panels, the history lines and the analysis LEDs and bars. The controls feed back into the
 * monitor: speech toggles, the sender and input filters, STOP/START, RESET and ANALISI. All
 * geometry is given in twips. There are three layouts: reduced, history and analysis.
 * Option1_Click switches between them by changing the design height and showing one lower frame.
 * Closing switches the monitor off and clears AIUTO_ATTIVO, and the window then deletes itself and
 * its monitor.
 */
#include "bus/ui/line_monitor_window.h"

#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "common/language.h"
#include "common/ui/number_box.h"
#include "common/ui/picture_button.h"
#include "common/ui/shape_control.h"
#include "common/ui/tab_order.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/twips.h"
#include "common/ui/window_placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace quendel {

namespace {

// Window heights of the three layouts, and the client width, in twips.
constexpr int reducedHeight = 4000;
// Each height adds a lower frame to the reduced layout: 7200 for the history frame, 10200 for the
// analysis frame.
constexpr int historyHeight = 7200;
constexpr int analysisHeight = 10200;
constexpr int clientWidth = 15324;
// The history frame and the analysis frame share this top, and only one of them is shown at a
// time.
constexpr int lowerFrameTop = 3672;

// The filter boxes change colour every 500 ms, so a full green-yellow cycle takes one second.
constexpr int blinkIntervalMs = 500;

const QColor black(0, 0, 0);
const QColor green(0x00, 0xFF, 0x00);
const QColor yellow(0xFF, 0xFF, 0x00);
const QColor resetFill(0xE0, 0xE0, 0xE0);
const QColor resetBorder(0x80, 0x80, 0x80);
const QColor red(0xFF, 0x00, 0x00);
const QColor barFill(0xBF, 0x00, 0x00);

// Shown in the hover panel for a point whose name in NOMI_PUNTI_MONITOR is empty.
const QString noName = QStringLiteral("Nessun Nickname assegnato");

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// A font size given in points, at the design's 96 dots an inch.
QFont arial(double points, bool bold = true) {
    QFont font(QStringLiteral("Arial"));
    // At 96 dots an inch a point is 4/3 of a pixel: 12 points give 16 pixels, and 10.2 points give
    // 13.6, rounded to 14.
    font.setPixelSize(qRound(points * 4 / 3));
    font.setBold(bold);
    return font;
}

QString colourStyle(const QColor& text, const QColor& background) {
    // QColor::name gives the #rrggbb form that style sheets accept.
    return QStringLiteral("color: %1; background: %2;").arg(text.name(), background.name());
}

// The two pictures of a speech toggle: a quiet loudspeaker when up, a speaking one when down; drawn
// at their design size and larger, for a toggle enlarged in full screen.
QIcon speakerIcon() {
    const auto draw = [](bool speaking, int scale) {
        // The path coordinates stay on a 28-unit grid, and the painter scale stretches them to 28
        // or 112 pixels.
        QPixmap picture(28 * scale, 28 * scale);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        const QColor colour = speaking ? QColor(0x30, 0xE0, 0x30) : QColor(0x90, 0x90, 0x90);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        QPainterPath body;
        body.moveTo(4, 10);
        body.lineTo(9, 10);
        body.lineTo(15, 4);
        body.lineTo(15, 24);
        body.lineTo(9, 18);
        body.lineTo(4, 18);
        body.closeSubpath();
        painter.drawPath(body);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
        if (speaking) {
            // Angles are in sixteenths of a degree: each arc runs from -50 to +50 degrees, drawing
            // sound waves to the right of the cone.
            painter.drawArc(QRectF(12, 9, 8, 10), -50 * 16, 100 * 16);
            painter.drawArc(QRectF(11, 5, 14, 18), -50 * 16, 100 * 16);
        } else {
            painter.drawLine(QPointF(18, 10), QPointF(25, 18));
            painter.drawLine(QPointF(25, 10), QPointF(18, 18));
        }
        return picture;
    };
    QIcon icon;
    // Adding both sizes lets QIcon pick the sharper picture when full screen enlarges the toggle.
    for (const int scale : {1, 4}) {
        icon.addPixmap(draw(false, scale), QIcon::Normal, QIcon::Off);
        icon.addPixmap(draw(true, scale), QIcon::Normal, QIcon::On);
    }
    return icon;
}

QLabel* label(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

} // namespace

Form8::Form8(ProgramState& state, std::unique_ptr<LineMonitor> monitor, DialogService& dialogs, QWidget* parent)
    : QWidget(parent), state_(state), monitor_(std::move(monitor)), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form8"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("MONITOR DI LINEA"));
    buildControls();

    // A new message also makes a hidden window visible again, through showMessage.
    connect(monitor_.get(), &LineMonitor::messageShown, this, &Form8::showMessage);
    connect(monitor_.get(), &LineMonitor::historyChanged, this, &Form8::showHistory);
    connect(monitor_.get(), &LineMonitor::speechUnavailable, this, [this] {
        dialogs_.message(QStringLiteral("SINTESI VOCALE NON DISPONIBILE: "), QStringLiteral("TTSApp"));
    });
    // Shown once the frame that met the failure has been handled, never inside the receive handler.
    connect(
        monitor_.get(), &LineMonitor::projectUnreadable, this,
        [this](const QString& why) {
            dialogs_.message(why, {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        },
        Qt::QueuedConnection);
    // Any change to the analysis panel repaints every LED and bar at once.
    connect(&monitor_->analysis(), &ModuleAnalysis::panelChanged, this, &Form8::paintAnalysis);
    // Form_Load has to run after buildControls, because it hides and fills controls built there.
    Form_Load();
}

Form8::~Form8() = default;

void Form8::buildControls() {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setStyleSheet(QStringLiteral(
        "QGroupBox { color: #f0f0f0; border: 1px solid #606060; margin-top: 14px; font: bold 12px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 34px; padding: 0 4px; }"
        "QRadioButton { color: #f0f0f0; font: 12px; } QCheckBox { color: #f0f0f0; font: bold 12px; }"));

    // The panels come first, so the filter boxes can copy the value labels' rectangles.
    buildPanels();

    progressBar8_ = new QProgressBar(this);
    progressBar8_->setObjectName(controlArrayName("ProgressBar8", 1));
    progressBar8_->setGeometry(twipsRect(192, 2568, 15072, 360));
    // The bar's range covers one byte; showMessage sets it only when a message carries a bar
    // value.
    progressBar8_->setRange(0, 255);
    progressBar8_->setValue(0);
    progressBar8_->setTextVisible(false);

    const std::array<QString, 3> options{QStringLiteral("ESTENDI"), QStringLiteral("Analizza Modulo"),
                                         QStringLiteral("RIDUCI")};
    // Option indexes 0, 1 and 2 pick the history, analysis and reduced heights in Option1_Click.
    const std::array<int, 3> optionLefts{216, 2136, 4008};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(options[i], this);
        option->setObjectName(controlArrayName("Option1", i));
        option->setGeometry(twipsRect(optionLefts[i], 3048, 1860, 300));
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        option1_[i] = option;
    }

    label11_ = label(this, QStringLiteral("Label11"), twipsRect(5976, 3000, 7596, 420),
                     QStringLiteral("COMANDO IN LINEA"));
    label11_->setAlignment(Qt::AlignCenter);
    label11_->setFont(arial(12));
    label11_->setStyleSheet(colourStyle(green, black) + QStringLiteral("border: 1px solid #404040;"));

    command2_ = new QPushButton(QStringLiteral("STOP"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(twipsRect(14136, 3024, 1000, 380));
    connect(command2_, &QPushButton::clicked, this, &Form8::Command2_Click);

    buildHistory();
    buildAnalysis();

    // The hover panel is a child of the window itself, not of a frame, so showNamePanel can place
    // it anywhere in the client area.
    frame5_ = new QGroupBox(this);
    frame5_->setObjectName(QStringLiteral("Frame5"));
    frame5_->resize(twipsToPixels(4524), twipsToPixels(732));
    frame5_->setStyleSheet(QStringLiteral("QGroupBox { background: #303060; color: #ffffff; border: 1px solid #a0a0ff;"
                                          " margin-top: 0px; padding-top: 14px; }"
                                          "QGroupBox::title { left: 6px; top: 1px; }"));
    // The label fills the panel, less 8 pixels at each side and the title strip at the top.
    label5_ = label(frame5_, QStringLiteral("Label5"), QRect(8, 16, frame5_->width() - 16, frame5_->height() - 20));
    label5_->setFont(arial(10.2));
    label5_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    frame5_->hide();

    // The timer runs only while a filter is ticked; each tick swaps the colour of both filter
    // entry boxes.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &Form8::Timer1_Timer);
}

void Form8::buildPanels() {
    // frame is the index in frame3_, so frame3_[0] is the sender panel and frame3_[1] the input
    // panel, whatever their position on screen.
    struct Panel {
        int frame;
        const char* caption;
        int left;
        int width;
    };
    // In the order of the speech toggles Check1(1) to Check1(5).
    const std::array<Panel, 5> panels{{{0, "        Mittente", 192, 2988},
                                       {3, "       Descrizione", 3288, 3060},
                                       {1, "       Ingresso", 6456, 2556},
                                       {4, "       Nome", 9120, 2772},
                                       {2, "       Valore", 11976, 3288}}};
    // Label1 index of each panel's value, in the same order.
    const std::array<int, 5> valueLabels{1, 0, 2, 4, 3};
    const QIcon speaker = speakerIcon();
    for (int p = 0; p < 5; ++p) {
        auto* frame = new QGroupBox(QString::fromUtf8(panels[p].caption), this);
        frame->setObjectName(controlArrayName("Frame3", panels[p].frame));
        frame->setGeometry(twipsRect(panels[p].left, 144, panels[p].width, 2300));
        frame3_[panels[p].frame] = frame;

        // Toggles are numbered 1 to 5, and that number is cast straight to MonitorPanel; check1_
        // is filled only at those indexes.
        const int toggleIndex = p + 1;
        // A switch that is pressed: a click gives it the keyboard, as it gives any button, so that the
        // digits typed next reach no filter box the person has left (they are told at the switch).
        auto* toggle = new QPushButton(frame);
        toggle->setObjectName(controlArrayName("Check1", toggleIndex));
        toggle->setCheckable(true);
        toggle->setAutoDefault(false);
        toggle->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #505050; border-radius: 3px;"
                                             " background: #202020; }"
                                             "QPushButton:checked { border: 1px solid #30e030; background: #0c300c; }"));
        toggle->setIcon(speaker);
        toggle->setIconSize(QSize(22, 22));
        // In the panel's top corner, inside its edge, above the value.
        toggle->setGeometry(4, 18, 28, 28);
        connect(toggle, &QPushButton::toggled, this, [this, toggleIndex](bool down) {
            monitor_->setSpeechToggle(static_cast<MonitorPanel>(toggleIndex), down);
        });
        check1_[toggleIndex] = toggle;

        const int valueIndex = valueLabels[p];
        // Sender, input and value (indexes 1, 2 and 3) show one large green line; the description
        // and name (0 and 4) wrap in smaller white text and get more height.
        const bool large = valueIndex != 0 && valueIndex != 4;
        QLabel* value = label(frame, controlArrayName("Label1", valueIndex),
                              QRect(6, 48, frame->width() - 12, frame->height() - (large ? 78 : 54)));
        value->setAlignment(Qt::AlignCenter);
        value->setWordWrap(!large);
        value->setFont(large ? arial(48) : arial(valueIndex == 0 ? 14.4 : 13.8));
        value->setStyleSheet(colourStyle(large ? green : QColor(0xF0, 0xF0, 0xF0), black));
        label1_[valueIndex] = value;
    }

    // The filters: a FILTRA box in the sender and input panels, and the entry box that takes the
    // value label's place while it is ticked.
    const Language language = chosenLanguage(state_.interface);
    const std::array<int, 2> filterFrames{0, 1};
    // Filter 0 belongs to the sender panel (value label 1, toggle 1), and filter 1 to the input
    // panel (value label 2, toggle 3).
    const std::array<int, 2> valueOfFilter{1, 2};
    const std::array<int, 2> toggleOfFilter{1, 3};
    for (int i = 0; i < 2; ++i) {
        QGroupBox* frame = frame3_[filterFrames[i]];
        auto* box = new QCheckBox(QStringLiteral("FILTRA"), frame);
        box->setObjectName(controlArrayName("Check3", i));
        // The tick box sits along the panel's bottom edge, 26 pixels above it.
        box->setGeometry(8, frame->height() - 26, 90, 22);
        connect(box, &QCheckBox::clicked, this, [this, i] { Check3_Click(i); });
        check3_[i] = box;

        auto* entry = new QLineEdit(frame);
        // The entry box covers the value label exactly; Check3_Click shows one or the other, never
        // both.
        entry->setGeometry(label1_[valueOfFilter[i]]->geometry());
        entry->setAlignment(Qt::AlignCenter);
        entry->setFont(arial(48));
        entry->setStyleSheet(colourStyle(yellow, black) + QStringLiteral("border: 1px solid #505000;"));
        entry->hide();
        if (i == 0) {
            entry->setObjectName(QStringLiteral("Text2"));
            // The entry starts as a zero sender address, so ticking the filter before typing
            // filters on 0000.
            entry->setText(QStringLiteral("0000"));
            installNumberBox(*entry, busAddressField, language);
            connect(entry, &QLineEdit::textChanged, this, &Form8::Text2_Change);
            text2_ = entry;
        } else {
            entry->setObjectName(QStringLiteral("Text4"));
            entry->setText(QStringLiteral("00"));
            installNumberBox(*entry, LineMonitor::inputCodeField, language);
            connect(entry, &QLineEdit::textChanged, this, &Form8::Text4_Change);
            text4_ = entry;
        }
        // While the box is shown, the panel's caption names it: a click on the panel gives it the keyboard.
        captionNames(*frame, *entry);
        // Tab goes through a panel before the next one: its speech toggle, the entry and the box.
        orderTabStops({check1_[static_cast<std::size_t>(toggleOfFilter[static_cast<std::size_t>(i)])], entry, box});
    }
}

void Form8::buildHistory() {
    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twipsRect(144, lowerFrameTop, 15135, 3015));
    frame1_->setStyleSheet(QStringLiteral("QFrame#Frame1 { border: 1px solid #606060; }"));
    const std::array<int, 4> columnLefts{480, 4140, 7740, 11340};
    for (int i = 0; i < LineMonitorHistory::lineCount; ++i) {
        const int left = columnLefts[static_cast<std::size_t>(i / 5)];
        const int top = 360 + (i % 5) * 360;
        QLabel* line = label(frame1_, controlArrayName("Label9", i), twipsRect(left, top, 3000, 300));
        line->setAlignment(Qt::AlignCenter);
        line->setFont(arial(10, true));
        line->setStyleSheet(colourStyle(QColor(0x00, 0x00, 0xC0), QColor(0xFF, 0xFF, 0xC0)));
        label9_[i] = line;
        // The line number stands 420 twips to the left of its line, right-aligned in 360 twips.
        QLabel* number = label(frame1_, controlArrayName("Label10", i), twipsRect(left - 420, top, 360, 300));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setStyleSheet(QStringLiteral("color: #c0c0c0;"));
        label10_[i] = number;
    }
    command1_ = new QPushButton(QStringLiteral("RESET"), frame1_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(twipsRect(13500, 2400, 1200, 400));
    connect(command1_, &QPushButton::clicked, this, &Form8::Command1_Click);
}

void Form8::buildAnalysis() {
    frame2_ = new QFrame(this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setGeometry(twipsRect(144, lowerFrameTop, 15108, 5940));
    frame2_->setAutoFillBackground(true);
    frame2_->setStyleSheet(QStringLiteral("QFrame#Frame2 { background: #404040; }"));
    // Mouse tracking delivers moves without a pressed button; the filter uses a move over the bare
    // frame to hide the hover panel.
    frame2_->setMouseTracking(true);
    frame2_->installEventFilter(this);

    frame4_ = new QGroupBox(QStringLiteral("Ingressi"), frame2_);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    frame4_->setGeometry(twipsRect(192, 144, 8244, 4812));
    frame4_->setMouseTracking(true);
    frame4_->installEventFilter(this);
    const std::array<int, 8> barLefts{192, 1224, 2256, 3276, 4308, 5340, 6372, 7392};
    // Bars are indexed from 1; barLefts has eight entries, so inputCount may not exceed 8.
    for (int i = 1; i <= AnalysisPanel::inputCount; ++i) {
        const int left = barLefts[static_cast<std::size_t>(i - 1)];
        auto* bar = new ShapeControl(ShapeControl::Kind::Rectangle, frame4_);
        bar->setObjectName(controlArrayName("Shape2", i));
        // This is only the starting place; paintAnalysis replaces the top and height on every
        // repaint.
        bar->setGeometry(twipsRect(left, AnalysisPanel::resetBarTopTwips, 588, AnalysisPanel::resetBarHeightTwips));
        showsValueOnly(*bar);
        shape2_[i] = bar;

        // Labels under a bar start 200 twips to its left and are 988 wide: 200 + 588 + 200,
        // centred under it.
        const auto underBar = [&](int top) { return twipsRect(left - 200, top, 988, 300); };
        QLabel* value = label(frame4_, controlArrayName("Label3", i), underBar(3768));
        value->setAlignment(Qt::AlignCenter);
        value->setFont(arial(10));
        label3_[i] = value;
        QLabel* input = label(frame4_, controlArrayName("Label6", i), underBar(4152), QStringLiteral("IN  %1").arg(i));
        input->setAlignment(Qt::AlignCenter);
        input->setFont(arial(9));
        input->setStyleSheet(QStringLiteral("color: white;"));
        label6_[i] = input;
        // label6_ holds the input names at 1 to inputCount and their kinds at inputCount + 1
        // onward.
        QLabel* kind = label(frame4_, controlArrayName("Label6", AnalysisPanel::inputCount + i), underBar(4488));
        kind->setAlignment(Qt::AlignCenter);
        kind->setFont(arial(8));
        kind->setStyleSheet(QStringLiteral("color: #ffff00;"));
        label6_[AnalysisPanel::inputCount + i] = kind;
        // Only the value and name labels react to hovering, not the kind label.
        for (QLabel* hovered : {value, input}) {
            hovered->setMouseTracking(true);
            hovered->installEventFilter(this);
        }
    }

    const std::array<int, 3> columnLefts{8712, 10896, 13032};
    const std::array<QString, 3> headings{QStringLiteral("Uscite"), QStringLiteral("Flag"), QStringLiteral("Flag")};
    for (int column = 0; column < 3; ++column) {
        QLabel* heading = label(frame2_, QString(), twipsRect(columnLefts[column], 180, 1764, 300), headings[column]);
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(arial(10));
        heading->setStyleSheet(QStringLiteral("color: white;"));
        for (int row = 0; row < 8; ++row) {
            // LEDs are numbered across the columns, eight per column: column 0 (Uscite) holds 1 to
            // 8, and column 2 starts at 17.
            const int i = column * 8 + row + 1;
            const QRect place = twipsRect(columnLefts[column], 552 + row * 562, 1764, 396);
            auto* led = new ShapeControl(ShapeControl::Kind::Rectangle, frame2_);
            led->setObjectName(controlArrayName("Shape1", i));
            led->setGeometry(place);
            shape1_[i] = led;
            // The caption covers its LED with a transparent background, so the LED colour shows
            // behind the text.
            QLabel* caption = label(frame2_, controlArrayName("Label4", i), place);
            caption->setAlignment(Qt::AlignCenter);
            caption->setFont(arial(8.5));
            caption->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
            caption->setMouseTracking(true);
            caption->installEventFilter(this);
            // The caption, laid over its LED, takes the clicks on a state that nothing here sets.
            showsValueOnly(*caption);
            label4_[i] = caption;
        }
    }

    text3_ = new QLineEdit(QStringLiteral("0000"), frame2_);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setGeometry(twipsRect(11496, 5136, 2300, 640));
    text3_->setAlignment(Qt::AlignCenter);
    text3_->setFont(arial(28.2));
    text3_->setStyleSheet(colourStyle(yellow, black));
    // The analysis address box follows the same bus address rules as the sender filter box.
    installNumberBox(*text3_, busAddressField, chosenLanguage(state_.interface));
    connect(text3_, &QLineEdit::textChanged, this, &Form8::Text3_Change);

    command3_ = new QPushButton(QStringLiteral("ANALISI"), frame2_);
    command3_->setObjectName(QStringLiteral("Command3"));
    command3_->setGeometry(twipsRect(13992, 5256, 1000, 400));
    connect(command3_, &QPushButton::clicked, this, &Form8::Command3_Click);
    // Draws the panel once, before the monitor has reported anything.
    paintAnalysis();
}

void Form8::Form_Load() {
    // Its controls are placed by hand: the window keeps the height its panel gives it.
    fullScreen_.setDesignSize(*this, QSize(twipsToPixels(clientWidth), twipsToPixels(reducedHeight)));
    text2_->hide();
    frame1_->hide();
    frame2_->hide();
    for (int i = 0; i < LineMonitorHistory::lineCount; ++i) {
        // The history numbers are 1-based and never change; only the line texts follow the
        // monitor.
        label10_[i]->setText(QString::number(i + 1));
    }
    showHistory();
}

void Form8::Option1_Click(int index) {
    const std::array<int, 3> heights{historyHeight, analysisHeight, reducedHeight};
    // In full screen the window fills the screen with the new panel, scaled afresh from its design.
    const bool scaled = fullScreen_.scaled();
    fullScreen_.leave(*this);
    fullScreen_.setDesignSize(
        *this, QSize(twipsToPixels(clientWidth), twipsToPixels(heights[static_cast<std::size_t>(index)])));
    frame1_->setVisible(index == 0);
    frame2_->setVisible(index == 1);
    if (scaled) {
        fullScreen_.activated(*this, state_.display);
    } else {
        // Grown downwards, it stays whole on the screen.
        keepOnScreen(*this);
    }
}

void Form8::Check3_Click(int index) {
    // Both filter states are read from their boxes on every click, so either click redraws both
    // panels and pushes both filters.
    const bool sender = check3_[0]->isChecked();
    text2_->setVisible(sender);
    label1_[1]->setVisible(!sender);
    const bool input = check3_[1]->isChecked();
    text4_->setVisible(input);
    label1_[2]->setVisible(!input);
    // The filter just ticked takes the keys typed next; one just unticked leaves them on its tick box.
    // The other panel's box is left alone either way.
    QLineEdit* clickedBox = index == 0 ? text2_ : text4_;
    if (check3_[static_cast<std::size_t>(index)]->isChecked()) {
        clickedBox->setFocus();
    }
    if (sender || input) {
        // The blink runs while either filter is ticked; unticking the last one stops it, and the
        // boxes keep whichever colour they last had.
        timer1_->start(blinkIntervalMs);
    } else {
        timer1_->stop();
    }
    monitor_->setSenderFilter(sender, text2_->text());
    monitor_->setInputFilter(input, text4_->text());
}

void Form8::Timer1_Timer() {
    // The colour is chosen before blink_ flips, so green shows first and the two colours
    // alternate.
    const QColor& colour = blink_ == 0 ? green : yellow;
    blink_ = blink_ == 0 ? 1 : 0;
    for (QLineEdit* box : {text2_, text4_}) {
        box->setStyleSheet(colourStyle(colour, black) + QStringLiteral("border: 1px solid #505000;"));
    }
}

void Form8::Text2_Change() {
    // A fifth character empties the box, and the filter is then pushed with empty text.
    if (text2_->text().size() > 4) {
        text2_->clear();
    }
    monitor_->setSenderFilter(check3_[0]->isChecked(), text2_->text());
}

void Form8::Text4_Change() {
    // Four characters or a value above 255 empties the box: typing 256 clears it. Text that does
    // not parse converts to 0 and is kept.
    if (text4_->text().size() > 3 || text4_->text().toInt() > 255) {
        text4_->clear();
    }
    monitor_->setInputFilter(check3_[1]->isChecked(), text4_->text());
}

void Form8::Text3_Change() {
    // The same length rule as the sender box, with nothing pushed: the address is read only when
    // ANALISI is pressed.
    if (text3_->text().size() > 4) {
        text3_->clear();
    }
}

void Form8::Command2_Click() {
    // The caption holds the state: STOP means the monitor is running, so a click turns it to START
    // and stops the monitor.
    const bool wasRunning = command2_->text() == u"STOP";
    command2_->setText(wasRunning ? QStringLiteral("START") : QStringLiteral("STOP"));
    monitor_->setRunning(!wasRunning);
}

void Form8::Command1_Click() {
    monitor_->resetHistory();
}

void Form8::Command3_Click() {
    // The raw text goes to the analysis, which returns false when it does not accept it.
    if (!monitor_->analysis().start(text3_->text())) {
        // Only a whole address is analysed.
        QApplication::beep();
    }
}

void Form8::showMessage(const LineMessage& message) {
    if (!isVisible()) {
        show();
    }
    // Label indexes follow the Label1 numbering from buildPanels, not the order of the panels on
    // screen.
    label1_[1]->setText(message.MITTENTE_LINEA);
    label1_[2]->setText(message.INGRESSO_LINEA);
    label1_[3]->setText(message.VALORE_LINEA);
    label1_[0]->setText(message.PARTE_DESCRIZIONE);
    label1_[4]->setText(message.PARTE_NOME);
    // Latin-1 maps each frame byte to exactly one character.
    label11_->setText(QString::fromLatin1(message.frame));
    // A negative bar value leaves the progress bar where it was.
    if (message.barValue >= 0) {
        progressBar8_->setValue(message.barValue);
    }
}

void Form8::showHistory() {
    for (int i = 0; i < LineMonitorHistory::lineCount; ++i) {
        // Every line is rewritten from the monitor's history on any change, including after RESET.
        label9_[i]->setText(monitor_->history().line(i));
    }
}

void Form8::paintAnalysis() {
    const AnalysisPanel& panel = monitor_->analysis().panel();
    for (int i = 1; i <= AnalysisPanel::ledCount; ++i) {
        const AnalysisPanel::Led& led = panel.leds[i];
        shape1_[i]->setFillColour(led.on ? red : resetFill);
        // The border is yellow when the LED is marked, otherwise red when it is on, otherwise
        // grey.
        shape1_[i]->setBorderColour(led.marked ? yellow : led.on ? red : resetBorder);
        label4_[i]->setText(led.caption);
    }
    for (int i = 1; i <= AnalysisPanel::inputCount; ++i) {
        const AnalysisPanel::Bar& bar = panel.bars[i];
        QRect place = shape2_[i]->geometry();
        // Only the vertical parts are used: the bar's top and height in twips are scaled like the
        // window, while its left and width stay as they are.
        const QRect scaledBar =
            fullScreen_.place(QRect(0, twipsToPixels(bar.topTwips), 0, twipsToPixels(bar.heightTwips)));
        place.setTop(scaledBar.top());
        place.setHeight(scaledBar.height());
        shape2_[i]->setGeometry(place);
        // A bar with zero height is hidden rather than drawn as a line.
        shape2_[i]->setVisible(bar.heightTwips > 0);
        shape2_[i]->setFillColour(bar.showsValue ? barFill : resetFill);
        label3_[i]->setText(bar.valueText);
        label3_[i]->setStyleSheet(QStringLiteral("color: #ff3030;"));
        label6_[AnalysisPanel::inputCount + i]->setText(panel.kinds[i]);
    }
}

bool Form8::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove) {
        return QWidget::eventFilter(watched, event);
    }
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // A move over the bare frame hides the panel, and returning false lets the frame handle the
    // move as usual.
    if (watched == frame2_ || watched == frame4_) {
        frame5_->hide();
        return false;
    }
    // A move over a label is taken here, so that it does not reach the frame behind and hide the panel.
    const auto& names = state_.lineMonitor.NOMI_PUNTI_MONITOR;
    const auto nameOr = [](const QString& name) { return name.isEmpty() ? noName : name; };
    for (int i = 1; i <= AnalysisPanel::ledCount; ++i) {
        if (watched == label4_[i]) {
            // Names 1 to 8 belong to the inputs, so LED i takes name i + 8: LED 1 shows name 9.
            showNamePanel(*label4_[i], label4_[i]->text(), nameOr(names[static_cast<std::size_t>(i + 8)]), false, at);
            return true;
        }
    }
    for (int i = 1; i <= AnalysisPanel::inputCount; ++i) {
        if (watched == label6_[i]) {
            showNamePanel(*label6_[i], label6_[i]->text(), nameOr(names[static_cast<std::size_t>(i)]), true, at);
            return true;
        }
        if (watched == label3_[i]) {
            // The bar's value in decimal.
            const QString value = QString::number(label3_[i]->text().toInt(nullptr, 16));
            // The panel is placed from the bar's input label and titled with its caption, even
            // when the pointer is over the value label.
            showNamePanel(*label6_[i], label6_[i]->text(), value, true, at);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form8::showNamePanel(QLabel& label, const QString& caption, const QString& name, bool beside, QPoint at) {
    frame5_->setTitle(caption);
    label5_->setText(name);
    // Above and to the left of a LED, below and to the right of an input, at the window's scale: the
    // panel, scaled with it, never comes up under the pointer.
    const QPoint labelAt = label.mapTo(this, QPoint(0, 0));
    // The offsets are 40 and 20 pixels for an input, and -320 and -20 pixels for a LED, before
    // full-screen scaling.
    const QPoint fromPointer = beside ? QPoint(twipsToPixels(600), twipsToPixels(300))
                                      : QPoint(-twipsToPixels(4800), -twipsToPixels(300));
    // The window position is the label's origin, plus the pointer's position within the label,
    // plus the scaled offset.
    QPoint place = labelAt + at + fullScreen_.place(fromPointer);
    // The panel is kept inside the window; max(0, …) pins it to the left or top edge when the
    // window is smaller than the panel.
    place.setX(std::clamp(place.x(), 0, std::max(0, width() - frame5_->width())));
    place.setY(std::clamp(place.y(), 0, std::max(0, height() - frame5_->height())));
    frame5_->move(place);
    frame5_->show();
    // Raised so that it stays above the frames and labels it is shown over.
    frame5_->raise();
}

void Form8::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fullScreen_.activated(*this, state_.display);
    }
    QWidget::changeEvent(event);
}

void Form8::keyPressEvent(QKeyEvent* event) {
    // Escape closes the monitor, as it closes the report previews.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form8::closeEvent(QCloseEvent* event) {
    // The monitor is switched off on close; the window then deletes itself (WA_DeleteOnClose), and
    // the monitor goes with it.
    monitor_->switchOff();
    state_.interface.AIUTO_ATTIVO = 0;
    timer1_->stop();
    QWidget::closeEvent(event);
}

} // namespace quendel
