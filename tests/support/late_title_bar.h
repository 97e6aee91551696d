#pragma once

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace quendel::test {

// Plays a window manager that frames a maximised window only after it has shown: the title bar it
// then adds takes its height off the top of the window, which had already laid itself out for the
// whole work area. Each time a window is maximised, for as long as this object lives.
class LateTitleBar final : public QObject {
public:
    explicit LateTitleBar(int height) : height_(height) { qApp->installEventFilter(this); }
    ~LateTitleBar() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QPointer<QWidget> window(static_cast<QWidget*>(watched));
            QTimer::singleShot(0, this, [this, window] { frame(window); });
        }
        return false;
    }

private:
    void frame(QWidget* window) const {
        // Only a maximised window that still covers the whole work area has no title bar yet.
        if (window == nullptr || !window->isVisible() || !window->isMaximized() ||
            window->frameGeometry() != window->screen()->availableGeometry()) {
            return;
        }
        // The offscreen platform takes no new place for a maximised window: the place is given to the
        // window as to any other, and the window is told it is still maximised, as a window manager's
        // answer leaves it.
        const Qt::WindowStates state = window->windowState();
        window->setGeometry(window->geometry().adjusted(0, height_, 0, 0));
        window->overrideWindowState(state);
    }

    int height_;
};

} // namespace quendel::test
