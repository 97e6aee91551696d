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

void ShapeControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fill_.darker(160), 1.5));
    painter.setBrush(fill_);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (kind_ == Kind::Circle) {
        painter.drawEllipse(area);
    } else {
        painter.drawRoundedRect(area, 4, 4);
    }
}

} // namespace quendel
