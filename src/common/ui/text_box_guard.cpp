#include "common/ui/text_box_guard.h"

#include "common/language.h"
#include "common/own_texts.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/picture_button.h"
#include "common/ui/refusal_tip.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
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

// What captionNames() leaves on a caption, found by its name: the control the caption names.
constexpr const char* namedControlMarkName = "namedControlMark";

class NamedControlMark final : public QObject {
public:
    NamedControlMark(QWidget& caption, QWidget& control) : QObject(&caption), control(&control) {
        setObjectName(QLatin1String(namedControlMarkName));
    }
    QPointer<QWidget> control;
};

const NamedControlMark* namedMarkOf(const QWidget& caption) {
    return static_cast<const NamedControlMark*>(
        caption.findChild<QObject*>(QLatin1String(namedControlMarkName), Qt::FindDirectChildrenOnly));
}

// The language of the tips told outside the guard's own events; Italian while no guard is told one.
const InterfaceState* tipsLanguage = nullptr;

Language languageOfTips() {
    return tipsLanguage != nullptr ? chosenLanguage(*tipsLanguage) : Language::Italian;
}

// Whether the pixels along the middle half of each edge of `image` are all painted.
bool edgesPainted(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    if (width < 4 || height < 4) {
        return false;
    }
    for (int x = width / 4; x < width - width / 4; ++x) {
        if (qAlpha(image.pixel(x, 0)) == 0 || qAlpha(image.pixel(x, height - 1)) == 0) {
            return false;
        }
    }
    for (int y = height / 4; y < height - height / 4; ++y) {
        if (qAlpha(image.pixel(0, y)) == 0 || qAlpha(image.pixel(width - 1, y)) == 0) {
            return false;
        }
    }
    return true;
}

// A caption drawn as a box, as a person sees one: a label whose own painting closes it all round (a
// frame, a border or a background of its own), not words written on the panel behind them. A label
// that does something (a picture button or its caption, a label the keyboard reaches or whose text
// can be selected, one the pointer shows a hand over) and a picture are no such box.
bool drawnAsBox(const QLabel& label) {
    if (qobject_cast<const PictureButton*>(&label) != nullptr || label.focusPolicy() != Qt::NoFocus ||
        (label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextEditable)) ||
        (label.testAttribute(Qt::WA_SetCursor) && label.cursor().shape() != Qt::ArrowCursor) ||
        !label.pixmap().isNull() || label.movie() != nullptr) {
        return false;
    }
    if (label.frameShape() != QFrame::NoFrame || label.autoFillBackground()) {
        return true;
    }
    // A style sheet draws its border and background as the label paints itself: drawn alone, on
    // nothing, a box covers its edges and a caption leaves them clear (its corners may be rounded).
    QImage drawn(label.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    const_cast<QLabel&>(label).render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
    return edgesPainted(drawn);
}

// A box that takes typing when it is enabled.
bool isTextBox(const QWidget& control) {
    return qobject_cast<const QLineEdit*>(&control) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&control) != nullptr ||
           qobject_cast<const QTextEdit*>(&control) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(&control) != nullptr;
}

// A text box that cannot be used now: greyed out, it shows what it holds and takes no typing.
bool isGreyedBox(const QWidget& control) {
    if (control.isEnabled() || !isTextBox(control)) {
        return false;
    }
    const auto* box = qobject_cast<const QLineEdit*>(&control);
    return box == nullptr || !isPartOfAnotherControl(*box);
}

// A control made only to show a value: a progress bar (an empty one is a white box) or a number
// display.
bool isValueDisplay(const QWidget& control) {
    return qobject_cast<const QProgressBar*>(&control) != nullptr || qobject_cast<const QLCDNumber*>(&control) != nullptr;
}

// A box that shows a value and takes no typing.
bool showsAValue(const QWidget& control) {
    if (control.isWindow() || namedMarkOf(control) != nullptr) {
        return false;
    }
    if (markOf(control) != nullptr || isGreyedBox(control) || isValueDisplay(control)) {
        return true;
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        return box->isReadOnly() && !isPartOfAnotherControl(*box);
    }
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label != nullptr && drawnAsBox(*label);
}

// The control a press at `at` on `pressed` concerns: a box marked as showing a value that lets clicks
// through to `pressed` (a bar drawn on a panel) where one lies under the press, else the spin box or
// the editable list whose editor `pressed` is, else `pressed` itself.
QWidget& ownerOf(QWidget& pressed, QPoint at) {
    const QObjectList& children = pressed.children();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        auto* shape = qobject_cast<QWidget*>(*child);
        if (shape != nullptr && !shape->isWindow() && shape->isVisible() &&
            shape->testAttribute(Qt::WA_TransparentForMouseEvents) && shape->geometry().contains(at) &&
            markOf(*shape) != nullptr) {
            return *shape;
        }
    }
    const auto* box = qobject_cast<const QLineEdit*>(&pressed);
    return box != nullptr && isPartOfAnotherControl(*box) ? *pressed.parentWidget() : pressed;
}

// A multi-line text that can be read and scrolled but not typed into.
bool isReadOnlyText(const QWidget& control) {
    if (const auto* text = qobject_cast<const QTextEdit*>(&control)) {
        return text->isReadOnly();
    }
    const auto* plain = qobject_cast<const QPlainTextEdit*>(&control);
    return plain != nullptr && plain->isReadOnly();
}

} // namespace

