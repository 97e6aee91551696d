/*
 * Measures how a list's current entry looks on screen rather than how the model describes it. Each
 * check grabs the viewport as an image, maps the entry's logical rectangle into image pixels by
 * the device pixel ratio, and takes the most frequent colour of a region as that region's colour.
 * currentEntryFaults first checks that there is a current entry, that it is selected and that it
 * is wholly in view. It then compares the highlight fill with the rest of the viewport, and the
 * palette's highlighted-text colour with that fill, against the contrast floors of
 * colour_contrast.
 */
#include "support/list_audit.h"

#include "common/colour_contrast.h"

#include <QAbstractItemView>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>

namespace quendel::test {

namespace {

Rgb rgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

QImage seen(QAbstractItemView& list) {
    QImage image = list.viewport()->grab().toImage();
    // A ratio of 1 makes image coordinates raw pixels, so callers scale rectangles themselves
    // through inPixels.
    image.setDevicePixelRatio(1);
    return image;
}

QRect inPixels(const QImage& image, const QRect& place, qreal ratio) {
    // Scales and clips to the image; with ratio 2, a place of (0,10) size 100x20 becomes (0,20)
    // size 200x40, and any part past the viewport is cut away.
    return QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio).toRect() & image.rect();
}

QColor commonest(const QImage& image, const QRect& place, const QRect& leftOut = {}) {
    QHash<QRgb, int> counts;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            if (!leftOut.contains(x, y)) {
                // Alpha is forced opaque so the same colour drawn with different alpha counts as
                // one.
                ++counts[image.pixel(x, y) | 0xff000000u];
            }
        }
    }
    // An empty region leaves the map empty and yields black; on a tie, the strict comparison keeps
    // whichever colour the hash yields first.
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgb(most);
}

} // namespace

QColor commonestColour(QAbstractItemView& list, const QRect& place) {
    const QImage image = seen(list);
    return commonest(image, inPixels(image, place, list.viewport()->devicePixelRatioF()));
}

QStringList currentEntryFaults(QAbstractItemView& list) {
    const QModelIndex current = list.currentIndex();
    if (!current.isValid()) {
        return {QStringLiteral("%1: no current entry").arg(list.objectName())};
    }
    QStringList faults;
    const QString entry = QStringLiteral("%1, entry %2").arg(list.objectName()).arg(current.row());
    if (!list.selectionModel()->isSelected(current)) {
        faults << entry + QStringLiteral(": not highlighted");
    }
    const QImage image = seen(list);
    const qreal ratio = list.viewport()->devicePixelRatioF();
    const QRect line = inPixels(image, list.visualRect(current), ratio);
    // A clipped line shorter than the entry's scaled height means part of the entry lies outside
    // the viewport. The colour checks are skipped because they would sample only part of the
    // entry.
    if (line.height() < list.visualRect(current).height() * ratio) {
        return faults << entry + QStringLiteral(": out of sight");
    }
    // The fill is what most of the line shows, the rest of the list what most of the rest shows.
    const QColor fill = commonest(image, line);
    // The entry's own pixels are left out, so the rest is the list's background and other rows.
    const QColor rest = commonest(image, image.rect(), line);
    const double around = contrastRatio(rgbOf(fill), rgbOf(rest));
    if (around < leastMarkContrast) {
        faults << entry + QStringLiteral(": highlight %1 stands out %2:1 from %3")
                              .arg(fill.name())
                              .arg(around, 0, 'f', 2)
                              .arg(rest.name());
    }
    // The text colour comes from the palette group matching whether the window is active, since
    // active and inactive highlights may differ.
    const QPalette::ColorGroup group = list.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QColor text = list.palette().color(group, QPalette::HighlightedText);
    const double reading = contrastRatio(rgbOf(text), rgbOf(fill));
    if (reading < leastTextContrast) {
        faults << entry + QStringLiteral(": text %1 reads %2:1 on %3")
                              .arg(text.name())
                              .arg(reading, 0, 'f', 2)
                              .arg(fill.name());
    }
    return faults;
}

} // namespace quendel::test
