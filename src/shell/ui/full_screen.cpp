/*
 * Maximises a window and scales its controls by the stored full-screen factors, at most once per
 * FullScreenOnce object and only while full screen is on.
 */
#include "shell/ui/full_screen.h"

#include "common/state/display_state.h"
#include "common/ui/scale_form.h"

#include <QWidget>

namespace quendel {

void FullScreenOnce::activated(QWidget& window, const DisplayState& display) {
    if (!display.SCHERMO_INTERO || scaled_) {
        return;
    }
    scaled_ = true;
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.showMaximized();
    SCALA_FORM(window, display.SCALA_X, display.SCALA_Y);
}

} // namespace quendel
