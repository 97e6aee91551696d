#include "common/ui/main_frame.h"

#include "common/state/display_state.h"
#include "common/state/session_flags.h"
#include "common/ui/twips.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QMdiArea>
#include <QTimer>

namespace quendel {

namespace {
constexpr int frameWidthTwips = 11900;
}

MDIForm1::MDIForm1(SessionFlags& flags, const DisplayState& display, QWidget* parent)
    : QMainWindow(parent), flags_(flags), display_(display), area_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("MDIForm1"));
    setCentralWidget(area_);
    setFixedWidth(twipsToPixels(frameWidthTwips));
    resize(twipsToPixels(frameWidthTwips), twipsToPixels(8232));
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // While the project window is loaded the program goes on: the report goes away, the frame hides.
    if (flags_.USCITA_PERMESSA == u"NO") {
        event->ignore();
        area_->closeAllSubWindows();
        hide();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MDIForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & ~Qt::WindowActive) != keptState()) {
        // Leaving the change event first lets the window manager finish its own state change.
        QTimer::singleShot(0, this, [this] { setWindowState(keptState()); });
    }
}

Qt::WindowStates MDIForm1::keptState() const {
    return fullScreen_.scaled() ? Qt::WindowMaximized : Qt::WindowNoState;
}

// The frame shows only with a report and hides when the report closes: each report it shows is a load
// of it, maximised and scaled once in full screen, with the report's page.
void MDIForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fullScreen_.activated(*this, display_);
}

void MDIForm1::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (!event->spontaneous()) {
        fullScreen_.leave(*this);
    }
}

} // namespace quendel
