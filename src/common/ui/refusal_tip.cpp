#include "common/ui/refusal_tip.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quendel {
namespace {

// How long a tip stays when nothing sends it away.
constexpr int tipShownMs = 6000;
// The widest a tip grows before its text is broken into lines.
constexpr int widestTip = 460;
// The room between the box and its tip.
constexpr int gap = 2;

// A tip window over the box's window: it never takes the keyboard or becomes the active window, so
// the box keeps both. It watches the box it speaks of and that box's window to go away with them. It
// is no child of the window, from which it would take style sheets and the scaling of its controls.
class RefusalTip final : public QWidget {
public:
    explicit RefusalTip(QWidget& window)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), window_(&window) {
        setObjectName(QStringLiteral("refusalTip"));
        setAttribute(Qt::WA_ShowWithoutActivating);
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
        expiry_.setSingleShot(true);
        connect(&expiry_, &QTimer::timeout, this, &QWidget::hide);
        window.installEventFilter(this);
    }

    void tell(QWidget& box, const QString& text) {
        if (box_ != &box) {
            if (box_) {
                box_->removeEventFilter(this);
            }
            box_ = &box;
        }
        // Installed again, the watch is the first to see the box's events: a key the box refuses
        // sends the old tip away before the refusal shows it again.
        box.installEventFilter(this);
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
        expiry_.start(tipShownMs);
    }

    QString textAt(const QWidget& box) const { return isVisible() && box_ == &box ? text_->text() : QString(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isVisible() && (watched == box_ || watched == window_) && sendsAway(watched, *event)) {
            hide();
        }
        return QWidget::eventFilter(watched, event);
    }

    void mousePressEvent(QMouseEvent* /*event*/) override { hide(); }

private:
    bool sendsAway(const QObject* watched, const QEvent& event) const {
        switch (event.type()) {
        case QEvent::KeyPress:
            return watched == box_ && !isModifier(static_cast<const QKeyEvent&>(event).key());
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut:
        case QEvent::Hide:
            return watched == box_ || event.type() == QEvent::Hide;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowDeactivate:
            return watched == window_;
        default:
            return false;
        }
    }

    static bool isModifier(int key) {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
               key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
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
    QTimer expiry_;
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

} // namespace quendel
