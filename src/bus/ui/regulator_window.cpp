#include "bus/ui/regulator_window.h"

#include "bus/regulator_values.h"
#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "common/ui/picture_button.h"
#include "common/ui/shape_control.h"
#include "common/ui/tab_order.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/twips.h"
#include "store/database_guard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QWheelEvent>
#include <QStyle>

#include <functional>
#include <utility>

namespace quendel {

namespace {

// The window's design, in twips.
constexpr int windowWidth = 15350;
constexpr int windowHeight = 9000;
constexpr int barWidth = 6012;
constexpr int barHeight = 600;
constexpr int commandBarLeft = 1200;
constexpr int sensorBarLeft = 8100;
constexpr int barTop = 3000;
constexpr int markerWidth = 120;
// The bars' captions end above the markers, which stand out of their bars above and below.
constexpr int captionHeight = 420;
constexpr int cornerRadius = 28;

const QColor panelBorder(0x4f, 0x9f, 0xe0);
const QColor barGrey(0x80, 0x80, 0x80);
const QColor barRed(0xff, 0x00, 0x00);
const QColor minimumCyan(0x00, 0xff, 0xff);
const QColor commandMarkerRed(0xff, 0x30, 0x30);
const QColor sensorMarkerGreen(0x00, 0xe0, 0x40);

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QLabel* newLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, int pointSize,
                 const char* colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1StringView(colour)));
    return label;
}

ShapeControl* newShape(QWidget* parent, const char* name, const QColor& colour, const QRect& place) {
    auto* shape = new ShapeControl(ShapeControl::Kind::Rectangle, parent);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setFillColour(colour);
    shape->setGeometry(place);
    // The bars and their markers show what the module reports; nothing here sets them. A click on
    // one (let through to the window) takes the keyboard from the slider, so that no key sends a set
    // point the person did not mean.
    showsValueOnly(*shape);
    return shape;
}

// A slider that jumps to where it is pressed, as the original did on mouse down. A step made with
// the keyboard or the wheel is a whole press and release: `stepped` is told the value it reached.
class JumpSlider final : public QSlider {
public:
    using QSlider::QSlider;

    std::function<void()> stepped;

protected:
    void keyPressEvent(QKeyEvent* event) override { reportingStep([&] { QSlider::keyPressEvent(event); }); }
    void wheelEvent(QWheelEvent* event) override { reportingStep([&] { QSlider::wheelEvent(event); }); }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            const int span = width() - style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this);
            const int at = event->position().toPoint().x() - style()->pixelMetric(QStyle::PM_SliderLength) / 2;
            setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), at, span));
        }
        QSlider::mousePressEvent(event);
    }

private:
    template <typename Handle> void reportingStep(Handle handle) {
        const int before = value();
        handle();
        if (value() != before && !isSliderDown() && stepped) {
            stepped();
        }
    }
};

PictureButton* newButton(QWidget* parent, const char* name, const QString& text, const QRect& place,
                         const char* colours) {
    auto* button = new PictureButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setAlignment(Qt::AlignCenter);
    button->setGeometry(place);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setPointSize(14);
    font.setBold(true);
    button->setFont(font);
    button->setStyleSheet(QString::fromLatin1(colours));
    return button;
}

} // namespace

