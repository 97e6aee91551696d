#include "common/ui/screen_background.h"

#include "common/ui/viewing_only.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace quendel {

QPixmap screenBackground(QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));

    QLinearGradient field(area.topLeft(), area.bottomRight());
    field.setColorAt(0, QColor(0x0d, 0x16, 0x2b));
    field.setColorAt(0.55, QColor(0x05, 0x08, 0x12));
    field.setColorAt(1, QColor(0x00, 0x00, 0x00));
    painter.fillRect(area, field);

    QRadialGradient halo(QPointF(area.width() * 0.72, area.height() * 0.35), area.width() * 0.55);
    halo.setColorAt(0, QColor(0x1d, 0x4f, 0x80, 70));
    halo.setColorAt(1, QColor(0x1d, 0x4f, 0x80, 0));
    painter.fillRect(area, halo);

    // Two bus lines along the bottom with the modules hanging on them.
    const double unit = area.height() / 600.0;
    painter.setPen(QPen(QColor(0x2f, 0x6f, 0xb0, 90), 2 * unit));
    for (int line = 0; line < 2; ++line) {
        const double y = area.height() - (48 - 10 * line) * unit;
        painter.drawLine(QPointF(0, y), QPointF(area.width(), y));
    }
    painter.setPen(QPen(QColor(0x4f, 0x9f, 0xe0, 110), 1.2 * unit));
    painter.setBrush(QColor(0x0d, 0x24, 0x40, 160));
    // The first module hangs clear of the bottom-left corner, where windows keep a menu entry; the last
    // one whole, as far from the right edge as the program's name, however wide the window.
    for (double x = 100 * unit; x + 28 * unit <= area.width() - 36 * unit; x += 120 * unit) {
        const double y = area.height() - 48 * unit;
        painter.drawLine(QPointF(x + 14 * unit, y), QPointF(x + 14 * unit, y - 16 * unit));
        painter.drawRoundedRect(QRectF(x, y - 40 * unit, 28 * unit, 24 * unit), 3 * unit, 3 * unit);
    }

    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(static_cast<int>(64 * unit));
    font.setWeight(QFont::Light);
    font.setLetterSpacing(QFont::PercentageSpacing, 115);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 36));
    painter.drawText(area.adjusted(0, 0, -36 * unit, -80 * unit), Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("QUENDEL"));
    return pixmap;
}

void coverWithScreenBackground(QLabel& background, const QWidget& window) {
    // The bus is drawn along the foot of the controls, above a viewing-only notice, so that it keeps
    // its place beside them.
    const QRect area = areaAboveViewingOnlyNotice(window);
    background.setGeometry(area);
    // From the top left corner: should a later scaling of the window's controls stretch the label
    // itself, the picture still covers the whole window.
    background.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    background.setPixmap(screenBackground(area.size()));
    background.lower();
}

} // namespace quendel
