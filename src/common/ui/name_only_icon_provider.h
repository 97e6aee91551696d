#pragma once

#include <QFileIconProvider>

namespace quendel {

// Icons and type names of files judged from their names alone. The toolkit's own provider reads the
// start of every file it lists whose name it does not know, a project and its log among them; opening
// and closing a descriptor of a project in use would drop the locks its connection holds on it. The
// icons are the style's own folder, file and place icons. Every file list of the program (its file
// dialogs, the completion of a typed file name) takes this provider.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

} // namespace quendel