AVANZATE2::AVANZATE2(RegulatorWindowServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      services_(services),
      tuning_(services.state, services.database, services.link, services.clock, services.navigator) {
    setObjectName(QStringLiteral("AVANZATE2"));
    setWindowTitle(QStringLiteral("AVANZATE2"));
    setModal(true);
    fullScreen_.setDesignSize(*this, QSize(twipsToPixels(windowWidth), twipsToPixels(windowHeight)));
    buildControls();

    connect(&tuning_, &RegulatorTuning::desiredChanged, this, &AVANZATE2::showDesired);
    connect(&tuning_, &RegulatorTuning::sensorReported, this, &AVANZATE2::showSensor);
    connect(&tuning_, &RegulatorTuning::commandReported, this, &AVANZATE2::showCommand);
    connect(&tuning_, &RegulatorTuning::commandDisplayChanged, this, &AVANZATE2::showCommandDisplay);

    label4_->setText(RegulatorTuning::normalText);
    slider1_->setValue(tuning_.initialSlider());
    label7_->setText(tuning_.desiredField());
    shape6B_->hide();
    shape6B_->move(shape6_->pos());
}

AVANZATE2::~AVANZATE2() = default;

void AVANZATE2::buildControls() {
    label4_ = newLabel(this, "Label4", {}, twipsRect(600, 500, 14150, 1500), 17, "#ffe14a");
    label4_->setAlignment(Qt::AlignCenter);
    label4_->setWordWrap(true);

    QLabel* commandCaption = newLabel(this, "Label3", QStringLiteral("VALORE DEL COMANDO "),
                                      twipsRect(commandBarLeft, 2400, barWidth, captionHeight), 12, "#e8eef7");
    shape6_ = newShape(this, "Shape6", barGrey, twipsRect(commandBarLeft, barTop, barWidth, barHeight));
    // A bar's caption, clicked, is taken for its bar.
    captionNames(*commandCaption, *shape6_);
    shape6B_ = newShape(this, "Shape6B", minimumCyan, twipsRect(commandBarLeft, barTop, 0, barHeight));
    shape4_ = newShape(this, "Shape4", commandMarkerRed,
                       twipsRect(commandBarLeft, barTop - 150, markerWidth, barHeight + 300));

    QLabel* sensorCaption = newLabel(this, "Label5", QStringLiteral("  PUNTO DI LAVORO DEL SENSORE"),
                                     twipsRect(sensorBarLeft, 2400, barWidth, captionHeight), 12, "#e8eef7");
    shape2_ = newShape(this, "Shape2", barGrey, twipsRect(sensorBarLeft, barTop, barWidth, barHeight));
    captionNames(*sensorCaption, *shape2_);
    shape3_ = newShape(this, "Shape3", sensorMarkerGreen,
                       twipsRect(sensorBarLeft + sensorMarkerOffsetTwips(0), barTop - 150, markerWidth, barHeight + 300));
    label6_ = newLabel(this, "Label6", QStringLiteral("---"), twipsRect(sensorBarLeft, 3900, barWidth, 600), 16,
                       "#7dff9a");
    label6_->setAlignment(Qt::AlignCenter);
    // The sensor's reading, as its bar, is the module's: a click on it takes the keyboard from the slider.
    showsValueOnly(*label6_);

    QLabel* desiredCaption = newLabel(this, "Label2", QStringLiteral("IMPOSTA LUMINOSITA'  DESIDERATA"),
                                      twipsRect(commandBarLeft, 4900, 9000, 500), 12, "#e8eef7");
    auto* slider = new JumpSlider(Qt::Horizontal, this);
    slider1_ = slider;
    slider1_->setObjectName(QStringLiteral("Slider1"));
    slider1_->setRange(0, regulatorSliderMaximum);
    slider1_->setGeometry(twipsRect(commandBarLeft, 5500, 12912, 600));
    captionNames(*desiredCaption, *slider1_);
    slider1_->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 10px; background: #2b3a4f; border-radius: 5px; }"
        "QSlider::sub-page:horizontal { background: #ffd23a; border-radius: 5px; }"
        "QSlider::handle:horizontal { width: 26px; margin: -9px 0; border-radius: 13px;"
        " background: #fff6cf; border: 2px solid #c79a00; }"));
    connect(slider1_, &QSlider::sliderPressed, &tuning_, &RegulatorTuning::sliderPressed);
    connect(slider1_, &QSlider::sliderReleased, this, &AVANZATE2::sliderSettled);
    slider->stepped = [this] {
        tuning_.sliderPressed();
        sliderSettled();
    };
    label7_ = newLabel(this, "Label7", {}, twipsRect(commandBarLeft, 6200, 2400, 800), 22, "#ffd23a");
    // The brightness asked for is the slider's: a click on it gives the slider the keyboard.
    showsValueOnly(*label7_, slider1_);

    // OK over its picture BOTTONE_C, and the way out without saving beside it.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("BOTTONE_C"));
    picture->setGeometry(twipsRect(12300, 7300, 1800, 900));
    picture->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #58d66b,"
                                          " stop:1 #1c7d32); border: 2px solid #bff5c8; border-radius: 12px;"));
    label1_ = newButton(this, "Label1", QStringLiteral("OK"), picture->geometry(),
                        "color: #ffffff; background: transparent;");
    connect(label1_, &PictureButton::clicked, this, &AVANZATE2::Label1_Click);
    cancel_ = newButton(this, "Annulla", QStringLiteral("ANNULLA"), twipsRect(9900, 7300, 2100, 900),
                        "color: #f2f7ff; background: #3a2630; border: 2px solid #c06070; border-radius: 12px;");
    connect(cancel_, &PictureButton::clicked, this, &AVANZATE2::reject);
    // Tab reads the bottom line from the left: the way out, then OK.
    orderTabStops({slider1_, cancel_, label1_});
}

