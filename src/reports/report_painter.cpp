/*
 * Paints one report page in twip coordinates scaled onto a target rectangle. paintReportPage sets
 * up the transform and white sheet, then draws the wrapped title, the column headings, the page
 * label and each group's frame with its lines and numbers. Fonts are built on each call from fixed
 * twip sizes, and the fixed-width font is narrowed so its characters are as wide as the columns
 * were laid out for. drawLines serves the title, the label and the group texts, clipping each
 * block to its area.
 */
#include "reports/report_painter.h"

#include "reports/report_pages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace quendel {
namespace {

using namespace report_page;

// Font sizes in twips (20 twips to the point): they scale with the page.
constexpr int titleSize = 18 * 20;
constexpr int textSize = 8 * 20;
constexpr int pageLabelSize = 9 * 20;

// Where the labels of the page stand.
constexpr QRectF titleArea(frameLeft, 120, frameWidth, 860);
constexpr QRectF headingArea(frameLeft, 1120, frameWidth, 260);
constexpr QRectF pageLabelArea(frameLeft, 15780, frameWidth, 300);

const QColor ink(0, 0, 0);
const QColor frameLine(128, 128, 128);

// The fixed-width font of the texts. The page's columns were measured for characters 0.55 of the
// font size wide; a wider font is narrowed to that width.
QFont fixedFont(int size) {
    QFont font;
    font.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(size);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(u'0');
    constexpr qreal designAdvance = 0.55;
    // A font more than 1% wider than the design is narrowed, and a narrower one is left alone. At
    // size 160 the design advance is 88; a measured 96 gives stretch round(8800 / 96) = 92.
    if (advance > designAdvance * size * 1.01) {
        font.setStretch(qRound(100 * designAdvance * size / advance));
    }
    return font;
}

QFont labelFont(int size) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(size);
    return font;
}

// Lines of text from the top of `area` on, `step` apart, cut at the area's right edge.
void drawLines(QPainter& painter, const QStringList& lines, const QRectF& area, qreal step) {
    const QFontMetricsF metrics(painter.font());
    // Saving and restoring keeps the clip from reaching later drawing, and the font the caller set
    // stays.
    painter.save();
    painter.setClipRect(area);
    qreal top = area.top();
    for (const QString& line : lines) {
        // Each line is centred in its slot of height `step`: half the spare height above the
        // font's height, then the ascent down to the baseline.
        painter.drawText(QPointF(area.left(), top + (step - metrics.height()) / 2 + metrics.ascent()), line);
        top += step;
    }
    painter.restore();
}

// The column headings in the font of the data lines, each over the character its column begins at.
void drawHeadings(QPainter& painter, const QList<IntestazioneColonna>& headings, const QFont& textFont) {
    painter.setFont(textFont);
    const QFontMetricsF metrics(textFont);
    // The width of a blank is one column of the data lines, so a heading sits `column` characters
    // past its `left` offset.
    const qreal advance = metrics.horizontalAdvance(u' ');
    const qreal baseline = headingArea.top() + (headingArea.height() - metrics.height()) / 2 + metrics.ascent();
    for (const IntestazioneColonna& heading : headings) {
        painter.drawText(QPointF(frameLeft + heading.left + heading.column * advance, baseline), heading.text);
    }
}

void drawGroup(QPainter& painter, const GruppoReport& group, const QFont& textFont, const QFont& captionFont) {
    const QRectF frame(frameLeft, group.top, frameWidth, group.frameHeight);

    painter.setFont(captionFont);
    const QFontMetricsF captionMetrics(captionFont);
    // The frame's top edge runs through the middle of the caption's height, so the caption text
    // sits across it.
    const qreal lineY = frame.top() + captionMetrics.height() / 2;
    painter.setPen(QPen(frameLine, 15));
    painter.drawRect(QRectF(frame.left(), lineY, frame.width(), frame.bottom() - lineY));
    // The caption interrupts the frame's top line.
    const QRectF captionBox(frame.left() + captionIndent, frame.top(),
                            captionMetrics.horizontalAdvance(group.caption) + 2 * (captionTextLeft - captionIndent),
                            captionMetrics.height());
    // The white box hides the frame line behind the caption. It is as wide as the text plus the
    // same gap on both sides.
    painter.fillRect(captionBox, Qt::white);
    painter.setPen(ink);
    painter.drawText(captionBox.adjusted(captionTextLeft - captionIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     group.caption);

    painter.setFont(textFont);
    // The group's text height is shared evenly among its lines. With no lines the step is
    // textHeight, which avoids a division by zero.
    const qreal step = group.lines.isEmpty() ? textHeight : qreal(group.textHeight) / group.lines.size();
    drawLines(painter, group.lines,
              QRectF(frame.left() + textLeft, frame.top() + textTop, textWidth, group.textHeight), step);
    if (!group.numbers.isEmpty()) {
        const QRectF numbers(frame.left() + numbersLeft, frame.top() + numbersTop, numbersWidth, group.textHeight);
        // Whitening the numbers area covers whatever the data lines drew under it before the
        // numbers are drawn.
        painter.fillRect(numbers, Qt::white);
        drawLines(painter, group.numbers, numbers, step);
    }
}

} // namespace

QStringList wrapFixedWidth(const QString& text, int columns) {
    QStringList lines;
    QString rest = text;
    // With `columns` zero or less, or a text that already fits, the whole text is the only line.
    while (columns > 0 && rest.size() > columns) {
        qsizetype cut = columns;
        // A blank right at the cut is the break itself: "ab cd ef" with 5 columns gives "ab cd",
        // and "ef" goes on.
        if (rest.at(cut) != u' ') {
            const qsizetype blank = rest.lastIndexOf(u' ', cut - 1);
            // A blank only at index 0 counts as none. The loop ends, so everything from here on
            // becomes the last line.
            if (blank <= 0) {
                break; // one word longer than the line: it stays whole
            }
            cut = blank;
        }
        lines.append(rest.left(cut));
        rest = rest.mid(cut + 1);
    }
    // The remainder is always appended, so an empty text still yields one empty line.
    lines.append(rest);
    return lines;
}

void paintReportPage(QPainter& painter, const PaginaReport& page, const QString& pageLabel, const QRectF& target) {
    // The smaller of the two ratios is used so the whole page fits the target; the offset below
    // centres it across.
    const qreal scale = std::min(target.width() / widthTwips, target.height() / heightTwips);
    painter.save();
    painter.translate(target.left() + (target.width() - widthTwips * scale) / 2, target.top());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, widthTwips, heightTwips), Qt::white);
    painter.setPen(ink);

    const QFont titleFont = fixedFont(titleSize);
    painter.setFont(titleFont);
    const QFontMetricsF titleMetrics(titleFont);
    // The title's column count is the area's width in blank widths, rounded down.
    const int columns = static_cast<int>(titleArea.width() / titleMetrics.horizontalAdvance(u' '));
    drawLines(painter, wrapFixedWidth(page.title, columns), titleArea, titleMetrics.lineSpacing());

    const QFont textFont = fixedFont(textSize);
    drawHeadings(painter, page.headings, textFont);

    painter.setFont(labelFont(pageLabelSize));
    // The label's single line gets the whole area height as its step, which centres it vertically.
    drawLines(painter, {pageLabel}, pageLabelArea, pageLabelArea.height());

    const QFont captionFont = labelFont(textSize);
    for (const GruppoReport& group : page.groups) {
        drawGroup(painter, group, textFont, captionFont);
    }
    painter.restore();
}

} // namespace quendel
