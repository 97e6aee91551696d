#include "common/ui/full_screen.h"

#include "common/scaling.h"
#include "common/state/display_state.h"
#include "common/ui/scale_form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace quendel {

namespace {

// A length of the window scaled by `scale`, as it was at design size.
int unscaled(int length, qint32 scale) {
    return scale > 0 ? static_cast<int>(std::lround(length * 100.0 / scale)) : length;
}

QRect scaledPlace(const QRect& design, qint32 scaleX, qint32 scaleY) {
    const ControlGeometry placed =
        scaleControl({design.x(), design.y(), design.width(), design.height(), 0}, scaleX, scaleY);
    return {placed.left, placed.top, placed.width, placed.height};
}

} // namespace

// Watches a scaled window and every control in it for what the window does to them later.
class FullScreenOnce::Watcher final : public QObject {
public:
    Watcher(FullScreenOnce& owner, QWidget& window) : QObject(&window), owner_(owner), window_(window) {
        window.installEventFilter(this);
        for (QWidget* control : window.findChildren<QWidget*>()) {
            control->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
            // Watched from its birth, so that what is later put inside it is seen too.
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
                child->installEventFilter(this);
            }
            break;
        case QEvent::ChildPolished:
            // A control is polished once, before it is first shown or measured.
            if (QObject* child = static_cast<QChildEvent*>(event)->child();
                child->isWidgetType() && static_cast<QWidget*>(child)->window() == &window_) {
                owner_.lateControl(*static_cast<QWidget*>(child));
            }
            break;
        case QEvent::StyleChange:
            if (ControlDesign* design = owner_.designOf(*static_cast<QWidget*>(watched))) {
                owner_.styleSheetSet(*design);
            }
            break;
        case QEvent::FontChange:
            if (ControlDesign* design = owner_.designOf(*static_cast<QWidget*>(watched))) {
                owner_.fontSet(*design);
            }
            break;
        case QEvent::Resize:
            if (watched == &window_) {
                owner_.refit(window_);
                owner_.resized(window_);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    FullScreenOnce& owner_;
    QWidget& window_;
};

FullScreenOnce::~FullScreenOnce() {
    // The watcher belongs to the window, which outlives this record of it.
    delete watcher_.data();
}

void FullScreenOnce::rememberDesign(QWidget& window) {
    designSize_ = window.size();
    // A window activated before the window manager has framed it knows only where its frame was
    // asked to go: that is the place it goes back to, frame included.
    placeIsFrame_ = window.frameGeometry().topLeft() == window.geometry().topLeft();
    designPlace_ = placeIsFrame_ ? window.pos() : window.geometry().topLeft();
    designMinimum_ = window.minimumSize();
    designMaximum_ = window.maximumSize();
    designStyleSheet_ = window.styleSheet();
    designFont_ = window.font();
    designOwnFont_ = window.testAttribute(Qt::WA_SetFont);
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
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            design.iconSize = button->iconSize();
        }
        design.background = control->parentWidget() == &window && control->geometry().contains(window.rect());
        design_.push_back(design);
    }
}

// What the scaling gave each control, once it has run.
void FullScreenOnce::rememberScaled() {
    for (ControlDesign& design : design_) {
        if (design.control) {
            design.scaledStyleSheet = design.control->styleSheet();
            design.scaledFontSize = design.control->font().pointSizeF() != design.font.pointSizeF()
                                        ? design.control->font().pointSizeF()
                                        : 0;
        }
    }
}

FullScreenOnce::ControlDesign* FullScreenOnce::designOf(const QWidget& control) {
    const auto found = std::find_if(design_.begin(), design_.end(),
                                    [&control](const ControlDesign& design) { return design.control == &control; });
    return found != design_.end() ? &*found : nullptr;
}

