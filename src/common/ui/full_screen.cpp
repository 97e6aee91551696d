#include "common/ui/full_screen.h"

#include "common/state/display_state.h"
#include "common/ui/scale_form.h"

#include <QScreen>
#include <QWidget>

namespace quendel {

void FullScreenOnce::activated(QWidget& window, const DisplayState& display) {
    if (!display.SCHERMO_INTERO || scaled_) {
        return;
    }
    scaled_ = true;
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The maximised state alone leaves the size to the window manager; without one the window would
    // keep its size, so it is also given the place itself.
    window.setGeometry(maximisedContents(window));
    window.showMaximized();
    SCALA_FORM(window, display.SCALA_X, display.SCALA_Y);
}

QRect maximisedContents(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect contents = window.geometry();
    const QMargins margins(contents.left() - frame.left(), contents.top() - frame.top(),
                           frame.right() - contents.right(), frame.bottom() - contents.bottom());
    return window.screen()->availableGeometry().marginsRemoved(margins);
}

} // namespace quendel
