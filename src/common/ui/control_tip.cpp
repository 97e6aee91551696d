#include "common/ui/control_tip.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace quendel {

namespace {

// Long enough to read two short sentences.
constexpr int tipShownMs = 6000;

constexpr const char* tipName = "controlTip";

// The note: it closes at the next press of a key or a mouse button anywhere in the program.
class Tip final : public QLabel {
public:
    Tip(const QString& text, QWidget& control) : QLabel(text, &control, Qt::ToolTip | Qt::FramelessWindowHint) {
        setObjectName(QLatin1String(tipName));
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_ShowWithoutActivating);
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Hide) {
            if (type != QEvent::Hide || (watched->isWidgetType() && static_cast<QWidget*>(watched) ==
                                                                        parentWidget()->window())) {
                close();
            }
        }
        return QLabel::eventFilter(watched, event);
    }
};

QLabel* tipAt(const QWidget& control) {
    return control.findChild<QLabel*>(QLatin1String(tipName), Qt::FindDirectChildrenOnly);
}

} // namespace

void showTipAt(QWidget& control, const QString& text) {
    if (QLabel* shown = tipAt(control)) {
        delete shown;
    }
    auto* tip = new Tip(text, control);
    tip->adjustSize();
    tip->move(control.mapToGlobal(QPoint(0, control.height() + 2)));
    tip->show();
}

QString tipShownAt(const QWidget& control) {
    const QLabel* tip = tipAt(control);
    return tip != nullptr && tip->isVisible() ? tip->text() : QString();
}

} // namespace quendel
