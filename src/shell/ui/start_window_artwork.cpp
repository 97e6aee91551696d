/*
 * Paints the start window's pictures in code: the background, the menu tiles, the level picture,
 * the language flags and the full-screen button. Each function starts from blank(), a transparent
 * pixmap detail times the requested size. It then scales its painter by detail, so all drawing
 * uses the requested size's coordinates. The menu glyphs are drawn in a unit square after the
 * painter is moved to the tile's centre and scaled. One glyph routine therefore serves any tile
 * size.
 */
#include "shell/ui/start_window_artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace quendel {

namespace {

// Pictures are painted at twice their size and drawn smoothly scaled, so they stay crisp when the
// full-screen mode enlarges them.
constexpr int detail = 2;

// Example: a request for 80 × 80 returns a 160 × 160 pixmap, filled transparent so the corners
// outside rounded shapes stay clear.
QPixmap blank(QSize size) {
    QPixmap picture(size * detail);
    picture.fill(Qt::transparent);
    return picture;
}

// Glyphs of the menu entries, drawn in the unit square [-1, 1] x [-1, 1].
void paintOpenGlyph(QPainter& p) {
    QPainterPath back;
    back.moveTo(-0.75, -0.45);
    back.lineTo(-0.25, -0.45);
    back.lineTo(-0.12, -0.30);
    back.lineTo(0.75, -0.30);
    back.lineTo(0.75, 0.55);
    back.lineTo(-0.75, 0.55);
    back.closeSubpath();
    // The flap is drawn after the back with the same pen and brush, so it covers the back's lower
    // part.
    p.drawPath(back);
    QPainterPath flap;
    flap.moveTo(-0.75, 0.55);
    flap.lineTo(-0.50, -0.08);
    flap.lineTo(0.95, -0.08);
    flap.lineTo(0.75, 0.55);
    flap.closeSubpath();
    p.drawPath(flap);
}

void paintNewGlyph(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(-0.55, -0.75);
    sheet.lineTo(0.25, -0.75);
    sheet.lineTo(0.55, -0.45);
    sheet.lineTo(0.55, 0.75);
    sheet.lineTo(-0.55, 0.75);
    sheet.closeSubpath();
    p.drawPath(sheet);
    // Pen widths are in unit-square units. With an 80-pixel tile the painter scale is 64 × 0.36 ≈
    // 23, so 0.16 gives a stroke of about 3.7 pixels.
    QPen pen = p.pen();
    pen.setWidthF(0.16);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(0, -0.22), QPointF(0, 0.42));
    p.drawLine(QPointF(-0.32, 0.10), QPointF(0.32, 0.10));
}

void paintConnectGlyph(QPainter& p) {
    QPen pen = p.pen();
    pen.setWidthF(0.13);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // Outline only: the brush set by the caller is cleared so the plug stays hollow.
    p.setBrush(Qt::NoBrush);
    // Plug with two pins, its cable running down to a socket.
    p.drawRoundedRect(QRectF(-0.38, -0.30, 0.76, 0.45), 0.12, 0.12);
    p.drawLine(QPointF(-0.17, -0.30), QPointF(-0.17, -0.68));
    p.drawLine(QPointF(0.17, -0.30), QPointF(0.17, -0.68));
    QPainterPath cable;
    cable.moveTo(0, 0.15);
    cable.cubicTo(0, 0.55, 0.55, 0.45, 0.55, 0.80);
    p.drawPath(cable);
    p.drawLine(QPointF(-0.70, 0.80), QPointF(0.85, 0.80));
}

void paintExitGlyph(QPainter& p) {
    QPen pen = p.pen();
    pen.setWidthF(0.16);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc starts
    // at 120° and spans 300°, which leaves a 60° gap centred on the top for the vertical stroke.
    p.drawArc(QRectF(-0.62, -0.58, 1.24, 1.24), 120 * 16, 300 * 16);
    p.drawLine(QPointF(0, -0.78), QPointF(0, -0.05));
}

} // namespace

