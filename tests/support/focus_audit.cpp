#include "support/focus_audit.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QWidget>

namespace quendel::test {
namespace {

QString pathOf(const QWidget& control, const QWidget& window) {
    QStringList names;
    for (const QWidget* at = &control; at != nullptr && at != &window; at = at->parentWidget()) {
        names.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                 : at->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// What a person sees of the window around `control`, a few pixels beyond its edges included.
QImage around(QWidget& window, const QWidget& control) {
    const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
    QApplication::processEvents();
    return window.grab(place.adjusted(-4, -4, 4, 4)).toImage();
}

} // namespace

QStringList unseenFocusStops(QWidget& window) {
    const QPointer<QWidget> before = QApplication::focusWidget();
    QStringList unseen;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(&window) || !control->isEnabled() ||
            control->focusProxy() != nullptr || control->window() != &window) {
            continue;
        }
        window.setFocus(Qt::OtherFocusReason);
        const QImage without = around(window, *control);
        control->setFocus(Qt::TabFocusReason);
        const QImage with = around(window, *control);
        if (with == without) {
            unseen.append(pathOf(*control, window));
        }
    }
    if (before) {
        before->setFocus(Qt::OtherFocusReason);
    }
    return unseen;
}

} // namespace quendel::test
