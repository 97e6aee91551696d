#include "common/ui/tab_order.h"

#include <QWidget>

namespace quendel {

void orderTabStops(const QList<QWidget*>& controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // The toolkit leaves the order as it was for a pair in which either takes no focus.
        if (control->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

} // namespace quendel
