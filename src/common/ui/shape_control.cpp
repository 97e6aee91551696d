#include "common/ui/shape_control.h"

#include <QPainter>

namespace quendel {

ShapeControl::ShapeControl(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::setFillColour(const QColor& colour) {
    fill_ = colour;
    update();
}

void ShapeControl::setBorderColour(const QColor& colour) {
    border_ = colour;
    update();
}

void ShapeControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool ownBorder = border_.isValid();
    const qreal penWidth = ownBorder ? 3 : 1.5;
    painter.setPen(QPen(ownBorder ? border_ : fill_.darker(160), penWidth));
    painter.setBrush(fill_);
    const qreal inset = ownBorder ? 2 : 1;
    QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (kind_ == Kind::Circle) {
        // A circle stays round when a window is scaled unevenly: it takes the largest square in
        // the middle of its area.
        const qreal side = qMin(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        painter.drawEllipse(area);
    } else {
        painter.drawRoundedRect(area, 4, 4);
    }
}

} // namespace quendel