void FullScreenOnce::lateControl(QWidget& control) {
    if (!scaled_ || control.isWindow() || designOf(control) != nullptr) {
        return;
    }
    const QScopedValueRollback busy(rescaling_, true);
    QWidget* window = control.window();
    ControlDesign design;
    design.control = &control;
    design.font = control.font();
    design.margins = control.contentsMargins();
    design.styleSheet = control.styleSheet();
    design.ownFont = control.testAttribute(Qt::WA_SetFont);
    design.ownStyle = control.testAttribute(Qt::WA_SetStyle);
    design.late = true;
    if (!design.styleSheet.isEmpty()) {
        design.scaledStyleSheet = scaledStyleSheet(design.styleSheet, scaleX_, scaleY_, textScale_);
        control.setStyleSheet(design.scaledStyleSheet);
    }
    if (auto* picture = qobject_cast<QLabel*>(&control); picture && !picture->hasScaledContents()) {
        design.picture = picture->pixmap();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        design.iconSize = button->iconSize();
    }
    scaleControlLook(control, design.margins, scaleX_, scaleY_);
    // A font of its own was given at design size; one taken from a scaled control or from the window
    // is already at the scale. It is taken from the control that gives it, the nearest one above with
    // a font of its own, else the window: a panel with a style sheet in between keeps the font it had
    // at design size, since the toolkit hands a window's new font to no control with a style sheet.
    bool fontAtDesign = design.ownFont;
    const QWidget* fontGiver = window;
    for (QWidget* from = control.parentWidget(); !fontAtDesign && from != nullptr && from != window;
         from = from->parentWidget()) {
        if (from->testAttribute(Qt::WA_SetFont)) {
            const ControlDesign* parentDesign = designOf(*from);
            fontAtDesign = parentDesign == nullptr || parentDesign->scaledFontSize == 0;
            fontGiver = from;
            break;
        }
    }
    if (fontAtDesign) {
        scaleFont(control, design.font, textScale_);
    } else {
        // Given as its own, as the scaling gives every text control its font: a style sheet would
        // otherwise hand it the program's font.
        scaleFont(control, fontGiver->font(), 100);
    }
    if (control.font().pointSizeF() != design.font.pointSizeF() || !fontAtDesign) {
        design.scaledFontSize = control.font().pointSizeF();
    }
    design_.push_back(design);
}

void FullScreenOnce::styleSheetSet(ControlDesign& design) {
    QWidget& control = *design.control;
    if (rescaling_ || control.styleSheet() == design.scaledStyleSheet) {
        return;
    }
    // The window gave the control a style sheet of its own, in design units.
    const QScopedValueRollback busy(rescaling_, true);
    design.styleSheet = control.styleSheet();
    design.scaledStyleSheet = scaledStyleSheet(design.styleSheet, scaleX_, scaleY_, textScale_);
    control.setStyleSheet(design.scaledStyleSheet);
}

void FullScreenOnce::fontSet(ControlDesign& design) {
    QWidget& control = *design.control;
    if (rescaling_ || design.scaledFontSize == 0 || !control.testAttribute(Qt::WA_SetFont) ||
        control.font().pointSizeF() == design.scaledFontSize) {
        return;
    }
    // The window gave the control a font of its own, at design size.
    const QScopedValueRollback busy(rescaling_, true);
    design.font = control.font();
    design.ownFont = true;
    scaleFont(control, design.font, textScale_);
    design.scaledFontSize = control.font().pointSizeF();
}

