#include "common/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quendel {

namespace {

// What the window manager's frame adds to the size of `window`.
QSize frameExtra(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

} // namespace

QPoint placeInside(const QRect& frame, const QRect& workArea) {
    const auto inside = [](int wanted, int start, int available, int length) {
        return std::max(start, std::min(wanted, start + available - length));
    };
    return {inside(frame.x(), workArea.x(), workArea.width(), frame.width()),
            inside(frame.y(), workArea.y(), workArea.height(), frame.height())};
}

QPoint centredPlace(const QSize& size, const QRect& anchor, const QRect& workArea) {
    const QPoint centred(anchor.x() + (anchor.width() - size.width()) / 2,
                         anchor.y() + (anchor.height() - size.height()) / 2);
    return placeInside(QRect(centred, size), workArea);
}

void placeOver(QWidget& window, const QWidget& covered) {
    const QScreen* screen = covered.screen();
    if (screen == nullptr || !covered.isVisible()) {
        return;
    }
    // The dialog will be framed like the window it covers.
    window.move(centredPlace(window.size() + frameExtra(covered), covered.frameGeometry(),
                             screen->availableGeometry()));
}

void placeAt(QWidget& window, const QPoint& place, const QWidget& framedLike) {
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (screen == nullptr) {
        screen = framedLike.screen();
    }
    if (screen == nullptr) {
        return;
    }
    window.move(placeInside(QRect(place, window.size() + frameExtra(framedLike)), screen->availableGeometry()));
}

void keepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr || !window.isVisible()) {
        return;
    }
    const QRect frame = window.frameGeometry();
    const QPoint inside = placeInside(frame, screen->availableGeometry());
    if (inside != frame.topLeft()) {
        window.move(inside);
    }
}

void WindowPlacement::remember(const QWidget& window) {
    if (!window.objectName().isEmpty() && !window.isMaximized() && !window.isFullScreen()) {
        places_.insert(window.objectName(), window.pos());
    }
}

void WindowPlacement::show(QWidget& window) {
    if (last_) {
        lastPlace_ = last_->frameGeometry();
        frameExtra_ = frameExtra(*last_);
        remember(*last_);
    }
    if (!window.isVisible() && !window.isMaximized() && !window.isFullScreen()) {
        // pos() and move() both count the window manager's frame: a window put back where it was
        // read stands there exactly, framed or not yet.
        // A window not shown yet has no frame: it will get one like the window before it.
        QSize size = window.frameGeometry().size();
        if (size == window.size()) {
            size += frameExtra_;
        }
        const auto known = places_.constFind(window.objectName());
        QScreen* screen = known != places_.cend() ? QGuiApplication::screenAt(*known) : nullptr;
        if (screen != nullptr) {
            // Where it stood, as far as it still fits there whole (it may have grown meanwhile).
            window.move(placeInside(QRect(*known, size), screen->availableGeometry()));
        } else {
            screen = lastPlace_.isValid() ? QGuiApplication::screenAt(lastPlace_.center()) : nullptr;
            if (!screen) {
                screen = QGuiApplication::primaryScreen();
            }
            if (screen) {
                const QRect workArea = screen->availableGeometry();
                window.move(centredPlace(size, lastPlace_.isValid() ? lastPlace_ : workArea, workArea));
            }
        }
    }
    window.show();
    last_ = &window;
    lastPlace_ = window.frameGeometry();
    // Kept from the start: a window that fills the screen before the next one takes over (full
    // screen chosen in it) still comes back, or goes back, to where it stood.
    remember(window);
}

} // namespace quendel
