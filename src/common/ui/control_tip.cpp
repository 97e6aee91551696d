#include "common/ui/control_tip.h"

#include <QString>
#include <QToolTip>
#include <QWidget>

namespace quendel {

namespace {

// Long enough to read two short sentences.
constexpr int tipShownMs = 6000;

} // namespace

void showTipAt(QWidget& control, const QString& text) {
    const QPoint below = control.mapToGlobal(QPoint(control.width() / 2, control.height()));
    QToolTip::showText(below, text, &control, QRect(), tipShownMs);
}

} // namespace quendel
