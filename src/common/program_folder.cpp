#include "common/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quendel {

ProgramFolder::ProgramFolder(QString path) : path_(QDir::cleanPath(std::move(path))) {
    QDir().mkpath(path_);
}

ProgramFolder ProgramFolder::fromEnvironment() {
    const QString fromEnvironment = qEnvironmentVariable("QUENDEL_HOME");
    if (!fromEnvironment.isEmpty()) {
        return ProgramFolder(fromEnvironment);
    }
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return ProgramFolder(QDir(home).filePath(QStringLiteral("Quendel")));
}

QString ProgramFolder::filePath(const QString& fileName) const {
    return QDir(path_).filePath(fileName);
}

void ProgramFolder::provideMissingFiles(const QString& shippedFolder, const QStringList& fileNames) const {
    for (const QString& name : fileNames) {
        const QString target = filePath(name);
        const QString source = QDir(shippedFolder).filePath(name);
        if (!QFileInfo::exists(target) && QFileInfo::exists(source) && QFile::copy(source, target)) {
            // A copy of a read-only installed file must stay writable for the user.
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
        }
    }
}

} // namespace quendel
