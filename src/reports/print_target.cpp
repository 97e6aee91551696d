#include "reports/print_target.h"

#include "store/file_identity.h"
#include "store/project_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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

// Whether two reached paths lead to one file: by device and inode where a file stands, else by the
// path itself (a file not written yet).
bool leadToOneFile(const QString& reached, const QString& other) {
    const FileIdentity file = FileIdentity::at(reached);
    const FileIdentity otherFile = FileIdentity::at(other);
    return file.exists || otherFile.exists ? file.isSameFileAs(otherFile) : reached == other;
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
    if (leadToOneFile(reached, reachedPath(openProject))) {
        return false;
    }
    return std::none_of(databaseSideSuffixes.cbegin(), databaseSideSuffixes.cend(), [&](const QString& side) {
        return leadToOneFile(reached, reachedPath(openProject + side));
    });
}

} // namespace quendel
