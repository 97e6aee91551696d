#include "common/whole_file.h"

#include <QSaveFile>

#include <algorithm>

namespace quendel {

QString writeWholeFile(const QString& path, const QByteArray& content) {
    // Unbuffered, each write says how much reached the file, and a write cut short is tried again for
    // the rest, which then reports the cause.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < content.size();) {
        const qint64 step = file.write(content.constData() + done, content.size() - done);
        written = step > 0;
        done += std::max<qint64>(step, 0);
    }
    if (written && file.commit()) {
        return {};
    }
    const QString why = file.errorString();
    file.cancelWriting();
    return why;
}

} // namespace quendel
