/*
 * Turns the 256-slot received-byte buffer into line segments and dot corners in twips; slot 0 is
 * never drawn.
 */
#include "bus/byte_graph.h"

namespace quendel::byteGraph {

int heightOf(int value) {
    // Example: value 10 gives 7000 - 500 = 6500; negative values lie below the axis.
    return axisY - valueStep * value;
}

QList<QLine> lines(const std::array<qint16, 256>& buffer) {
    QList<QLine> segments;
    segments.reserve(254);
    // Example: i = 2 gives the segment from x = 1060 to x = 1120.
    for (std::size_t i = 2; i < buffer.size(); ++i) {
        const int x = originX + lineSlotStep * static_cast<int>(i);
        segments.append(QLine(x - lineSlotStep, heightOf(buffer[i - 1]), x, heightOf(buffer[i])));
    }
    return segments;
}

QList<QPoint> dots(const std::array<qint16, 256>& buffer) {
    QList<QPoint> corners;
    corners.reserve(255);
    for (std::size_t i = 1; i < buffer.size(); ++i) {
        corners.append(QPoint(originX + dotSlotStep * static_cast<int>(i), heightOf(buffer[i])));
    }
    return corners;
}

} // namespace quendel::byteGraph
