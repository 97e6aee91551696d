#include "store/project_file.h"

#include "common/own_texts.h"
#include "store/project_file_hold.h"
#include "store/project_template.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace quendel {
namespace {

constexpr qsizetype headerSize = 100;

quint32 bigEndian32(const QByteArray& header, qsizetype offset) {
    return qFromBigEndian<quint32>(header.constData() + offset);
}

// An SQLite file is a whole number of pages; its header also records how many, and that count holds
// whenever the header's change counter and its "valid for" counter agree. A file cut short or
// lengthened by anything but whole pages at the end breaks the first rule, a file cut at a page
// boundary the second. A log or journal left beside the file by a crash may still hold pages that
// SQLite restores on open; then only the first rule applies.
bool sizeMatchesPages(const QByteArray& header, qint64 fileSize, bool logBeside) {
    if (header.size() < headerSize) {
        return false;
    }
    const quint16 sizeField = qFromBigEndian<quint16>(header.constData() + 16);
    const qint64 pageSize = sizeField == 1 ? 65536 : sizeField;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || fileSize % pageSize != 0) {
        return false;
    }
    const quint32 pageCount = bigEndian32(header, 28);
    const bool countIsValid = pageCount != 0 && bigEndian32(header, 24) == bigEndian32(header, 92);
    return !countIsValid || logBeside || fileSize == pageCount * pageSize;
}

} // namespace

bool hasProjectFileName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    for (const QString& side : databaseSideSuffixes) {
        if (name.endsWith(side, Qt::CaseInsensitive)) {
            name.chop(side.size());
            break;
        }
    }
    const QString extension = u'.' + QFileInfo(name).suffix();
    const QString extensions[] = {projectExtension, QStringLiteral(".mdb"),
                                  u'.' + QFileInfo(templateFileName).suffix(),
                                  u'.' + QFileInfo(pristineTemplateFileName).suffix()};
    return std::any_of(std::cbegin(extensions), std::cend(extensions), [&](const QString& projectFiles) {
        return extension.compare(projectFiles, Qt::CaseInsensitive) == 0;
    });
}

ProjectFileKind classifyProjectFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) {
        return ProjectFileKind::Missing;
    }
    // Read without opening the file anew when a connection has it open (the project in use).
    const QByteArray head = readFileStart(path, headerSize);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        const bool logBeside = QFileInfo(path + logSuffix).size() > 0 ||
                               QFileInfo(path + journalSuffix).size() > 0;
        return sizeMatchesPages(head, file.size(), logBeside) ? ProjectFileKind::Project : ProjectFileKind::Damaged;
    }
    const QByteArray accessMark("\x00\x01\x00\x00", 4);
    if (head.startsWith(accessMark) &&
        (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB")) {
        return ProjectFileKind::OldAccessFile;
    }
    return ProjectFileKind::NotADatabase;
}

QString refusalMessage(ProjectFileKind kind, const QString& path, Language language) {
    switch (kind) {
    case ProjectFileKind::Project:
        return {};
    case ProjectFileKind::Missing:
        return ownTextWithPath(OwnText::FileMissing, language, path);
    case ProjectFileKind::OldAccessFile:
        return ownTextWithPath(OwnText::FileOldFormat, language, path);
    case ProjectFileKind::NotADatabase:
        return ownTextWithPath(OwnText::FileNotAProject, language, path);
    case ProjectFileKind::Damaged:
        return ownTextWithPath(OwnText::FileDamaged, language, path);
    }
    return {};
}

} // namespace quendel