void AVANZATE2::sliderSettled() {
    // A set point takes a while to go out; steps taken meanwhile (a held arrow key) are not lost:
    // the position the slider reached is sent once the earlier one has gone.
    int position = 0;
    do {
        position = slider1_->value();
        slider1_->setToolTip(QString::number(position));
        tuning_.sliderReleased(position);
    } while (slider1_->value() != position && !slider1_->isSliderDown() && !tuning_.sending());
    if (!tuning_.sending()) {
        closeAsAsked();
    }
}

void AVANZATE2::closeAsAsked() {
    const Closing asked = std::exchange(closingAsked_, Closing::None);
    if (asked == Closing::Accept) {
        Label1_Click();
    } else if (asked == Closing::Reject) {
        reject();
    }
}

void AVANZATE2::keyPressEvent(QKeyEvent* event) {
    // Enter is the OK of the window.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            Label1_Click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void AVANZATE2::showDesired(int brightness) {
    label7_->setText(QString::number(brightness));
}

void AVANZATE2::showSensor(int sensor) {
    label6_->setText(QString::number(sensor));
    const int designLeft = twipsToPixels(sensorBarLeft) + twipsToPixels(sensorMarkerOffsetTwips(sensor));
    shape3_->move(fullScreen_.place(QPoint(designLeft, 0)).x(), shape3_->y());
}

void AVANZATE2::showCommand(int command) {
    const int designLeft = twipsToPixels(commandBarLeft) + twipsToPixels(commandMarkerOffsetTwips(command));
    shape4_->move(fullScreen_.place(QPoint(designLeft, 0)).x(), shape4_->y());
}

void AVANZATE2::showCommandDisplay(const RegulatorCommandDisplay& display) {
    shape6_->setFillColour(display.atFullPower ? barRed : barGrey);
    const int designWidth = twipsToPixels(minimumZoneWidthTwips(tuning_.minimum()));
    shape6B_->resize(fullScreen_.place(QRect(0, 0, designWidth, 0)).width(), shape6_->height());
    shape6B_->setVisible(display.minimumShown);
    shape4_->raise();
    label4_->setText(display.warning);
}

void AVANZATE2::Label1_Click() {
    if (tuning_.sending()) {
        closingAsked_ = Closing::Accept;
        return;
    }
    // A project that cannot take the brightness says why, and the tuning goes on.
    if (refusingReadOnlyEdit(services_.dialogs, services_.texts, services_.database) ||
        !showingDatabaseErrors(services_.dialogs, services_.texts, [this] { tuning_.accept(); })) {
        return;
    }
    accept();
}

void AVANZATE2::reject() {
    if (tuning_.sending()) {
        closingAsked_ = Closing::Reject;
        return;
    }
    tuning_.reject();
    QDialog::reject();
}

void AVANZATE2::paintEvent(QPaintEvent* /*event*/) {
    // A rounded panel; the window's mask cuts the corners away, and any pixel the mask leaves at the
    // rounded edge takes the border's colour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), panelBorder);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(0x1d, 0x2c, 0x44));
    shade.setColorAt(1, QColor(0x0a, 0x12, 0x20));
    painter.setBrush(shade);
    painter.setPen(QPen(panelBorder, 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), cornerRadius, cornerRadius);
}

void AVANZATE2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void AVANZATE2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fullScreen_.activated(*this, services_.state.display);
    }
    QDialog::changeEvent(event);
}

void AVANZATE2::mousePressEvent(QMouseEvent* event) {
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(event);
}

void AVANZATE2::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPosition().toPoint() - dragOffset_);
    }
    QDialog::mouseMoveEvent(event);
}

} // namespace quendel
