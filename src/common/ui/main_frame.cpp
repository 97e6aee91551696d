#include "common/ui/main_frame.h"

#include "common/state/session_flags.h"
#include "common/ui/twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QTimer>

namespace quendel {

namespace {
constexpr int frameWidthTwips = 11900;
}

MDIForm1::MDIForm1(SessionFlags& flags, QWidget* parent)
    : QMainWindow(parent), flags_(flags), area_(new QMdiArea(this)) {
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
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        // Leaving the change event first lets the window manager finish its own state change.
        QTimer::singleShot(0, this, [this] { setWindowState(Qt::WindowNoState); });
    }
}

} // namespace quendel
