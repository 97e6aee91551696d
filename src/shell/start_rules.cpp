/*
 * Small helpers for the start window: a project name from a file path, the full-screen scale
 * factors and the version caption.
 */
#include "shell/start_rules.h"

#include "common/text_number.h"

#include <QFileInfo>

namespace quendel {

QString projectNameOfFile(const QString& path) {
    const QString title = QFileInfo(path).fileName();
    // Longer names lose their last four characters, taken as the extension: "CASA.MRB" gives
    // "CASA". Shorter ones are cut at their last dot.
    if (title.size() > 4) {
        return title.chopped(4);
    }
    const qsizetype dot = title.lastIndexOf(u'.');
    return dot < 0 ? title : title.left(dot);
}

FullScreenScale fullScreenScale(double widthTwips, double heightTwips) {
    FullScreenScale scale;
    // The scale is in percent of the design size: a screen twice the design height gives 200, and
    // the cast drops any fraction.
    scale.SCALA_Y = static_cast<qint32>(roundHalfEven(heightTwips * 100) / windowDesignHeightTwips);
    scale.SCALA_X = static_cast<qint32>(roundHalfEven(widthTwips * 100) / windowDesignWidthTwips);
    return scale;
}

QString versionCaption() {
    return QStringLiteral("V. ") + QStringLiteral(QUENDEL_VERSION);
}

} // namespace quendel
