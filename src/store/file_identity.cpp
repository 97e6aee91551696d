/*
 * Looks up a path's device and inode with stat(); any stat failure gives the default identity,
 * which does not exist.
 */
#include "store/file_identity.h"

#include <QFile>

#include <sys/stat.h>

namespace quendel {

FileIdentity FileIdentity::at(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {true, status.st_dev, status.st_ino};
}

} // namespace quendel
