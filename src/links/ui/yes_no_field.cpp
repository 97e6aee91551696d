#include "links/ui/yes_no_field.h"

#include "common/own_texts.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/refusal_tip.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace quendel {
namespace {

// Keys that move about, leave the box or copy from it: they change nothing, and the box takes them as
// any box does.
bool passes(const QKeyEvent& key) {
    if (key.matches(QKeySequence::SelectAll) || key.matches(QKeySequence::Copy)) {
        return true;
    }
    if ((key.modifiers() & Qt::AltModifier) != 0) {
        return true; // the window's shortcuts
    }
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35;
    }
}

class YesNoKeys final : public QObject {
public:
    YesNoKeys(QLineEdit& box, std::function<void()> toggle, std::function<void(bool)> set, Language language)
        : QObject(&box), box_(box), toggle_(std::move(toggle)), set_(std::move(set)),
          refusal_(ownText(OwnText::YesNoKeys, language)) {
        box.setAcceptDrops(false);
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_) {
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(*static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            // Its menu would paste, cut, delete or undo text into it.
            return true;
        case QEvent::InputMethod:
            showRefusalTip(box_, refusal_);
            return true;
        case QEvent::Drop:
            static_cast<QDropEvent*>(event)->ignore();
            return true;
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    bool keyPressed(const QKeyEvent& key) {
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
        if (key.key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
            if (!key.isAutoRepeat()) {
                toggle_();
            }
            return true;
        }
        if (plain && (key.key() == Qt::Key_S || key.key() == Qt::Key_N)) {
            set_(key.key() == Qt::Key_S);
            return true;
        }
        if (passes(key)) {
            return false;
        }
        showRefusalTip(box_, refusal_);
        return true;
    }

    QLineEdit& box_;
    std::function<void()> toggle_;
    std::function<void(bool)> set_;
    QString refusal_;
};

} // namespace

void installYesNoKeys(QLineEdit& box, std::function<void()> toggle, std::function<void(bool yes)> set,
                      Language language) {
    // The box's own keystroke filter, which would otherwise be given to it when it is first shown and
    // then see the keys before this one: it keeps control characters out of whatever gets past.
    installTextFilter(box);
    new YesNoKeys(box, std::move(toggle), std::move(set), language);
}

} // namespace quendel
