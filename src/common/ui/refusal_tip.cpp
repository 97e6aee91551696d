#include "common/ui/refusal_tip.h"

#include "common/clock.h"
#include "common/system_clock.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace quendel {
namespace {

// How long a tip stays after the last key typed in its box, when nothing sends it away sooner.
constexpr int tipShownMs = 6000;
// The widest a tip grows before its text is broken into lines.
constexpr int widestTip = 460;
// The room between the box and its tip.
constexpr int gap = 2;

// The clock refusal tips keep time by, when the program has given one.
Clock* timingClock = nullptr;

// A tip window over the box's window: it never takes the keyboard or becomes the active window, so
// the box keeps both, and it takes no click, which goes through it to the control under it. While it
// is shown it watches every event of the program for what sends it away. It is no child of the
// window, from which it would take style sheets and the scaling of its controls.
class RefusalTip final : public QWidget {
public:
    explicit RefusalTip(QWidget& window)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                               Qt::WindowTransparentForInput),
          window_(&window) {
        setObjectName(QStringLiteral("refusalTip"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_StyledBackground);
        setFocusPolicy(Qt::NoFocus);
        // Its own look, whatever the window's style sheet gives its labels.
        setStyleSheet(QStringLiteral("#refusalTip { background: #fff4c2; border: 1px solid #8a6a00; }"
                                     "#refusalTip QLabel { background: transparent; color: #1e1a00; border: none; }"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 6, 10, 6);
        row->setSpacing(8);
        auto* icon = new QLabel(this);
        const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize, iconSize));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
        text_ = new QLabel(this);
        text_->setObjectName(QStringLiteral("refusalTipText"));
        text_->setTextFormat(Qt::PlainText);
        row->addWidget(text_, 1);
        row->setSizeConstraint(QLayout::SetFixedSize);
    }

    ~RefusalTip() override {
        stopExpiry();
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeEventFilter(this);
        }
    }

    RefusalTip(const RefusalTip&) = delete;
    RefusalTip& operator=(const RefusalTip&) = delete;

    void tell(QWidget& box, const QString& text) {
        box_ = &box;
        const int natural = text_->fontMetrics().horizontalAdvance(text) + 4;
        text_->setWordWrap(natural > widestTip);
        text_->setFixedWidth(std::min(natural, widestTip));
        text_->setText(text);
        // Told again while it is up, it comes up anew: the person sees that this key was refused too.
        hide();
        adjustSize();
        move(placeBeside(box));
        winId();
        if (window_ != nullptr && window_->windowHandle() != nullptr) {
            windowHandle()->setTransientParent(window_->windowHandle());
        }
        show();
        raise();
        // On X11 the tip's window can come up taking clicks whatever it was made with (the flag is
        // taken as already applied to a window made anew): set again once it is shown, it lets them
        // through.
        windowHandle()->setFlag(Qt::WindowTransparentForInput, false);
        windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
        startExpiry();
    }

    QString textAt(const QWidget& box) const { return isVisible() && box_ == &box ? text_->text() : QString(); }

    bool timedBy(const Clock& clock) const { return expiry_.has_value() && timedBy_ == &clock; }

protected:
    void showEvent(QShowEvent* event) override {
        QApplication::instance()->installEventFilter(this);
        QWidget::showEvent(event);
    }

    void hideEvent(QHideEvent* event) override {
        QApplication::instance()->removeEventFilter(this);
        stopExpiry();
        QWidget::hideEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isVisible() && sendsAway(watched, *event)) {
            hide();
        } else if (isVisible() && watched == box_ && event->type() == QEvent::KeyPress) {
            // Typing goes on in the box: the tip stays until a few seconds after the last key.
            startExpiry();
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // What ends the tip: a click anywhere (seen by the window the display gives it to, the tip letting
    // it through, or by the control it reaches) or the wheel turned (which may scroll the box away from
    // it), the keyboard leaving the box, the box or its window hiding or gone, the window moved, resized
    // or no longer in front. Keys typed on in the box leave it up.
    bool sendsAway(const QObject* watched, const QEvent& event) const {
        if (box_.isNull() || window_.isNull()) {
            return true;
        }
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            return true;
        case QEvent::FocusOut:
            return watched == box_;
        case QEvent::Hide:
            return watched == box_ || watched == window_;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowDeactivate:
            return watched == window_;
        default:
            return false;
        }
    }

    void startExpiry() {
        stopExpiry();
        timedBy_ = timingClock != nullptr ? timingClock : &ownClock_;
        expiry_ = timedBy_->callAfter(tipShownMs, this, [this] {
            expiry_.reset();
            hide();
        });
    }

    void stopExpiry() {
        if (expiry_) {
            timedBy_->cancel(*expiry_);
            expiry_.reset();
        }
    }

    // Under the box, from its left edge; above it where the screen ends below; inside the screen.
    QPoint placeBeside(const QWidget& box) const {
        const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
        const QRect room = screen->availableGeometry();
        QPoint at = box.mapToGlobal(QPoint(0, box.height() + gap));
        if (at.y() + height() > room.bottom()) {
            at.setY(box.mapToGlobal(QPoint(0, 0)).y() - gap - height());
        }
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
        return at;
    }

    QPointer<QWidget> window_;
    QLabel* text_ = nullptr;
    QPointer<QWidget> box_;
    // The system's clock, for a program that has given none.
    SystemClock ownClock_;
    Clock* timedBy_ = nullptr;
    std::optional<int> expiry_;
};

// The tip of a window, held among the window's objects and gone with it.
class TipHolder final : public QObject {
public:
    explicit TipHolder(QWidget& window) : QObject(&window), tip_(new RefusalTip(window)) {}
    ~TipHolder() override { delete tip_.data(); }
    TipHolder(const TipHolder&) = delete;
    TipHolder& operator=(const TipHolder&) = delete;

    RefusalTip& tip() { return *tip_; }

private:
    QPointer<RefusalTip> tip_;
};

TipHolder* holderOf(const QWidget& window) {
    for (QObject* child : window.children()) {
        if (auto* holder = dynamic_cast<TipHolder*>(child)) {
            return holder;
        }
    }
    return nullptr;
}

} // namespace

void showRefusalTip(QWidget& box, const QString& text) {
    QWidget* window = box.window();
    TipHolder* holder = holderOf(*window);
    if (holder == nullptr) {
        holder = new TipHolder(*window);
    }
    holder->tip().tell(box, text);
}

QString tipShownAt(const QWidget& box) {
    TipHolder* holder = holderOf(*box.window());
    return holder != nullptr ? holder->tip().textAt(box) : QString();
}

RefusalTipTiming::RefusalTipTiming(Clock& clock) : clock_(clock), previous_(timingClock) {
    timingClock = &clock;
}

RefusalTipTiming::~RefusalTipTiming() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* tip = dynamic_cast<RefusalTip*>(window);
        if (tip != nullptr && tip->timedBy(clock_)) {
            tip->hide();
        }
    }
    timingClock = previous_;
}

} // namespace quendel
