/*
 * Appends the program's display name to the window title, then measures the result in the window's
 * font made bold.
 */
#include "common/ui/window_title.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>

namespace quendel {

int shownTitleWidth(const QWidget& window) {
    QString title = window.windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    // A title that already equals the program's name gets no suffix, and an empty program name
    // adds nothing.
    if (!program.isEmpty() && title != program) {
        title += QStringLiteral(" \u2014 ") + program;
    }
    QFont font = window.font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title);
}

} // namespace quendel
