#include "reports/print_target.h"

#include "store/project_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

namespace quendel {
namespace {

// Links followed before giving up, as the system does.
constexpr int mostLinksFollowed = 40;

// The path at which a write to `path` lands: every symbolic link on the way followed, including one
// that leads to nothing yet (writing through it would create its target).
QString reachedPath(const QString& path) {
    QString reached = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int links = 0; links < mostLinksFollowed; ++links) {
        const QFileInfo file(reached);
        if (!file.isSymLink()) {
            break;
        }
        reached = QDir::cleanPath(file.symLinkTarget());
    }
    const QFileInfo file(reached);
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty()) {
        return canonical;
    }
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? reached : QDir(folder).filePath(file.fileName());
}

// A file as the system knows it: by device and inode where one stands at the path, else by the path.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    QString path;

    bool operator==(const FileIdentity& other) const {
        return exists == other.exists &&
               (exists ? device == other.device && inode == other.inode : path == other.path);
    }
};

FileIdentity identityAt(const QString& reached) {
    struct stat status {};
    if (::stat(QFile::encodeName(reached).constData(), &status) == 0) {
        return {true, status.st_dev, status.st_ino, {}};
    }
    return {false, 0, 0, reached};
}

} // namespace

bool mayPrintInto(const QString& path, const QString& openProject) {
    const QString reached = reachedPath(path);
    if (hasProjectFileName(path) || hasProjectFileName(reached)) {
        return false;
    }
    if (openProject.isEmpty()) {
        return true;
    }
    const FileIdentity target = identityAt(reached);
    if (identityAt(reachedPath(openProject)) == target) {
        return false;
    }
    return std::none_of(databaseSideSuffixes.cbegin(), databaseSideSuffixes.cend(), [&](const QString& side) {
        return identityAt(reachedPath(openProject + side)) == target;
    });
}

} // namespace quendel
