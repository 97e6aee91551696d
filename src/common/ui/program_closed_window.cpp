/*
 * Refuses every close unless unload() has set the flag first; then runs unloading() before the
 * close goes on.
 */
#include "common/ui/program_closed_window.h"

#include <QCloseEvent>

namespace quendel {

void ProgramClosedWindow::unload() {
    unloading_ = true;
    close();
}

void ProgramClosedWindow::closeEvent(QCloseEvent* event) {
    if (!unloading_) {
        event->ignore();
        return;
    }
    unloading();
    QWidget::closeEvent(event);
}

} // namespace quendel
