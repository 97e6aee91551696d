#include "reports/file_export.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace quendel {

FileExport::FileExport(const QString& target)
    : target_(target), file_(target + QStringLiteral(".XXXXXX")) {
    if (!file_.open()) {
        throw DatabaseError(QStringLiteral("Impossibile creare un file in %1: %2")
                                .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()), file_.errorString()));
    }
    // The export is an ordinary file of the user's, readable by the tools it is made for.
    file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
    // The empty file is a valid empty database; the connection opens it by its name.
    file_.close();
    database_.open(file_.fileName());
}

FileExport::~FileExport() {
    // A file that never replaced the target is removed with the temporary file.
    database_.close();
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
