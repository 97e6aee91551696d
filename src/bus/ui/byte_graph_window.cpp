/*
 * Draws the received byte values held in BUFFER_RICEZIONE as a graph. The constructor sizes the
 * window, adds its single button and draws straight away. Timer1_Timer then keeps redrawing
 * through the Clock: it clears the dots, rebuilds the line with byteGraph::lines, repaints and
 * schedules the next call. The button replaces nothing but adds dots from byteGraph::dots, which
 * stay until the next refresh. paintEvent draws everything in design twips, scaled by fullScreen_.
 * The destructor cancels the one pending clock call.
 */
#include "bus/ui/byte_graph_window.h"

#include "bus/byte_graph.h"
#include "common/clock.h"
#include "common/state/bus_state.h"
#include "common/state/display_state.h"
#include "common/ui/twips.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace quendel {

namespace {

// The client area in twips.
constexpr int clientWidth = 18492;
constexpr int clientHeight = 8508;

// Twips to pixels at 15 twips a pixel (1440 an inch, 96 dots an inch): 1500 twips become 100
// pixels.
QPointF pixels(const QPoint& twips) {
    return QPointF(twips.x() / 15.0, twips.y() / 15.0);
}

} // namespace

GRAFICO::GRAFICO(const BusState& bus, const DisplayState& display, Clock& clock, QWidget* parent)
    : QWidget(parent), bus_(bus), display_(display), clock_(clock) {
    setObjectName(QStringLiteral("GRAFICO"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("GRAFICO"));
    // The design size is the unscaled client area that fullScreen_ scales from when the window
    // fills the screen.
    fullScreen_.setDesignSize(*this, QSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight)));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x10, 0x16, 0x20));
    setPalette(palette);

    command1_ = new QPushButton(QStringLiteral("PUNTI"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(twipsToPixels(16200), twipsToPixels(7300), 130, 40);
    connect(command1_, &QPushButton::clicked, this, &GRAFICO::Command1_Click);
    // The window's one button takes the focus and Enter as well as Space.
    command1_->setDefault(true);
    command1_->setFocus();

    // The first draw also starts the refresh chain; each call schedules the next one.
    Timer1_Timer();
}

GRAFICO::~GRAFICO() {
    // Drops the pending refresh, whose lambda captures this, together with the window.
    clock_.cancel(timerCall_);
}

void GRAFICO::scheduleRefresh() {
    // timerCall_ holds only the latest pending call, the one the destructor cancels.
    timerCall_ = clock_.callAfter(byteGraph::refreshMs, this, [this] { Timer1_Timer(); });
}

void GRAFICO::Timer1_Timer() {
    // A refresh removes the dots the button placed and shows only the line again.
    dots_.clear();
    lines_ = byteGraph::lines(bus_.BUFFER_RICEZIONE);
    update();
    scheduleRefresh();
}

void GRAFICO::Command1_Click() {
    // The dots reflect the buffer at the moment of the click and are drawn over the line until
    // Timer1_Timer clears them.
    dots_ = byteGraph::dots(bus_.BUFFER_RICEZIONE);
    update();
}

void GRAFICO::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GRAFICO::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fullScreen_.activated(*this, display_);
    }
    QWidget::changeEvent(event);
}

void GRAFICO::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The graph is drawn in design units, at the window's scale.
    painter.scale(fullScreen_.scaleX() / 100.0, fullScreen_.scaleY() / 100.0);

    // Line1 and Line2: the two axes, with a faint mark every 20 values and 32 slots.
    const QPoint origin(byteGraph::originX, byteGraph::axisY);
    painter.setPen(QPen(QColor(0x2a, 0x3a, 0x50), 1));
    for (int value = 20; value <= 120; value += 20) {
        const int y = byteGraph::heightOf(value);
        painter.drawLine(pixels(QPoint(byteGraph::originX, y)), pixels(QPoint(byteGraph::horizontalAxisEnd, y)));
    }
    painter.setPen(QColor(0x8f, 0xa8, 0xc8));
    QFont small = font();
    small.setPointSize(8);
    painter.setFont(small);
    for (int value = 0; value <= 120; value += 20) {
        // Value labels sit 420 twips (28 pixels) left of the axis and 90 twips below their grid
        // height.
        const QPointF at = pixels(QPoint(byteGraph::originX - 420, byteGraph::heightOf(value) + 90));
        painter.drawText(at, QString::number(value));
    }
    for (int slot = 0; slot <= 240; slot += 40) {
        const QPointF at = pixels(QPoint(byteGraph::originX + byteGraph::lineSlotStep * slot - 90, byteGraph::axisY + 300));
        painter.drawText(at, QString::number(slot));
    }
    painter.setPen(QPen(QColor(0xe8, 0xee, 0xf7), 2));
    painter.drawLine(pixels(origin), pixels(QPoint(byteGraph::originX, byteGraph::verticalAxisTop)));
    painter.drawLine(pixels(origin), pixels(QPoint(byteGraph::horizontalAxisEnd, byteGraph::axisY)));

    painter.setPen(QPen(QColor(0x3d, 0xd6, 0xff), 1.5));
    for (const QLine& line : std::as_const(lines_)) {
        painter.drawLine(pixels(line.p1()), pixels(line.p2()));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0x5a, 0x4a));
    // Dot diameter in pixels is dotSize in twips plus 1.5; a dotSize of 60 gives 5.5 pixels.
    const qreal dot = byteGraph::dotSize / 15.0 + 1.5;
    for (const QPoint& corner : std::as_const(dots_)) {
        // Each stored point is the top-left corner of its dot's bounding square, not its centre.
        painter.drawEllipse(QRectF(pixels(corner), QSizeF(dot, dot)));
    }
}

} // namespace quendel