void FullScreenOnce::resized(QWidget& window) {
    for (const ControlDesign& design : design_) {
        if (!design.background || !design.control) {
            continue;
        }
        design.control->setGeometry(window.rect());
        auto* picture = qobject_cast<QLabel*>(design.control.data());
        if (picture && !design.picture.isNull() && !picture->hasScaledContents()) {
            picture->setPixmap(design.picture.scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
}

void FullScreenOnce::setDesignSize(QWidget& window, const QSize& size) const {
    if (!scaled_) {
        window.setFixedSize(size);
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
    runScaleX_ = display.SCALA_X;
    runScaleY_ = display.SCALA_Y;
    scaleX_ = fittedScale(runScaleX_, contents.width(), designSize_.width());
    scaleY_ = fittedScale(runScaleY_, contents.height(), designSize_.height());
    textScale_ = textScale(scaleX_, runScaleX_);
    SCALA_FORM(window, scaleX_, scaleY_, textScale_);
    rememberScaled();
    // Controls that covered the whole window cover it at whatever size the window manager gives it.
    resized(window);
    watcher_ = new Watcher(*this, window);
}

QPoint FullScreenOnce::place(const QPoint& design) const {
    const ControlGeometry placed = scaleControl({design.x(), design.y(), 0, 0, 0}, scaleX(), scaleY());
    return {placed.left, placed.top};
}

QRect FullScreenOnce::place(const QRect& design) const {
    return scaledPlace(design, scaleX(), scaleY());
}

void FullScreenOnce::leave(QWidget& window) {
    if (!scaled_) {
        return;
    }
    delete watcher_.data();
    scaled_ = false;
    // As showNormal() does, without showing a window that is hidden.
    window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    window.setMinimumSize(designMinimum_);
    window.setMaximumSize(designMaximum_);
    // The contents go back where they stood. Placing the frame instead would count on the frame
    // margins the window manager last gave, those of the maximised window, which has no border;
    // only a window whose frame was not there yet goes back by the place asked for its frame.
    if (placeIsFrame_) {
        window.resize(designSize_);
        window.move(designPlace_);
    } else {
        window.setGeometry(QRect(designPlace_, designSize_));
    }
    // A hidden window's own place reaches the window system only as it shows, where the maximised
    // place the window system kept as its normal one would win: it is told now.
    if (QWindow* native = window.windowHandle(); native != nullptr && !window.isVisible()) {
        native->setGeometry(window.geometry());
    }
    if (window.styleSheet() != designStyleSheet_) {
        window.setStyleSheet(designStyleSheet_);
    }
    window.setFont(designOwnFont_ ? designFont_ : QFont());
    for (const ControlDesign& design : design_) {
        if (design.control != nullptr && !design.late) {
            design.control->setGeometry(design.place);
        }
    }
    restoreLooks(FontsBack::AsDesigned);
    design_.clear();
}

void FullScreenOnce::restoreLooks(FontsBack fonts) {
    for (const ControlDesign& design : design_) {
        QWidget* control = design.control.data();
        if (control == nullptr) {
            continue;
        }
        control->setContentsMargins(design.margins);
        if (control->styleSheet() != design.styleSheet) {
            control->setStyleSheet(design.styleSheet);
        }
        // A font taken from the parent is taken from it again, unless the window is scaled anew at
        // once: a panel with a style sheet would then hand on no font, and each control is given its
        // design font as its own.
        control->setFont(design.ownFont || fonts == FontsBack::AsOwn ? design.font : QFont());
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            combo->view()->setFont(QFont());
        }
        if (!design.ownStyle) {
            giveStyle(*control, nullptr);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr && design.iconSize.isValid()) {
            button->setIconSize(design.iconSize);
        }
        if (auto* picture = qobject_cast<QLabel*>(control); picture && !design.picture.isNull()) {
            // A picture drawn at its control's size is drawn at its own again; one that was scaled
            // is put back.
            if (picture->hasScaledContents()) {
                picture->setScaledContents(false);
                if (design.background) {
                    picture->setPixmap(design.picture);
                }
            } else {
                picture->setPixmap(design.picture);
            }
        }
    }
}

void FullScreenOnce::refit(QWidget& window) {
    const qint32 scaleX = fittedScale(runScaleX_, window.width(), designSize_.width());
    const qint32 scaleY = fittedScale(runScaleY_, window.height(), designSize_.height());
    if (!scaled_ || rescaling_ || (scaleX == scaleX_ && scaleY == scaleY_)) {
        return;
    }
    const QScopedValueRollback busy(rescaling_, true);
    // Each control placed by hand goes back to its place at design size: the one it was designed
    // with while it still stands there at the old factors, else (placed by the window since) where
    // it stands now, taken back by the old factors.
    for (const ControlDesign& design : design_) {
        QWidget* control = design.control.data();
        if (control == nullptr || placedByParent(control)) {
            continue;
        }
        const QRect now = control->geometry();
        QRect atDesign = QRect(unscaled(now.x(), scaleX_), unscaled(now.y(), scaleY_), unscaled(now.width(), scaleX_),
                               unscaled(now.height(), scaleY_));
        if (!design.late && scaledPlace(design.place, scaleX_, scaleY_) == now) {
            atDesign = design.place;
        }
        if (pageOfScrollArea(control)) {
            control->resize(atDesign.size());
        } else {
            control->setGeometry(atDesign);
        }
    }
    if (window.styleSheet() != designStyleSheet_) {
        window.setStyleSheet(designStyleSheet_);
    }
    window.setFont(designFont_);
    restoreLooks(FontsBack::AsOwn);
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    textScale_ = textScale(scaleX_, runScaleX_);
    SCALA_FORM(window, scaleX_, scaleY_, textScale_);
    rememberScaled();
    // Panels laid out by a layout measure their controls again at once, at their new fonts.
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        layout->invalidate();
        layout->activate();
    }
}

QRect maximisedContents(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect contents = window.geometry();
    const QMargins margins(contents.left() - frame.left(), contents.top() - frame.top(),
                           frame.right() - contents.right(), frame.bottom() - contents.bottom());
    return window.screen()->availableGeometry().marginsRemoved(margins);
}

} // namespace quendel
