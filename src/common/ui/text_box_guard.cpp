#include "common/ui/text_box_guard.h"

#include "common/ui/key_filter_installer.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quendel {
namespace {

// The focus policy a read-only box had while it was editable, kept on the box itself.
constexpr const char* editableFocusPolicy = "editableFocusPolicy";

// The editor inside a spin box or an editable list takes the keyboard as its owner decides.
bool isPartOfAnotherControl(const QLineEdit& box) {
    const QWidget* owner = box.parentWidget();
    return qobject_cast<const QAbstractSpinBox*>(owner) != nullptr || qobject_cast<const QComboBox*>(owner) != nullptr;
}

// Gives `box` the focus policy its read-only state asks for.
void followReadOnly(QLineEdit& box) {
    if (isPartOfAnotherControl(box)) {
        return;
    }
    const QVariant editablePolicy = box.property(editableFocusPolicy);
    if (box.isReadOnly()) {
        if (!editablePolicy.isValid()) {
            box.setProperty(editableFocusPolicy, static_cast<int>(box.focusPolicy()));
        }
        box.setFocusPolicy(Qt::NoFocus);
    } else if (editablePolicy.isValid()) {
        box.setFocusPolicy(static_cast<Qt::FocusPolicy>(editablePolicy.toInt()));
        box.setProperty(editableFocusPolicy, QVariant());
    }
}

} // namespace

TextBoxGuard::TextBoxGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

TextBoxGuard::~TextBoxGuard() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool TextBoxGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Polish && type != QEvent::ReadOnlyChange) {
        return QObject::eventFilter(watched, event);
    }
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        if (type == QEvent::Polish && !hasKeyFilter(*box)) {
            installTextFilter(*box);
        }
        followReadOnly(*box);
    } else if (type == QEvent::Polish) {
        if (auto* text = qobject_cast<QTextEdit*>(watched)) {
            text->setTabChangesFocus(true);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(watched)) {
            plain->setTabChangesFocus(true);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quendel
