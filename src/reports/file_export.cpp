#include "reports/file_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace quendel {
namespace {

// The suffix QTemporaryFile puts in place of "XXXXXX", and the files SQLite may keep beside a database.
const QString newFileSuffix = QStringLiteral(".XXXXXX");
const QStringList sideFileSuffixes{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

} // namespace

FileExport::FileExport(const QString& target) : target_(target), file_(target + newFileSuffix) {
    removeLeftovers();
    if (!file_.open()) {
        throw DatabaseError(QStringLiteral("Impossibile creare un file in %1: %2")
                                .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()), file_.errorString()));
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

void FileExport::removeNewFile() {
    database_.close();
    const QString name = file_.fileName();
    if (file_.autoRemove()) {
        file_.remove();
    }
    for (const QString& suffix : sideFileSuffixes) {
        QFile::remove(name + suffix);
    }
}

void FileExport::removeLeftovers() const {
    const QFileInfo target(target_);
    const QRegularExpression leftover(u'^' + QRegularExpression::escape(target.fileName()) +
                                      QStringLiteral("\\.[A-Za-z0-9]{6}(-wal|-shm|-journal)?$"));
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (leftover.match(name).hasMatch()) {
            QFile::remove(folder.filePath(name));
        }
    }
}

void FileExport::replaceTarget() {
    database_.close();
    std::error_code error;
    // A rename within one folder replaces the target at once: no reader ever sees half a file.
    std::filesystem::rename(std::filesystem::path(file_.fileName().toStdU16String()),
                            std::filesystem::path(target_.toStdU16String()), error);
    if (error) {
        throw DatabaseError(QStringLiteral("Impossibile scrivere il file %1: %2")
                                .arg(QDir::toNativeSeparators(target_), QString::fromStdString(error.message())));
    }
    // The file now has the target's name; nothing is left to remove.
    file_.setAutoRemove(false);
}

} // namespace quendel
