#include "common/ui/scale_form.h"

#include "common/scaling.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QTextEdit>

namespace quendel {
namespace {

// The kinds of control whose font the window's scaling enlarges; pictures, sliders and the like
// keep theirs.
bool takesScaledFont(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QGroupBox*>(control) || qobject_cast<const QListView*>(control) ||
           qobject_cast<const QTextEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control);
}

bool placedByLayout(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    return parent != nullptr && parent->layout() != nullptr && parent->layout()->indexOf(control) >= 0;
}

} // namespace

void SCALA_FORM(QWidget& window, qint32 scaleX, qint32 scaleY) {
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control->isWindow()) {
            continue;
        }
        const QRect place = control->geometry();
        const ControlGeometry scaled =
            scaleControl({place.x(), place.y(), place.width(), place.height(), control->font().pointSizeF()},
                         scaleX, scaleY);
        if (takesScaledFont(control) && control->font().pointSizeF() > 0 && scaled.fontSize > 0) {
            QFont font = control->font();
            font.setPointSizeF(scaled.fontSize);
            control->setFont(font);
        }
        if (placedByLayout(control)) {
            continue;
        }
        const int height = qobject_cast<QComboBox*>(control) ? place.height() : scaled.height;
        control->setGeometry(scaled.left, scaled.top, scaled.width, height);
    }
}

} // namespace quendel
