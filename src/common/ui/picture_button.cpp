/*
 * Turns a label into a control whose clicks, double clicks, pointer moves and leaving come out as
 * four signals, from the label itself or from any caption added to it. A caption's events are
 * caught in eventFilter and taken there, so a caption acts only as this control. The keyboard side
 * starts in connectNotify: once clicked has a listener the control takes Tab and click focus, and
 * keyPressEvent then presses it on Space or Enter and refuses typed characters. The free functions
 * below build text buttons, test the pointer and name array elements.
 */
#include "common/ui/picture_button.h"

#include "common/ui/key_filter_installer.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/window_style.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

namespace quendel {

PictureButton::PictureButton(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // Disabled entries keep their look: only their reaction to clicks goes.
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

void PictureButton::addCaption(QWidget& caption) {
    // A caption set to let the mouse through would never reach the filter; this makes it receive
    // its own mouse events.
    caption.setAttribute(Qt::WA_TransparentForMouseEvents, false);
    caption.setMouseTracking(true);
    caption.setCursor(Qt::PointingHandCursor);
    caption.installEventFilter(this);
}

void PictureButton::released(const QMouseEvent& event, const QWidget& where) {
    // Event positions are in the receiver's own coordinates, so a release on a caption is tested
    // against the caption's rectangle, not this control's.
    if (isEnabled() && event.button() == Qt::LeftButton && where.rect().contains(event.position().toPoint())) {
        emit clicked();
    }
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    released(*event, *this);
}

bool PictureButton::eventFilter(QObject* watched, QEvent* event) {
    // Only the captions added are watched.
    auto* caption = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press on a caption gives this control, not the caption, the keyboard, and only when
        // its focus policy takes clicks, which it does once clicked has a listener.
        if (isEnabled() && (focusPolicy() & Qt::ClickFocus) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            setFocus(Qt::MouseFocusReason);
        }
        // Returning true keeps the press from the caption's own handling and from the panel behind
        // it.
        return true;
    case QEvent::MouseButtonRelease:
        released(*static_cast<QMouseEvent*>(event), *caption);
        return true;
    case QEvent::MouseButtonDblClick:
        if (isEnabled() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            emit doubleClicked();
        }
        return true;
    case QEvent::Enter:
    case QEvent::MouseMove:
        emit pointerMoved();
        // Enter goes on to the caption's usual handling; a move is taken here so that it reaches
        // no panel behind.
        return event->type() == QEvent::MouseMove;
    case QEvent::Leave:
        emit pointerLeft();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (isEnabled() && event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    // The pointer is over this control, not over the panel or window behind it.
    event->accept();
    emit pointerMoved();
}

void PictureButton::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit pointerMoved();
}

void PictureButton::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit pointerLeft();
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier, which alone still counts as plain; Shift+Space or
    // Ctrl+Enter go on to QLabel.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (press && plain && focusPolicy() != Qt::NoFocus) {
        event->accept();
        // The key is taken even when disabled or repeating, so a held key presses once and never
        // reaches the window.
        if (isEnabled() && !event->isAutoRepeat()) {
            emit clicked();
        }
        return;
    }
    // Taken here, the character goes no further up to the window and its shortcuts.
    if (typesACharacter(*event) && focusPolicy() != Qt::NoFocus) {
        event->accept();
        tellPressedNotTyped(*this);
        return;
    }
    QLabel::keyPressEvent(event);
}

void PictureButton::connectNotify(const QMetaMethod& signal) {
    QLabel::connectNotify(signal);
    // Only a listener on clicked makes this a keyboard button; listeners on the other signals
    // leave the focus policy as it was.
    if (signal == QMetaMethod::fromSignal(&PictureButton::clicked)) {
        setFocusPolicy(Qt::StrongFocus);
    }
}

bool isUnderPointer(const QWidget& control) {
    // QCursor::pos is global, so it is mapped into the control's coordinates before its rectangle
    // tests it.
    return control.isVisible() && control.rect().contains(control.mapFromGlobal(QCursor::pos()));
}

QString controlArrayName(const char* control, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(index);
}

PictureButton* newTextButton(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                             int pointSize) {
    // The new button has no listener on clicked yet, so it takes the keyboard only once one is
    // connected.
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setGeometry(place);
    setFontSize(*button, pointSize, true);
    styleTextButton(*button);
    return button;
}

} // namespace quendel
