#include "common/ui/control_tip.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QToolTip>
#include <QWidget>

namespace quendel {

namespace {

// Long enough to read two short sentences.
constexpr int tipShownMs = 6000;

constexpr const char* tipName = "controlTip";

// The note shown at a control, kept on the control.
constexpr const char* tipProperty = "controlTipShown";

// The note: it closes at the next press of a key or a mouse button anywhere in the program.
class Tip final : public QLabel {
public:
    Tip(const QString& text, QWidget& control)
        : QLabel(text, nullptr, Qt::ToolTip | Qt::FramelessWindowHint), control_(&control) {
        // A window of its own, so that no style of the control's window reaches it; it goes with
        // the control.
        connect(&control, &QObject::destroyed, this, &QObject::deleteLater);
        setObjectName(QLatin1String(tipName));
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground, false);
        setAttribute(Qt::WA_StyledBackground, true);
        setAutoFillBackground(true);
        setWordWrap(true);
        setMaximumWidth(420);
        setMargin(4);
        setFont(QToolTip::font());
        // Its own look, whatever style the window it stands over gives its labels.
        setStyleSheet(QStringLiteral("QLabel#controlTip { background: #ffffdc; color: #000000;"
                                     " border: 1px solid #767676; padding: 3px; font-weight: normal; }"));
        qApp->installEventFilter(this);
        QTimer::singleShot(tipShownMs, this, &QWidget::close);
    }
    ~Tip() override {
        if (control_) {
            control_->setProperty(tipProperty, QVariant());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Hide) {
            if (type != QEvent::Hide || control_.isNull() ||
                (watched->isWidgetType() && static_cast<QWidget*>(watched) == control_->window())) {
                close();
            }
        }
        return QLabel::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> control_;
};

QLabel* tipAt(const QWidget& control) {
    return qobject_cast<QLabel*>(control.property(tipProperty).value<QObject*>());
}

} // namespace

void showTipAt(QWidget& control, const QString& text) {
    if (QLabel* shown = tipAt(control)) {
        delete shown;
    }
    auto* tip = new Tip(text, control);
    control.setProperty(tipProperty, QVariant::fromValue(static_cast<QObject*>(tip)));
    tip->adjustSize();
    tip->move(control.mapToGlobal(QPoint(0, control.height() + 2)));
    tip->show();
}

QString tipShownAt(const QWidget& control) {
    const QLabel* tip = tipAt(control);
    return tip != nullptr && tip->isVisible() ? tip->text() : QString();
}

} // namespace quendel