// Layers are painted back to front: gradient, bus lines, glow, title, rule and bottom band. Each
// later layer covers the earlier ones.
QPixmap startBackground(QSize size) {
    QPixmap picture = blank(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(detail, detail);
    const QRectF whole(QPointF(0, 0), QSizeF(size));

    QLinearGradient sky(whole.topLeft(), whole.bottomRight());
    sky.setColorAt(0.0, QColor(0x10, 0x2a, 0x4c));
    sky.setColorAt(0.55, QColor(0x0b, 0x1d, 0x36));
    sky.setColorAt(1.0, QColor(0x06, 0x10, 0x1f));
    p.fillRect(whole, sky);

    // Faint bus lines with their junctions, across the lower right.
    p.setPen(QPen(QColor(0x3c, 0x6e, 0xa8, 60), 1.2));
    const double w = whole.width();
    const double h = whole.height();
    // Line n runs at y = h × (0.30 + 0.11 n), with a junction dot where it bends down by 6 % of h.
    // The last line sits at 0.85 h and steps to 0.91 h.
    for (int line = 0; line < 6; ++line) {
        const double y = h * (0.30 + 0.11 * line);
        QPainterPath path;
        path.moveTo(w * 0.50, y);
        path.lineTo(w * (0.70 + 0.03 * line), y);
        path.lineTo(w * (0.76 + 0.03 * line), y + h * 0.06);
        path.lineTo(w, y + h * 0.06);
        p.drawPath(path);
        p.setBrush(QColor(0x3c, 0x6e, 0xa8, 80));
        p.drawEllipse(QPointF(w * (0.70 + 0.03 * line), y), 2.5, 2.5);
        // The brush is cleared after each dot so the next path is not filled.
        p.setBrush(Qt::NoBrush);
    }

    // A soft light behind the menu.
    QRadialGradient glow(QPointF(w * 0.22, h * 0.52), w * 0.35);
    glow.setColorAt(0.0, QColor(0x2c, 0x5c, 0x9a, 70));
    glow.setColorAt(1.0, Qt::transparent);
    p.fillRect(whole, glow);

    // The program's name and a thin rule under the title band.
    QFont title(QStringLiteral("DejaVu Sans"));
    // Type height is 7.5 % of the picture's height, so the title grows with the requested size.
    title.setPixelSize(qRound(h * 0.075));
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 112);
    p.setFont(title);
    p.setPen(QColor(0xe8, 0xf1, 0xff));
    p.drawText(QRectF(w * 0.04, h * 0.025, w * 0.6, h * 0.10), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("QUENDEL"));
    QLinearGradient rule(QPointF(w * 0.04, 0), QPointF(w * 0.96, 0));
    rule.setColorAt(0.0, QColor(0xff, 0xb3, 0x2e, 220));
    rule.setColorAt(1.0, QColor(0xff, 0xb3, 0x2e, 0));
    p.fillRect(QRectF(w * 0.04, h * 0.165, w * 0.92, 2), rule);
    // The bottom band that carries the run's choices.
    p.fillRect(QRectF(0, h * 0.865, w, h * 0.135), QColor(0, 0, 0, 70));
    return picture;
}

