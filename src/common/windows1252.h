#pragma once

#include <QByteArray>
#include <QString>

namespace quendel {

// The single-byte code page of the bus's display texts and of the programming report: Windows-1252,
// which agrees with Latin-1 except in 0x80 to 0x9F. A character the code page lacks becomes "?".
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

} // namespace quendel
