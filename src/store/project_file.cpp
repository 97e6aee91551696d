#include "store/project_file.h"

#include "common/own_texts.h"
#include "store/project_file_hold.h"
#include "store/project_template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace quendel {
namespace {

constexpr qsizetype headerSize = 100;

quint32 bigEndian32(const QByteArray& bytes, qsizetype offset) {
    return qFromBigEndian<quint32>(bytes.constData() + offset);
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

// The file's header says whether SQLite keeps a write-ahead log for it: 2 in both version bytes.
bool keepsWriteAheadLog(const QByteArray& header) {
    return header.size() >= headerSize && header.at(18) == 2 && header.at(19) == 2;
}

// True when the write-ahead log at `logPath` holds pages that SQLite would read in place of the
// database's own: its header is a log's, and its first frame belongs to the log's current run (it
// carries the two salts of the header). An empty log, or one whose frames are all of an earlier run,
// holds nothing that a database opened beside it would take.
bool logHoldsPages(const QString& logPath) {
    constexpr qsizetype logHeaderSize = 32;
    constexpr qsizetype frameHeaderSize = 24;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray start = log.read(logHeaderSize + frameHeaderSize);
    if (start.size() < logHeaderSize + frameHeaderSize) {
        return false;
    }
    const quint32 magic = bigEndian32(start, 0);
    const bool isLog = magic == 0x377f0682 || magic == 0x377f0683;
    return isLog && start.mid(16, 8) == start.mid(logHeaderSize + 8, 8);
}

// SQLite marks a file as keeping a write-ahead log before it starts one, and removes the log before
// it unmarks the file: a log that holds pages beside a file not so marked cannot be the file's own.
// It is another file's, left under this name (by a project renamed while open, say), and opening
// the file with it would read that file's pages as this one's. The header is read again after the
// look at the log, so that the file's own log, removed or started by another copy of the program
// just then, is not taken for a stranger: it would take the file switched to a log and back again
// between the two reads.
bool foreignLogBeside(const QString& path, const QByteArray& header) {
    return !keepsWriteAheadLog(header) && logHoldsPages(path + logSuffix) &&
           !keepsWriteAheadLog(readFileStart(path, headerSize));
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
        if (!sizeMatchesPages(head, file.size(), logBeside)) {
            return ProjectFileKind::Damaged;
        }
        return foreignLogBeside(path, head) ? ProjectFileKind::ForeignLog : ProjectFileKind::Project;
    }
    const QByteArray accessMark("\x00\x01\x00\x00", 4);
    if (head.startsWith(accessMark) &&
        (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB")) {
        return ProjectFileKind::OldAccessFile;
    }
    return ProjectFileKind::NotADatabase;
}

bool pagesBesideFile(const QString& path) {
    return !pagesBesidePath(path).isEmpty();
}

QString pagesBesidePath(const QString& path) {
    if (logHoldsPages(path + logSuffix)) {
        return path + logSuffix;
    }
    return QFileInfo(path + journalSuffix).size() > 0 ? path + journalSuffix : QString();
}

bool standsAloneInLogMode(const QString& path) {
    const bool attached = QFileInfo::exists(path + logSuffix) && QFileInfo::exists(path + logIndexSuffix);
    return !attached && !pagesBesideFile(path) && keepsWriteAheadLog(readFileStart(path, headerSize));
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
    case ProjectFileKind::ForeignLog:
        return ownTextWithPath(OwnText::FileWithForeignLog, language, path);
    }
    return {};
}

} // namespace quendel