// Example at size 80: the tile is inset 8 pixels to a 64-pixel square with corner radius 12.8. The
// halo fills the whole 80-pixel circle behind it and is painted only when lit.
QPixmap startMenuPicture(int entry, bool highlighted, int size) {
    QPixmap picture = blank(QSize(size, size));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(detail, detail);
    const QRectF whole(0, 0, size, size);
    if (highlighted) {
        QRadialGradient halo(whole.center(), size / 2.0);
        halo.setColorAt(0.65, QColor(0xff, 0xb0, 0x30, 150));
        halo.setColorAt(1.0, Qt::transparent);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(whole);
    }
    const QRectF tile = whole.adjusted(size * 0.1, size * 0.1, -size * 0.1, -size * 0.1);
    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    if (highlighted) {
        face.setColorAt(0, QColor(0xff, 0xd0, 0x70));
        face.setColorAt(1, QColor(0xd9, 0x70, 0x00));
    } else {
        face.setColorAt(0, QColor(0x4a, 0x86, 0xc8));
        face.setColorAt(1, QColor(0x17, 0x3c, 0x6a));
    }
    p.setPen(QPen(highlighted ? QColor(0xff, 0xf0, 0xc8) : QColor(0x9f, 0xd0, 0xff), size * 0.025));
    p.setBrush(face);
    p.drawRoundedRect(tile, size * 0.16, size * 0.16);

    const QColor ink = highlighted ? QColor(0x2b, 0x16, 0x00) : QColor(0xf2, 0xf7, 0xff);
    p.translate(tile.center());
    // After this the unit square spans ±0.36 of the tile, about ±23 pixels at size 80.
    p.scale(tile.width() * 0.36, tile.height() * 0.36);
    p.setPen(QPen(ink, 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (entry) {
    case 0:
        paintOpenGlyph(p);
        break;
    case 1:
        paintNewGlyph(p);
        break;
    case 2:
        paintConnectGlyph(p);
        break;
    // Any entry other than 0 to 2 gets the exit glyph.
    default:
        paintExitGlyph(p);
        break;
    }
    return picture;
}

// Splits the width into thirds, each with a bar and a name below it. Bars stand at 40 %, 70 % and
// 100 % of the bar area. Bars below the level are lit green, the chosen one gold and the rest
// grey. Example: level 2 lights step 0 green and step 1 gold, and leaves step 2 grey. Level 0
// lights none.
QPixmap levelPicture(int level, QSize size) {
    QPixmap picture = blank(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(detail, detail);
    const double third = size.width() / 3.0;
    const double labelHeight = size.height() * 0.24;
    const double stepArea = size.height() - labelHeight - 6;
    static const std::array<QString, 3> names{QStringLiteral("SMART"), QStringLiteral("PROFESSIONALE"),
                                              QStringLiteral("AVANZATO")};
    // One type size for the three names, the largest at which the longest fits its third.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Shrinks the type from half the label height until names[1] fits 94 % of a third. If it never
    // fits, the last size tried, 7 pixels, stays. Example: 392 × 126 gives a third of 130.7 and a
    // label height of 30.2, so the search starts at 15 pixels.
    for (int pixels = qRound(labelHeight * 0.50); pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(names[1]) <= third * 0.94) {
            break;
        }
    }
    p.setFont(font);
    for (int step = 0; step < 3; ++step) {
        const bool lit = step < level;
        const bool chosen = step == level - 1;
        const double height = stepArea * (0.40 + 0.30 * step);
        // Bars rise from a common baseline 4 pixels below stepArea, so taller steps reach higher.
        const QRectF bar(third * step + third * 0.18, stepArea - height + 4, third * 0.64, height);
        QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
        if (lit) {
            fill.setColorAt(0, chosen ? QColor(0xff, 0xd0, 0x70) : QColor(0x7f, 0xd3, 0x8e));
            fill.setColorAt(1, chosen ? QColor(0xd9, 0x70, 0x00) : QColor(0x1f, 0x7a, 0x3c));
        } else {
            fill.setColorAt(0, QColor(0x4a, 0x55, 0x66));
            fill.setColorAt(1, QColor(0x25, 0x2c, 0x38));
        }
        p.setPen(QPen(lit ? QColor(0xf2, 0xf7, 0xff, 200) : QColor(0x70, 0x7a, 0x88), 1.2));
        p.setBrush(fill);
        p.drawRoundedRect(bar, 5, 5);
        p.setPen(chosen ? QColor(0xff, 0xd0, 0x70) : QColor(0xc8, 0xd6, 0xe8));
        p.drawText(QRectF(third * step, size.height() - labelHeight, third, labelHeight), Qt::AlignCenter,
                   names[static_cast<std::size_t>(step)]);
    }
    return picture;
}

// The flag is clipped to a rounded rectangle inset one pixel. Languages 0 and 2 use three vertical
// stripes, language 1 a wide middle band, and any other value three horizontal stripes.
QPixmap flagPicture(int language, QSize size) {
    QPixmap picture = blank(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(detail, detail);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    const QRectF flag = whole.adjusted(1, 1, -1, -1);
    QPainterPath outline;
    outline.addRoundedRect(flag, 3, 3);
    p.setClipPath(outline);
    const double w = flag.width();
    const double h = flag.height();
    const auto vertical = [&](QColor a, QColor b, QColor c) {
        p.fillRect(QRectF(flag.left(), flag.top(), w / 3, h), a);
        p.fillRect(QRectF(flag.left() + w / 3, flag.top(), w / 3, h), b);
        // The last stripe is one pixel wider, so fractional thirds leave no uncovered strip at the
        // right edge.
        p.fillRect(QRectF(flag.left() + 2 * w / 3, flag.top(), w / 3 + 1, h), c);
    };
    switch (language) {
    case 0:
        vertical(QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xce, 0x2b, 0x37));
        break;
    case 1:
        p.fillRect(flag, QColor(0xc6, 0x0b, 0x1e));
        p.fillRect(QRectF(flag.left(), flag.top() + h / 4, w, h / 2), QColor(0xff, 0xc4, 0x00));
        break;
    case 2:
        vertical(QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xed, 0x29, 0x39));
        break;
    default:
        p.fillRect(QRectF(flag.left(), flag.top(), w, h / 3), Qt::black);
        p.fillRect(QRectF(flag.left(), flag.top() + h / 3, w, h / 3), QColor(0xdd, 0x00, 0x00));
        p.fillRect(QRectF(flag.left(), flag.top() + 2 * h / 3, w, h / 3 + 1), QColor(0xff, 0xce, 0x00));
        break;
    }
    // A light sheen, and the outline.
    QLinearGradient sheen(flag.topLeft(), flag.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillRect(flag, sheen);
    // Clipping is turned off before the outline so its stroke is not cut in half by the clip path.
    p.setClipping(false);
    p.setPen(QPen(QColor(0xe8, 0xf1, 0xff, 180), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(flag, 3, 3);
    return picture;
}

// A rounded button with a screen glyph at its left. Example at 40 pixels high: the button is 38
// high, so side = 23.6 and the screen is 28.3 × 19.8.
QPixmap fullScreenPicture(QSize size) {
    QPixmap picture = blank(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(detail, detail);
    const QRectF button = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    QLinearGradient face(button.topLeft(), button.bottomLeft());
    face.setColorAt(0, QColor(0x35, 0x5d, 0x8e));
    face.setColorAt(1, QColor(0x17, 0x2f, 0x52));
    p.setPen(QPen(QColor(0x9f, 0xd0, 0xff, 180), 1.2));
    p.setBrush(face);
    p.drawRoundedRect(button, 6, 6);

    // A screen with arrows pointing to its corners, in a square at the left.
    const double side = button.height() * 0.62;
    const QRectF screen(button.left() + button.height() * 0.28, button.center().y() - side * 0.42, side * 1.2,
                        side * 0.84);
    p.setPen(QPen(QColor(0xf2, 0xf7, 0xff), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(screen, 2, 2);
    const QPointF c = screen.center();
    const double dx = screen.width() * 0.30;
    const double dy = screen.height() * 0.28;
    // One arrow per corner: a shaft from 35 % of the offset out to the tip, and two head strokes
    // running back along the x and y axes.
    for (int sx : {-1, 1}) {
        for (int sy : {-1, 1}) {
            const QPointF tip(c.x() + sx * dx, c.y() + sy * dy);
            p.drawLine(QPointF(c.x() + sx * dx * 0.35, c.y() + sy * dy * 0.35), tip);
            p.drawLine(tip, QPointF(tip.x() - sx * dx * 0.45, tip.y()));
            p.drawLine(tip, QPointF(tip.x(), tip.y() - sy * dy * 0.45));
        }
    }
    return picture;
}

} // namespace quendel