TextBoxGuard::TextBoxGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

TextBoxGuard::~TextBoxGuard() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
    tipsLanguage = nullptr;
}

void TextBoxGuard::tellIn(const InterfaceState& interface) {
    tipsLanguage = &interface;
}

bool TextBoxGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pressed(*static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event)->position().toPoint());
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::FocusIn && keyboardNowhere_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == keyboardNowhere_->window()) {
        keyboardNowhere_ = nullptr;
    }
    if (type == QEvent::KeyPress && keyboardNowhere_ && watched == keyboardNowhere_->window()) {
        // The keyboard is nowhere since the click on the box: a character typed now changes nothing,
        // and the person is told why again.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            showRefusalTip(*keyboardNowhere_, why_);
            return true;
        }
    }
    if (type == QEvent::KeyPress && watched == QApplication::focusWidget() &&
        listSearch_.spendsKey(*static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event),
                              ownText(OwnText::NoEntryBeginsWith, languageOfTips()))) {
        return true;
    }
    if (type == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        typesACharacter(*static_cast<QKeyEvent*>(event))) {
        // A character typed on a control that takes no typing comes up to the window when neither the
        // control nor one around it takes it: it is told at the control. A button is pressed, as a
        // picture button is; a multi-line text read only shows what it holds; anything else (a slider,
        // a page) is used with the mouse and the arrow keys. A box that takes typing tells what it
        // refuses itself.
        QWidget* keyboard = QApplication::focusWidget();
        if (keyboard != nullptr && keyboard != watched && keyboard->window() == watched) {
            const Language language = languageOfTips();
            if (qobject_cast<QAbstractButton*>(keyboard) != nullptr) {
                tellPressedNotTyped(*keyboard);
                return true;
            }
            if (isReadOnlyText(*keyboard)) {
                showRefusalTip(*keyboard, ownText(OwnText::ShownValueOnly, language));
                return true;
            }
            if (!isTextBox(*keyboard)) {
                showRefusalTip(*keyboard, ownText(OwnText::NotTypedHere, language));
                return true;
            }
        }
    }
    if (type == QEvent::MouseButtonRelease && watched == telling_.data()) {
        telling_ = nullptr;
        // Shown once the toolkit has done with the release, which puts away any tip shown before it.
        if (QWidget* box = tipAt_.data()) {
            QTimer::singleShot(0, box, [box, why = why_] { showRefusalTip(*box, why); });
        }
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

void TextBoxGuard::pressed(QWidget& control, QPoint at) {
    QWidget* pressedBox = nullptr;
    if (const NamedControlMark* named = namedMarkOf(control)) {
        QWidget* target = named->control.data();
        if (target == nullptr || !target->isVisible()) {
            return;
        }
        if (target->focusPolicy() != Qt::NoFocus) {
            // Not as a click into the control itself, whose release on it would place the caret: the
            // release is the caption's, and a number box selects its value for the keyboard arriving.
            // A box that has the keyboard already keeps its caret, as after a click into it: what is
            // being typed there in pieces (a serial code) is not thrown away.
            if (target->isEnabled() && !target->hasFocus()) {
                target->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        // The caption of a box that only shows a value (a bar): the click counts as one on the box.
        pressedBox = target;
    }
    // The editor inside a greyed spin box is pressed for the spin box, a panel for the bar on it.
    QWidget& box = pressedBox != nullptr ? *pressedBox : ownerOf(control, at);
    if (!showsAValue(box)) {
        return;
    }
    const ShownValueMark* mark = markOf(box);
    QWidget* setter = mark != nullptr ? mark->setter.data() : nullptr;
    const bool setterTakesIt = setter != nullptr && setter->isVisible() && setter->isEnabled() &&
                               setter->focusPolicy() != Qt::NoFocus;
    const Language language = languageOfTips();
    telling_ = &control;
    tipAt_ = &box;
    why_ = ownText(setterTakesIt ? OwnText::ShownValueSetBeside : OwnText::ShownValueOnly, language);
    if (setterTakesIt) {
        setter->setFocus(Qt::OtherFocusReason);
    } else {
        if (QWidget* keyboard = box.window()->focusWidget()) {
            keyboard->clearFocus();
        }
        keyboardNowhere_ = &box;
    }
}

bool isShownValueBox(const QWidget& control) {
    return showsAValue(control);
}

void captionNames(QWidget& caption, QWidget& control) {
    if (const NamedControlMark* mark = namedMarkOf(caption)) {
        delete mark;
    }
    new NamedControlMark(caption, control);
    // The click ends at the caption: a band behind it that names a control of its own does not take
    // the keyboard on.
    caption.setAttribute(Qt::WA_NoMousePropagation);
}

void tellPressedNotTyped(QWidget& control) {
    showRefusalTip(control, ownText(OwnText::PressedNotTyped, languageOfTips()));
}

void tellBoxFull(QLineEdit& box) {
    showRefusalTip(box, ownText(OwnText::BoxFull, languageOfTips()).arg(box.maxLength()));
}

void showsValueOnly(QWidget& box, QWidget* setter) {
    if (const ShownValueMark* mark = markOf(box)) {
        delete mark;
    }
    new ShownValueMark(box, setter);
}

} // namespace quendel
