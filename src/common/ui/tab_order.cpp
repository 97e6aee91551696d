#include "common/ui/tab_order.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace quendel {
namespace {

// What keepLastInTabOrder() leaves on the window of the control it keeps last, found by its name.
constexpr const char* keptLastName = "tabKeptLast";

// Puts its control after the window's last stop each time the window shows.
class KeptLast final : public QObject {
public:
    KeptLast(QWidget& window, QWidget& control) : QObject(&window), control_(&control) {
        setObjectName(QLatin1String(keptLastName));
        window.installEventFilter(this);
    }

    void putLast() const {
        QWidget* control = control_.data();
        if (control == nullptr || control->focusPolicy() == Qt::NoFocus) {
            return;
        }
        QWidget* window = control->window();
        // The last control of the chain that takes Tab, the kept one and its own parts aside.
        for (QWidget* at = window->previousInFocusChain(); at != nullptr && at != window;
             at = at->previousInFocusChain()) {
            if (at != control && !control->isAncestorOf(at) && at->window() == window &&
                (at->focusPolicy() & Qt::TabFocus)) {
                if (at->nextInFocusChain() != control) {
                    QWidget::setTabOrder(at, control);
                }
                return;
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            putLast();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> control_;
};

void putKeptLast(QWidget& window) {
    for (const QObject* kept : window.findChildren<QObject*>(QLatin1String(keptLastName), Qt::FindDirectChildrenOnly)) {
        static_cast<const KeptLast*>(kept)->putLast();
    }
}

} // namespace

void orderTabStops(const QList<QWidget*>& controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        // The toolkit leaves the order as it was for a pair in which either takes no focus.
        if (control->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
    if (previous != nullptr) {
        putKeptLast(*previous->window());
    }
}

void keepLastInTabOrder(QWidget& control) {
    auto* kept = new KeptLast(*control.window(), control);
    kept->putLast();
}

} // namespace quendel
