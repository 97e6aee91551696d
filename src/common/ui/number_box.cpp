#include "common/ui/number_box.h"

#include "common/ui/key_filter_installer.h"
#include "common/ui/refusal_tip.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>

namespace quendel {
namespace {

// Keeps a value box's value selected whenever the keyboard comes to it, so that what is typed next
// replaces it, as in a spin box:
// - a click selects it on the release (the box places the caret on the press and leaves the
//   selection alone on the release), unless the pointer dragged a selection of its own;
// - the keyboard arriving any other way selects it too: Tab, the window placing it, a dialog or a
//   menu closing, the window activated again. A part of the value the person selected is kept;
// - a value the window puts into the box while the box has the keyboard is selected once the window
//   is done with it; but not what the window changes in answer to the person's own typing (a box
//   re-set on each edit), where each keystroke would replace the one before.
class ValueSelection final : public QObject {
public:
    explicit ValueSelection(QLineEdit& box) : QObject(&box), box_(box), known_(box.text()) {
        box.installEventFilter(this);
    }

    // The box is about to show `text`, which the field takes or not: the validator's call, made for
    // every change of the text, even one the window makes with the box's signals blocked.
    void textArriving(const QString& text, bool taken) {
        if (text == known_) {
            return; // a check of what the box holds, not a change
        }
        // The person's edits mark the box modified; text the window sets clears the mark.
        if (box_.isModified()) {
            if (taken) {
                known_ = text;
            }
            personTyping();
            return;
        }
        // The window's text stays, whether the field takes it or not.
        known_ = text;
        if (box_.hasFocus() && !typing_) {
            selectWindowValue();
        }
    }

    // The box takes the keyboard with its caret after its text and nothing selected, now if its window
    // has the keyboard, else as soon as the keyboard comes back to it.
    void carryOn() {
        if (box_.hasFocus()) {
            placeCaretAtEnd();
            return;
        }
        carryingOn_ = true;
        box_.setFocus(Qt::OtherFocusReason);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_) {
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
        case QEvent::FocusIn:
            if (carryingOn_) {
                carryingOn_ = false;
                placeCaretAtEnd();
            } else if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason && !pointerHeld_) {
                selectUnlessPartChosen();
            }
            break;
        case QEvent::FocusOut:
            // A press whose release went elsewhere (a dialog opened meanwhile) holds nothing any more.
            pointerHeld_ = false;
            // The keyboard sent elsewhere in the window, not just out of it for a while, forgets where
            // the person was to carry on.
            if (const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                carryingOn_ = false;
            }
            break;
        case QEvent::MouseButtonPress:
            // A greyed box is not pressed: its value is not selected as if it were to be typed over.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && box_.isEnabled()) {
                pointerHeld_ = true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && pointerHeld_) {
                pointerHeld_ = false;
                selectUnlessPartChosen();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void placeCaretAtEnd() {
        box_.deselect();
        box_.end(false);
    }

    void selectUnlessPartChosen() {
        if (!box_.hasSelectedText()) {
            box_.selectAll();
        }
    }

    // What the window does in answer to an edit of the person's happens before the event loop takes
    // the next event: until then, a change of the text is part of the person's typing.
    void personTyping() {
        if (typing_) {
            return;
        }
        typing_ = true;
        QMetaObject::invokeMethod(this, [this] { typing_ = false; }, Qt::QueuedConnection);
    }

    // Selected once the window has finished: it may go on to place the caret or change the text
    // again in the same step. A value the person has typed into meanwhile, or is dragging over, is
    // left alone.
    void selectWindowValue() {
        if (selectionDue_) {
            return;
        }
        selectionDue_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                selectionDue_ = false;
                if (box_.hasFocus() && !pointerHeld_ && !box_.isModified()) {
                    box_.selectAll();
                }
            },
            Qt::QueuedConnection);
    }

    QLineEdit& box_;
    // The text the box shows, as far as its changes tell.
    QString known_;
    bool pointerHeld_ = false;
    bool typing_ = false;
    bool carryingOn_ = false;
    bool selectionDue_ = false;
};

// The box's validator and its voice: an edit whose result the field refuses is undone by the box
// itself, with no change seen by anyone, and the user is told the range beside the box. The box calls
// it for the text the window sets too, where it decides nothing: such text stays, and only the
// person's edit (which marks the box modified) is refused. The key filter reports the characters it
// refused through it as well. Every text it sees goes on to the box's selection.
class NumberValidator final : public QValidator {
public:
    NumberValidator(QLineEdit& box, ValueSelection& selection, const NumberField& field, Language language)
        : QValidator(&box), box_(&box), selection_(&selection), field_(field), language_(language) {}

    void setField(const NumberField& field, Language language) {
        field_ = field;
        language_ = language;
    }

    State validate(QString& input, int& /*position*/) const override {
        const bool taken = field_.accepts(input);
        if (!taken && box_ && box_->isModified()) {
            refuse(input);
        }
        if (selection_) {
            selection_->textArriving(input, taken);
        }
        return taken ? Acceptable : Invalid;
    }

    // Tells the user why `refused` (or a character that is no digit, when empty) is not taken, in a
    // tip beside the box: the field's range, or what a 0 stands for. The box keeps the keyboard and
    // is left as it was before the refused key, its caret and selection where they stood: what the
    // person types next carries on from there.
    void refuse(const QString& refused = QString()) const {
        if (box_) {
            showRefusalTip(*box_, field_.refusal(language_, refused));
        }
    }

private:
    QPointer<QLineEdit> box_;
    QPointer<ValueSelection> selection_;
    NumberField field_;
    Language language_;
};

// A text box's maximum length when none is set.
constexpr int lineEditDefaultLength = 32767;

NumberValidator* validatorOf(QLineEdit& box) {
    return dynamic_cast<NumberValidator*>(const_cast<QValidator*>(box.validator()));
}

ValueSelection* selectionOf(QLineEdit& box) {
    for (QObject* child : box.children()) {
        if (auto* selection = dynamic_cast<ValueSelection*>(child)) {
            return selection;
        }
    }
    return nullptr;
}

KeyFilter keyFilterOf(const NumberField& field) {
    return field.base == 16 ? KeyFilter::Hexadecimal : KeyFilter::Digits;
}

} // namespace

void installNumberBox(QLineEdit& box, const NumberField& field, Language language) {
    NumberValidator* validator = validatorOf(box);
    if (validator != nullptr) {
        validator->setField(field, language);
    } else {
        auto* selection = new ValueSelection(box);
        validator = new NumberValidator(box, *selection, field, language);
        box.setValidator(validator);
    }
    // The field judges the length: a digit typed into a full box reaches it and is refused in words,
    // where the box's own maximum length would drop it without a sign. (Set again, it would put the
    // text back and lose the selection of a box that has the keyboard.)
    if (box.maxLength() != lineEditDefaultLength) {
        box.setMaxLength(lineEditDefaultLength);
    }
    installValueKeyFilter(box, keyFilterOf(field), [validator = QPointer<NumberValidator>(validator)] {
        if (validator) {
            validator->refuse();
        }
    });
}

void carryOnTypingIn(QLineEdit& box) {
    if (ValueSelection* selection = selectionOf(box)) {
        selection->carryOn();
    } else {
        box.setFocus(Qt::OtherFocusReason);
        box.deselect();
        box.end(false);
    }
}

} // namespace quendel
