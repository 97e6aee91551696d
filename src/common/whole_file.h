#pragma once

#include <QByteArray>
#include <QString>

namespace quendel {

// Writes `content` into the file at `path`, whole or not at all: the bytes go into a new file beside
// it, which takes the name only once every byte is written. A write that fails (a full disk) leaves
// no file under the name, never an empty or cut one, and a file that stood there stays as it was.
// Returns why the file could not be written; "" when it was.
QString writeWholeFile(const QString& path, const QByteArray& content);

} // namespace quendel
