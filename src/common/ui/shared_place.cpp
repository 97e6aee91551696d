/*
 * Keeps one panel of a place shown: the constructor stores the panels as guarded pointers, and
 * show() shows the chosen one before hiding the rest.
 */
#include "common/ui/shared_place.h"

namespace quendel {

SharedPlace::SharedPlace(const QList<QWidget*>& panels) {
    for (QWidget* panel : panels) {
        panels_.append(panel);
    }
}

void SharedPlace::show(QWidget* panel) {
    Q_ASSERT(panel == nullptr || panels_.contains(panel));
    if (panel != nullptr) {
        panel->show();
    }
    for (const QPointer<QWidget>& other : std::as_const(panels_)) {
        // A panel destroyed since construction reads as null and is skipped.
        if (other && other != panel) {
            other->hide();
        }
    }
}

} // namespace quendel
