#include "common/ui/text_box_guard.h"

#include "common/language.h"
#include "common/own_texts.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/key_filter_installer.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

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

// What showsValueOnly() leaves on a box, found by its name: it shows a value, set by `setter` when
// there is one.
constexpr const char* shownValueMarkName = "shownValueMark";

class ShownValueMark final : public QObject {
public:
    ShownValueMark(QWidget& box, QWidget* setter) : QObject(&box), setter(setter) {
        setObjectName(QLatin1String(shownValueMarkName));
    }
    QPointer<QWidget> setter;
};

const ShownValueMark* markOf(const QWidget& box) {
    return static_cast<const ShownValueMark*>(
        box.findChild<QObject*>(QLatin1String(shownValueMarkName), Qt::FindDirectChildrenOnly));
}

// A box that shows a value and takes no typing.
bool showsAValue(const QWidget& control) {
    if (markOf(control) != nullptr) {
        return true;
    }
    const auto* box = qobject_cast<const QLineEdit*>(&control);
    return box != nullptr && box->isReadOnly() && !isPartOfAnotherControl(*box);
}

// A box that takes typing when it is enabled.
bool isTextBox(const QWidget& control) {
    return qobject_cast<const QLineEdit*>(&control) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&control) != nullptr ||
           qobject_cast<const QTextEdit*>(&control) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(&control) != nullptr;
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
    if (type == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pressed(*static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonRelease && watched == telling_.data()) {
        QWidget* box = telling_.data();
        telling_ = nullptr;
        // Shown once the toolkit has done with the release, which puts away any tip shown before it.
        QTimer::singleShot(0, box, [box, why = why_] { showRefusalTip(*box, why); });
        return QObject::eventFilter(watched, event);
    }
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

void TextBoxGuard::pressed(QWidget& control) {
    const bool shownValue = showsAValue(control);
    const bool disabledBox = !control.isEnabled() && isTextBox(control);
    if ((!shownValue && !disabledBox) || control.isWindow()) {
        return;
    }
    QWidget* window = control.window();
    if (shownValue) {
        const ShownValueMark* mark = markOf(control);
        QWidget* setter = mark != nullptr ? mark->setter.data() : nullptr;
        const bool setterTakesIt = setter != nullptr && setter->isVisible() && setter->isEnabled() &&
                                   setter->focusPolicy() != Qt::NoFocus;
        const Language language = interface_ != nullptr ? chosenLanguage(*interface_) : Language::Italian;
        telling_ = &control;
        why_ = ownText(setterTakesIt ? OwnText::ShownValueSetBeside : OwnText::ShownValueOnly, language);
        if (setterTakesIt) {
            setter->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (QWidget* keyboard = window->focusWidget()) {
        keyboard->clearFocus();
    }
}

bool isShownValueBox(const QWidget& control) {
    return showsAValue(control);
}

void showsValueOnly(QWidget& box, QWidget* setter) {
    if (const ShownValueMark* mark = markOf(box)) {
        delete mark;
    }
    new ShownValueMark(box, setter);
}

} // namespace quendel
