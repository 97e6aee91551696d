/*
 * Draws the held picture stretched to the control's whole rectangle and turns a left release
 * inside it, pointer moves and the pointer entering into signals; setPicture stores the picture
 * and asks for a repaint.
 */
#include "common/ui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace quendel {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // Tracking lets moves with no button held reach mouseMoveEvent, so pointerMoved fires on
    // hover.
    setMouseTracking(true);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the control and released outside is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* /*event*/) {
    emit pointerMoved();
}

void PictureBox::enterEvent(QEnterEvent* /*event*/) {
    emit pointerMoved();
}

} // namespace quendel
