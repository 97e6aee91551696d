/*
 * Draws the module editor's pictures in code with QPainter: a rounded bar button in one of three
 * looks, the round point picture (lit or plain, with three bars), and the dark point. Each
 * function paints on a new transparent pixmap with antialiasing and returns it, and nothing is
 * kept between calls.
 */
#include "modules/ui/editor_artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace quendel {

QPixmap editorButtonPicture(EditorButtonLook look, QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The area is inset by 1.5 pixels per side so the 2-pixel pen, centred on the outline, stays
    // inside the pixmap. A radius of half the height rounds the ends fully: a 120x30 button gives
    // an area 27 high with radius 13.5.
    const QRectF area = QRectF(picture.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = area.height() / 2;
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    QColor edge;
    switch (look) {
    case EditorButtonLook::Unavailable:
        fill.setColorAt(0, QColor(0x22, 0x22, 0x22));
        fill.setColorAt(1, QColor(0x08, 0x08, 0x08));
        edge = QColor(0x3a, 0x3a, 0x3a);
        break;
    case EditorButtonLook::Normal:
        fill.setColorAt(0, QColor(0x1d, 0x3a, 0x5e));
        fill.setColorAt(1, QColor(0x0c, 0x1c, 0x33));
        edge = QColor(0x4f, 0x9f, 0xe0);
        break;
    case EditorButtonLook::Highlighted:
        fill.setColorAt(0, QColor(0x8f, 0xd8, 0xff));
        fill.setColorAt(1, QColor(0x34, 0x9c, 0xe8));
        edge = QColor(0xe8, 0xf6, 0xff);
        break;
    }
    painter.setPen(QPen(edge, 2));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, radius, radius);
    return picture;
}

QPixmap pointPicture(bool lit, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(picture.rect()).adjusted(2, 2, -2, -2);
    QRadialGradient fill(area.center(), area.width() / 2);
    fill.setColorAt(0, lit ? QColor(0xc8, 0xf0, 0xff) : QColor(0x70, 0x80, 0x90));
    fill.setColorAt(1, lit ? QColor(0x34, 0x9c, 0xe8) : QColor(0x2a, 0x33, 0x3d));
    painter.setPen(QPen(QColor(0xe8, 0xee, 0xf7), 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(area);
    // Three small bars: the settings behind the picture.
    painter.setPen(QPen(lit ? QColor(0x0c, 0x1c, 0x33) : QColor(0xd0, 0xd8, 0xe0), 1.5));
    // The bars span the middle 40% of the circle and sit at a quarter, half and three quarters of
    // its height. For size 24 the area runs from 2 to 22, so the bars go from 8 to 16 at heights
    // 7, 12 and 17.
    const qreal left = area.left() + area.width() * 0.3;
    const qreal right = area.right() - area.width() * 0.3;
    for (int i = 1; i <= 3; ++i) {
        const qreal y = area.top() + area.height() * i / 4;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
    return picture;
}

QPixmap darkPointPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(picture.rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(0x3a, 0x3a, 0x3a), 1.5));
    painter.setBrush(QColor(0x08, 0x08, 0x08));
    painter.drawEllipse(area);
    return picture;
}

} // namespace quendel
