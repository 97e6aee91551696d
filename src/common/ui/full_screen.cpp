#include "common/ui/full_screen.h"

#include "common/scaling.h"
#include "common/state/display_state.h"
#include "common/ui/scale_form.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QScreen>

namespace quendel {

void FullScreenOnce::rememberDesign(QWidget& window) {
    designSize_ = window.size();
    designMinimum_ = window.minimumSize();
    designMaximum_ = window.maximumSize();
    designStyleSheet_ = window.styleSheet();
    design_.clear();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow()) {
            continue;
        }
        ControlDesign design;
        design.control = control;
        design.place = control->geometry();
        design.font = control->font();
        design.margins = control->contentsMargins();
        design.styleSheet = control->styleSheet();
        design.ownFont = control->testAttribute(Qt::WA_SetFont);
        design.ownStyle = control->testAttribute(Qt::WA_SetStyle);
        if (const auto* picture = qobject_cast<const QLabel*>(control); picture && !picture->hasScaledContents()) {
            design.picture = picture->pixmap();
        }
        design.background = control->parentWidget() == &window && control->geometry().contains(window.rect());
        design_.push_back(design);
    }
}

void FullScreenOnce::activated(QWidget& window, const DisplayState& display) {
    if (!display.SCHERMO_INTERO || scaled_) {
        return;
    }
    scaled_ = true;
    rememberDesign(window);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The maximised state alone leaves the size to the window manager; without one the window would
    // keep its size, so it is also given the place itself.
    const QRect contents = maximisedContents(window);
    window.setGeometry(contents);
    window.showMaximized();
    scaleX_ = fittedScale(display.SCALA_X, contents.width(), designSize_.width());
    scaleY_ = fittedScale(display.SCALA_Y, contents.height(), designSize_.height());
    SCALA_FORM(window, scaleX_, scaleY_);
    for (const ControlDesign& design : design_) {
        if (!design.background || !design.control) {
            continue;
        }
        design.control->setGeometry(QRect(QPoint(0, 0), contents.size()));
        if (auto* picture = qobject_cast<QLabel*>(design.control.data()); picture && !design.picture.isNull()) {
            picture->setPixmap(design.picture.scaled(contents.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
}

QPoint FullScreenOnce::place(const QPoint& design) const {
    const ControlGeometry placed = scaleControl({design.x(), design.y(), 0, 0, 0}, scaleX(), scaleY());
    return {placed.left, placed.top};
}

void FullScreenOnce::leave(QWidget& window) {
    if (!scaled_) {
        return;
    }
    scaled_ = false;
    window.showNormal();
    window.setMinimumSize(designMinimum_);
    window.setMaximumSize(designMaximum_);
    window.resize(designSize_);
    if (window.styleSheet() != designStyleSheet_) {
        window.setStyleSheet(designStyleSheet_);
    }
    for (const ControlDesign& design : design_) {
        QWidget* control = design.control.data();
        if (control == nullptr) {
            continue;
        }
        control->setGeometry(design.place);
        control->setContentsMargins(design.margins);
        if (control->styleSheet() != design.styleSheet) {
            control->setStyleSheet(design.styleSheet);
        }
        // A font taken from the parent is taken from it again.
        control->setFont(design.ownFont ? design.font : QFont());
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            combo->view()->setFont(QFont());
        }
        if (!design.ownStyle) {
            control->setStyle(nullptr);
        }
        if (auto* picture = qobject_cast<QLabel*>(control); picture && !design.picture.isNull()) {
            picture->setPixmap(design.picture);
        }
    }
    design_.clear();
}

QRect maximisedContents(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect contents = window.geometry();
    const QMargins margins(contents.left() - frame.left(), contents.top() - frame.top(),
                           frame.right() - contents.right(), frame.bottom() - contents.bottom());
    return window.screen()->availableGeometry().marginsRemoved(margins);
}

} // namespace quendel
