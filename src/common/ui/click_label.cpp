/*
 * Emits clicked() for a left-button release inside the label, then passes the release to QLabel.
 */
#include "common/ui/click_label.h"

#include <QMouseEvent>

namespace quendel {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace quendel
