#include "common/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// An error that says the disk (or the user's share of it) has no room left.
bool meansDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

} // namespace

ProgramFolder::WriteCheck ProgramFolder::checkWriting() const {
    const QByteArray folder = QFile::encodeName(path_);
    // A folder that could not be made says why when it is asked for once more.
    if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST) {
        return meansDiskFull(errno) ? WriteCheck::DiskFull : WriteCheck::NotWritable;
    }
    const QByteArray probe = QFile::encodeName(filePath(QStringLiteral(".quendel.probe")));
    const int file = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) {
        return meansDiskFull(errno) ? WriteCheck::DiskFull : WriteCheck::NotWritable;
    }
    // A disk with too little room writes part of the bytes, or none.
    static constexpr char bytes[] = "quendel";
    const ssize_t written = ::write(file, bytes, sizeof bytes);
    const int writeError = errno;
    ::close(file);
    ::unlink(probe.constData());
    if (written == static_cast<ssize_t>(sizeof bytes)) {
        return WriteCheck::Writable;
    }
    return written >= 0 || meansDiskFull(writeError) ? WriteCheck::DiskFull : WriteCheck::NotWritable;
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
