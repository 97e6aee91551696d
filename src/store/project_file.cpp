#include "store/project_file.h"

#include <QDir>
#include <QFile>

namespace quendel {

ProjectFileKind classifyProjectFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return ProjectFileKind::Missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return ProjectFileKind::NotADatabase;
    }
    const QByteArray head = file.read(32);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        return ProjectFileKind::Project;
    }
    const QByteArray accessMark("\x00\x01\x00\x00", 4);
    if (head.startsWith(accessMark) &&
        (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB")) {
        return ProjectFileKind::OldAccessFile;
    }
    return ProjectFileKind::NotADatabase;
}

QString refusalMessage(ProjectFileKind kind, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    switch (kind) {
    case ProjectFileKind::Project:
        return {};
    case ProjectFileKind::Missing:
        return QStringLiteral("Il file %1 non esiste.").arg(shown);
    case ProjectFileKind::OldAccessFile:
        return QStringLiteral("Il file %1 è un progetto nel vecchio formato Access e non può essere aperto "
                              "da questo programma. Il file non è stato modificato.")
            .arg(shown);
    case ProjectFileKind::NotADatabase:
        return QStringLiteral("Il file %1 non è un progetto valido. Il file non è stato modificato.").arg(shown);
    }
    return {};
}

} // namespace quendel
