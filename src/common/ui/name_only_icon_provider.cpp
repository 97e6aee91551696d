#include "common/ui/name_only_icon_provider.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>

namespace quendel {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (!info.isFile()) {
        return QFileIconProvider::type(info);
    }
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    if (mime.isDefault()) {
        // A name the type database does not know, projects among them: named after the extension, in
        // the words the toolkit's own dialog uses.
        return QCoreApplication::translate("QFileDialog", "%1 File").arg(info.suffix());
    }
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

} // namespace quendel
