#pragma once

#include <QLine>
#include <QList>
#include <QPoint>

#include <array>

// The received-byte graph: the byte values the receiver keeps in BUFFER_RICEZIONE drawn against
// their slot, in twips of the graph window's client area. A value v lies at height 7000 - 50 v:
// 0 on the horizontal axis, larger values higher.
namespace quendel::byteGraph {

inline constexpr int originX = 1000;
inline constexpr int axisY = 7000;
inline constexpr int verticalAxisTop = 960;
inline constexpr int horizontalAxisEnd = 15840;
inline constexpr int valueStep = 50;
inline constexpr int lineSlotStep = 60;
inline constexpr int dotSlotStep = 50;
inline constexpr int dotSize = 48;
inline constexpr int refreshMs = 300;

int heightOf(int value);

// The line through the stored values: one segment from slot i - 1 to slot i for i = 2 to 255,
// 60 twips a slot (slot 1 is the start of the first segment).
QList<QLine> lines(const std::array<qint16, 256>& buffer);

// One dot per slot 1 to 255, 50 twips a slot: the top-left corner of each.
QList<QPoint> dots(const std::array<qint16, 256>& buffer);

} // namespace quendel::byteGraph
