#include "common/ui/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>

namespace quendel {

// The frame itself: a widget without a background that lies over the window and lets every click
// through to the controls below it.
class FocusFrameOverlay final : public QWidget {
public:
    explicit FocusFrameOverlay(QWidget* window) : QWidget(window) {
        // Named as Qt names its own helpers: it is no control of the window, and whatever walks over
        // a window's controls passes it by.
        setObjectName(QStringLiteral("qt_focus_frame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRectF ring = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(QColor(0x00, 0x00, 0x00), FocusFrame::margin));
        painter.drawRect(ring);
        QPen dashes(QColor(0xff, 0xff, 0x00), 1, Qt::DashLine);
        painter.setPen(dashes);
        painter.drawRect(ring);
    }
};

namespace {

// Whether `widget` is a place the keyboard stops at, shown in an ordinary window.
bool framed(const QWidget* widget) {
    if (widget == nullptr || !(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible()) {
        return false;
    }
    const QWidget* window = widget->window();
    return window != widget && window->windowType() != Qt::Popup;
}

} // namespace

FocusFrame::FocusFrame() {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    follow(QApplication::focusWidget());
}

FocusFrame::~FocusFrame() {
    qApp->removeEventFilter(this);
    delete overlay_.data();
}

void FocusFrame::follow(QWidget* focused) {
    focused_ = framed(focused) ? focused : nullptr;
    place();
}

void FocusFrame::place() {
    if (placing_) {
        return; // the overlay's own arrival in the window
    }
    const QScopedValueRollback busy(placing_, true);
    if (!focused_ || !focused_->isVisible()) {
        if (overlay_) {
            overlay_->hide();
        }
        return;
    }
    QWidget* window = focused_->window();
    if (!overlay_ || overlay_->parentWidget() != window) {
        delete overlay_.data();
        overlay_ = new FocusFrameOverlay(window);
    }
    const QRect place(focused_->mapTo(window, QPoint(0, 0)), focused_->size());
    overlay_->setGeometry(place.adjusted(-margin, -margin, margin, margin));
    // The overlay shows only its ring: the control inside it stays what a person sees and uses.
    const QRegion ring = QRegion(overlay_->rect()) - QRegion(overlay_->rect().adjusted(margin, margin, -margin, -margin));
    overlay_->setMask(ring);
    overlay_->raise();
    overlay_->show();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (focused_ && watched == overlay_ && !placing_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // Something else moved the frame (a window scaling all it holds, say): it goes back around
        // the control.
        place();
        return QObject::eventFilter(watched, event);
    }
    if (focused_ && watched->isWidgetType()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
        case QEvent::ChildAdded: {
            // The focused control, or one of the panels holding it, moved or changed: the frame
            // follows. A control added to the window later would otherwise lie over the frame.
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget == focused_ || widget->isAncestorOf(focused_)) {
                if (event->type() == QEvent::Hide && widget == focused_) {
                    follow(nullptr);
                } else {
                    place();
                }
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quendel
