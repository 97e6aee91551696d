/*
 * Paints round button pictures into transparent square pixmaps, a fresh pixmap and painter per
 * call with no state kept between calls. paletteFor turns a state into colours, and paintButton
 * draws the optional glow, the rim, the face and a shine from that palette. The painter is then
 * moved to the centre, and a glyph is drawn in units of u = 0.36 × size. projectMenuPicture takes
 * its glyph from drawGlyph by entry number, while newProjectMenuPicture draws its three glyphs
 * itself, with the ready palette or the lit one.
 */
#include "common/ui/menu_artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace quendel {

namespace {

// Colours for one state: rim and face each run as a top-to-bottom gradient, glyph is the stroke
// colour, and a glow with alpha 0 means no glow is painted at all.
struct Palette {
    QColor rimTop;
    QColor rimBottom;
    QColor faceTop;
    QColor faceBottom;
    QColor glyph;
    QColor glow;
};

// Off is grey and Ready blue, both with a transparent glow; only Lit has a glow, an amber one at
// alpha 150. A value outside the three cases falls through to a palette of default colours.
Palette paletteFor(MenuPicture state) {
    switch (state) {
    case MenuPicture::Off:
        return {QColor(0x55, 0x58, 0x5c), QColor(0x25, 0x27, 0x2a), QColor(0x3a, 0x3d, 0x42),
                QColor(0x22, 0x24, 0x27), QColor(0x70, 0x74, 0x7a), Qt::transparent};
    case MenuPicture::Ready:
        return {QColor(0x9f, 0xd8, 0xff), QColor(0x1d, 0x4f, 0x80), QColor(0x2f, 0x6f, 0xb0),
                QColor(0x14, 0x33, 0x5c), QColor(0xf2, 0xf7, 0xff), Qt::transparent};
    case MenuPicture::Lit:
        return {QColor(0xff, 0xe9, 0xa8), QColor(0xc2, 0x6a, 0x00), QColor(0xff, 0xb3, 0x2e),
                QColor(0xd9, 0x70, 0x00), QColor(0x2b, 0x16, 0x00), QColor(0xff, 0xb0, 0x30, 150)};
    }
    return {};
}

// A round, slightly domed button filling a square of `size` pixels, the glyph area left to the caller
// as the unit square [-1, 1] x [-1, 1] centred on it.
void paintButton(QPainter& painter, const Palette& palette, int size) {
    const QRectF whole(0, 0, size, size);
    // Only Lit gets here. The radial gradient holds the glow colour solid out to 60% of the radius
    // (size / 2), then fades to nothing at the square's edge; the rim drawn next covers its
    // middle.
    if (palette.glow.alpha() > 0) {
        QRadialGradient glow(whole.center(), size / 2.0);
        glow.setColorAt(0.6, palette.glow);
        glow.setColorAt(1.0, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(whole);
    }
    // The rim is inset 8% of size on each side, the face a further 5%. For size 48 that is a
    // 40.32-pixel rim and a 35.52-pixel face, leaving a 3.84-pixel margin where a glow shows.
    const QRectF rim = whole.adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08);
    QLinearGradient rimGradient(rim.topLeft(), rim.bottomLeft());
    rimGradient.setColorAt(0, palette.rimTop);
    rimGradient.setColorAt(1, palette.rimBottom);
    // Set again here because the glow branch, which also clears the pen, does not run for Off or
    // Ready.
    painter.setPen(Qt::NoPen);
    painter.setBrush(rimGradient);
    painter.drawEllipse(rim);

    const QRectF face = rim.adjusted(size * 0.05, size * 0.05, -size * 0.05, -size * 0.05);
    QLinearGradient faceGradient(face.topLeft(), face.bottomLeft());
    faceGradient.setColorAt(0, palette.faceTop);
    faceGradient.setColorAt(1, palette.faceBottom);
    painter.setBrush(faceGradient);
    painter.drawEllipse(face);

    // A soft highlight on the upper half.
    QLinearGradient shine(face.topLeft(), face.center());
    // White at alpha 70 fading to clear, laid on an ellipse 76% of the face wide, centred across
    // it, spanning its top half.
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(shine);
    painter.drawEllipse(QRectF(face.left() + face.width() * 0.12, face.top() + face.height() * 0.04,
                               face.width() * 0.76, face.height() * 0.5));
}

// Round caps and joins keep line ends and corners rounded at every width the glyphs use.
QPen glyphPen(const QColor& colour, double width) {
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// The glyphs are drawn in a unit square [-1, 1] x [-1, 1]; `unit` is its half-width in pixels.
void drawDocument(QPainter& p, const QColor& c, double u, const QString& mark) {
    p.setPen(glyphPen(c, u * 0.11));
    p.setBrush(Qt::NoBrush);
    QPainterPath sheet;
    sheet.moveTo(-0.5 * u, -0.7 * u);
    sheet.lineTo(0.2 * u, -0.7 * u);
    sheet.lineTo(0.5 * u, -0.4 * u);
    sheet.lineTo(0.5 * u, 0.7 * u);
    sheet.lineTo(-0.5 * u, 0.7 * u);
    sheet.closeSubpath();
    p.drawPath(sheet);
    for (int line = 0; line < 3; ++line) {
        const double y = (-0.3 + 0.25 * line) * u;
        p.drawLine(QPointF(-0.3 * u, y), QPointF(0.3 * u, y));
    }
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(u * 0.55)));
    p.setFont(font);
    p.drawText(QRectF(-0.5 * u, 0.3 * u, u, 0.45 * u), Qt::AlignCenter, mark);
}

