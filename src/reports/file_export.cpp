#include "reports/file_export.h"

#include "common/own_texts.h"
#include "store/project_file.h"
#include "store/project_file_hold.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace quendel {
namespace {

// The new file's name: hidden, beside the target, with a marker of this program's own in place of a
// suffix anybody might choose ("CASA.DB.backup"), and the six characters QTemporaryFile puts in place
// of "XXXXXX". Only a name of this form is ever taken for a leftover.
const QString newFileMarker = QStringLiteral(".quendel-export-");
const QString newFileSuffix = newFileMarker + QStringLiteral("XXXXXX");

QString newFilePattern(const QString& target) {
    const QFileInfo info(target);
    return info.absoluteDir().filePath(u'.' + info.fileName() + newFileSuffix);
}

// True while an export of another copy of the program is writing `path`: its connection claims it.
bool inUse(const QString& path) {
    ProjectFileHold hold(path);
    return hold.isHeld() && !hold.claimForWriting();
}

} // namespace

FileExport::FileExport(const QString& target, Language language)
    : target_(target), language_(language), file_(newFilePattern(target)) {
    refuseBesideForeignLog();
    removeLeftovers();
    if (!file_.open()) {
        throw DatabaseError(ownTextWithPath(OwnText::ExportFileNotCreated, language_, QFileInfo(target).absolutePath())
                                .arg(file_.errorString()));
    }
    // The export is an ordinary file of the user's, readable by the tools it is made for.
    file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
    // The empty file is a valid empty database; the connection opens it by its name.
    file_.close();
    try {
        database_.openWithoutLog(file_.fileName());
    } catch (const DatabaseError&) {
        removeNewFile();
        throw;
    }
}

FileExport::~FileExport() {
    // A file that never replaced the target is removed, with anything the database kept beside it.
    removeNewFile();
}

void FileExport::refuseBesideForeignLog() const {
    const QString log = pagesBesidePath(target_);
    if (!log.isEmpty()) {
        throw DatabaseError(ownTextWithPath(OwnText::ExportBesideForeignLog, language_, target_)
                                .arg(QDir::toNativeSeparators(log)));
    }
}

void FileExport::removeNewFile() {
    database_.close();
    const QString name = file_.fileName();
    if (file_.autoRemove()) {
        file_.remove();
    }
    for (const QString& suffix : databaseSideSuffixes) {
        QFile::remove(name + suffix);
    }
}

void FileExport::removeLeftovers() const {
    const QFileInfo target(target_);
    const QRegularExpression leftover(QStringLiteral("^\\.") + QRegularExpression::escape(target.fileName()) +
                                      QRegularExpression::escape(newFileMarker) +
                                      QStringLiteral("[A-Za-z0-9]{6}(-wal|-shm|-journal)?$"));
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = leftover.match(name);
        if (!match.hasMatch()) {
            continue;
        }
        const QString newFile = folder.filePath(name.chopped(match.capturedLength(1)));
        if (!inUse(newFile)) {
            QFile::remove(folder.filePath(name));
        }
    }
}

void FileExport::replaceTarget() {
    database_.close();
    // Looked at once more: another program may have left one there meanwhile.
    refuseBesideForeignLog();
    std::error_code error;
    // A rename within one folder replaces the target at once: no reader ever sees half a file.
    std::filesystem::rename(std::filesystem::path(file_.fileName().toStdU16String()),
                            std::filesystem::path(target_.toStdU16String()), error);
    if (error) {
        throw DatabaseError(ownTextWithPath(OwnText::ExportFileNotReplaced, language_, target_)
                                .arg(QString::fromStdString(error.message())));
    }
    // The file now has the target's name; nothing is left to remove.
    file_.setAutoRemove(false);
}

} // namespace quendel
