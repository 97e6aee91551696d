#pragma once

#include <QByteArray>

namespace quendel {

// Reads `size` bytes at `offset` of the file open on `descriptor`, without moving its position: fewer
// where the file ends before, none when it cannot be read.
QByteArray readAt(int descriptor, qint64 offset, qint64 size);

} // namespace quendel