// Expects the painter already moved to the picture's centre. An entry with no case below draws
// nothing, so its picture is the bare button.
void drawGlyph(QPainter& p, int entry, const QColor& c, double u) {
    p.setPen(glyphPen(c, u * 0.14));
    p.setBrush(Qt::NoBrush);
    switch (entry) {
    case menu::addModule:
        p.drawRoundedRect(QRectF(-0.55 * u, -0.55 * u, 1.1 * u, 1.1 * u), 0.15 * u, 0.15 * u);
        p.drawLine(QPointF(0, -0.3 * u), QPointF(0, 0.3 * u));
        p.drawLine(QPointF(-0.3 * u, 0), QPointF(0.3 * u, 0));
        break;
    case menu::modifyModule: {
        // save and restore keep the -45 degree turn from carrying into what is drawn after; the
        // body runs from -0.62u to 0.38u along the turned axis, and the tip reaches 0.68u.
        p.save();
        p.rotate(-45);
        p.drawRect(QRectF(-0.62 * u, -0.16 * u, 1.0 * u, 0.32 * u));
        QPainterPath tip;
        tip.moveTo(0.38 * u, -0.16 * u);
        tip.lineTo(0.68 * u, 0);
        tip.lineTo(0.38 * u, 0.16 * u);
        p.drawPath(tip);
        p.restore();
        break;
    }
    case menu::linkModules:
        p.drawEllipse(QPointF(-0.42 * u, 0.3 * u), 0.22 * u, 0.22 * u);
        p.drawEllipse(QPointF(0.42 * u, -0.3 * u), 0.22 * u, 0.22 * u);
        p.drawLine(QPointF(-0.26 * u, 0.18 * u), QPointF(0.26 * u, -0.18 * u));
        break;
    case menu::utility:
        for (int row = 0; row < 3; ++row) {
            const double y = (-0.4 + 0.4 * row) * u;
            p.drawLine(QPointF(-0.55 * u, y), QPointF(0.55 * u, y));
            // The middle knob sits right of centre (0.25u) and the outer two left of it (-0.2u).
            // The brush is filled only for the knob and cleared again, so the later lines and
            // shapes stay unfilled.
            const double knob = (row == 1 ? 0.25 : -0.2) * u;
            p.setBrush(c);
            p.drawEllipse(QPointF(knob, y), 0.1 * u, 0.1 * u);
            p.setBrush(Qt::NoBrush);
        }
        break;
    case menu::programInstallation:
        p.drawRect(QRectF(-0.4 * u, 0.05 * u, 0.8 * u, 0.5 * u));
        for (int pin = 0; pin < 3; ++pin) {
            const double x = (-0.25 + 0.25 * pin) * u;
            p.drawLine(QPointF(x, 0.55 * u), QPointF(x, 0.7 * u));
        }
        p.drawLine(QPointF(0, -0.7 * u), QPointF(0, -0.12 * u));
        p.drawLine(QPointF(-0.2 * u, -0.32 * u), QPointF(0, -0.12 * u));
        p.drawLine(QPointF(0.2 * u, -0.32 * u), QPointF(0, -0.12 * u));
        break;
    case menu::backToStart: {
        QPainterPath house;
        house.moveTo(-0.6 * u, -0.02 * u);
        house.lineTo(0, -0.6 * u);
        house.lineTo(0.6 * u, -0.02 * u);
        p.drawPath(house);
        p.drawPolyline(QPolygonF({QPointF(-0.42 * u, -0.15 * u), QPointF(-0.42 * u, 0.55 * u),
                                  QPointF(0.42 * u, 0.55 * u), QPointF(0.42 * u, -0.15 * u)}));
        p.drawRect(QRectF(-0.12 * u, 0.18 * u, 0.24 * u, 0.37 * u));
        break;
    }
    case 6:
        drawDocument(p, c, u, QStringLiteral("C"));
        break;
    case 7:
        drawDocument(p, c, u, QStringLiteral("C+"));
        break;
    case 8:
        drawDocument(p, c, u, QStringLiteral("U"));
        break;
    case 9:
        drawDocument(p, c, u, QStringLiteral("U+"));
        break;
    case menu::lastReport:
        drawDocument(p, c, u, QStringLiteral("M"));
        break;
    case menu::connection:
        p.drawRoundedRect(QRectF(-0.35 * u, -0.25 * u, 0.7 * u, 0.45 * u), 0.1 * u, 0.1 * u);
        p.drawLine(QPointF(-0.15 * u, -0.25 * u), QPointF(-0.15 * u, -0.55 * u));
        p.drawLine(QPointF(0.15 * u, -0.25 * u), QPointF(0.15 * u, -0.55 * u));
        // Angles are in sixteenths of a degree: starting at 180 and sweeping 180 counter-clockwise
        // draws the lower half of the ellipse, a curve hanging below the plug down to 0.7u.
        p.drawArc(QRectF(-0.3 * u, 0.0, 0.6 * u, 0.7 * u), 180 * 16, 180 * 16);
        break;
    case menu::busScan:
        p.drawEllipse(QPointF(0, 0), 0.1 * u, 0.1 * u);
        // Both arcs sweep from 20 to 160 degrees, the upper side, around the same centre, with
        // radii 0.35u and 0.62u.
        p.drawArc(QRectF(-0.35 * u, -0.35 * u, 0.7 * u, 0.7 * u), 20 * 16, 140 * 16);
        p.drawArc(QRectF(-0.62 * u, -0.62 * u, 1.24 * u, 1.24 * u), 20 * 16, 140 * 16);
        p.drawLine(QPointF(0, 0), QPointF(0.45 * u, 0.45 * u));
        break;
    case menu::exportProject:
        p.drawPolyline(QPolygonF({QPointF(-0.55 * u, -0.1 * u), QPointF(-0.55 * u, 0.55 * u),
                                  QPointF(0.55 * u, 0.55 * u), QPointF(0.55 * u, -0.1 * u)}));
        p.drawLine(QPointF(0, 0.25 * u), QPointF(0, -0.65 * u));
        p.drawLine(QPointF(-0.25 * u, -0.4 * u), QPointF(0, -0.65 * u));
        p.drawLine(QPointF(0.25 * u, -0.4 * u), QPointF(0, -0.65 * u));
        break;
    case menu::cloneModules: {
        p.drawLine(QPointF(-0.55 * u, 0.55 * u), QPointF(0.2 * u, -0.2 * u));
        QPainterPath star;
        // Ten points, 36 degrees apart from straight up, alternate between radius 0.3u and 0.12u,
        // giving a five-pointed star centred at (0.35u, -0.35u) that is filled with the glyph
        // colour.
        for (int k = 0; k < 10; ++k) {
            const double radius = (k % 2 == 0 ? 0.3 : 0.12) * u;
            const double angle = -M_PI / 2 + k * M_PI / 5;
            const QPointF point(0.35 * u + radius * std::cos(angle), -0.35 * u + radius * std::sin(angle));
            k == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        p.setBrush(c);
        p.drawPath(star);
        break;
    }
    default:
        break;
    }
}

// Filled transparent so everything outside the drawn circles stays clear, since a new QPixmap's
// contents are undefined.
QPixmap newPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap projectMenuPicture(int entry, MenuPicture state, int size) {
    QPixmap pixmap = newPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette palette = paletteFor(state);
    paintButton(painter, palette, size);
    // With u = 0.36 × size, the glyph square [-u, u] spans 72% of the size and fits inside the
    // face, which spans 74%.
    painter.translate(size / 2.0, size / 2.0);
    drawGlyph(painter, entry, palette.glyph, size * 0.36);
    return pixmap;
}

// Uses only the Ready and Lit palettes, never Off. Entry 0 is create, 1 is notes, and any other
// value draws exit.
QPixmap newProjectMenuPicture(int entry, bool highlighted, int size) {
    QPixmap pixmap = newPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette palette = paletteFor(highlighted ? MenuPicture::Lit : MenuPicture::Ready);
    paintButton(painter, palette, size);
    painter.translate(size / 2.0, size / 2.0);
    const double u = size * 0.36;
    painter.setPen(glyphPen(palette.glyph, u * 0.14));
    painter.setBrush(Qt::NoBrush);
    switch (entry) {
    // The same cut-corner sheet as drawDocument, but with the thicker 0.14u pen and a plus in
    // place of the rule lines.
    case 0: { // create: a new sheet with a plus
        QPainterPath sheet;
        sheet.moveTo(-0.5 * u, -0.7 * u);
        sheet.lineTo(0.2 * u, -0.7 * u);
        sheet.lineTo(0.5 * u, -0.4 * u);
        sheet.lineTo(0.5 * u, 0.7 * u);
        sheet.lineTo(-0.5 * u, 0.7 * u);
        sheet.closeSubpath();
        painter.drawPath(sheet);
        painter.drawLine(QPointF(0, -0.28 * u), QPointF(0, 0.38 * u));
        painter.drawLine(QPointF(-0.3 * u, 0.05 * u), QPointF(0.3 * u, 0.05 * u));
        break;
    }
    case 1: // notes: a notepad
        painter.drawRoundedRect(QRectF(-0.45 * u, -0.6 * u, 0.9 * u, 1.2 * u), 0.08 * u, 0.08 * u);
        for (int line = 0; line < 4; ++line) {
            const double y = (-0.3 + 0.22 * line) * u;
            painter.drawLine(QPointF(-0.28 * u, y), QPointF(0.28 * u, y));
        }
        break;
    // Catches 2 and every other value, so an entry out of range still gets the exit picture.
    default: // exit: an arrow out of a door
        painter.drawPolyline(QPolygonF({QPointF(0.1 * u, -0.6 * u), QPointF(-0.5 * u, -0.6 * u),
                                        QPointF(-0.5 * u, 0.6 * u), QPointF(0.1 * u, 0.6 * u)}));
        painter.drawLine(QPointF(-0.15 * u, 0), QPointF(0.6 * u, 0));
        painter.drawLine(QPointF(0.35 * u, -0.25 * u), QPointF(0.6 * u, 0));
        painter.drawLine(QPointF(0.35 * u, 0.25 * u), QPointF(0.6 * u, 0));
        break;
    }
    return pixmap;
}

} // namespace quendel
