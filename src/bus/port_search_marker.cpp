#include "bus/port_search_marker.h"

#include "common/program_folder.h"

#include <QFile>

namespace quendel {

namespace {

QString markerPath(const ProgramFolder& folder) {
    return folder.filePath(QString::fromLatin1(FILE_RICERCA_PORTA));
}

} // namespace

QString readPortSearchMarker(const ProgramFolder& folder) {
    QFile file(markerPath(folder));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A field ends at a comma or at the end of the line; quotes around it are not part of it.
    const QByteArray line = file.readLine(4096);
    const qsizetype comma = line.indexOf(',');
    QByteArray field = (comma < 0 ? line : line.left(comma)).trimmed();
    if (field.size() >= 2 && field.startsWith('"') && field.endsWith('"')) {
        field = field.mid(1, field.size() - 2);
    }
    return QString::fromLatin1(field);
}

bool writePortSearchMarker(const ProgramFolder& folder) {
    removePortSearchMarker(folder);
    QFile file(markerPath(folder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QByteArray line = QByteArray(unfinishedSearchMark) + "\r\n";
    return file.write(line) == line.size() && file.flush();
}

void removePortSearchMarker(const ProgramFolder& folder) {
    QFile::remove(markerPath(folder));
}

} // namespace quendel
