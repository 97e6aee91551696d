#include "common/ui/number_box.h"

#include "common/dialog_service.h"
#include "common/own_texts.h"
#include "common/ui/key_filter_installer.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include <optional>

namespace quendel {
namespace {

// The box's validator and its voice: an edit whose result the field refuses is undone by the box
// itself, with no change seen by anyone, and the user is told the range. The box calls it for the
// text the window sets too, where it decides nothing: such text stays, and only an edit that was
// undone is reported. The key filter reports the characters it refused through it as well.
class NumberValidator final : public QValidator {
public:
    NumberValidator(QLineEdit& box, const NumberField& field, DialogService& dialogs, Language language)
        : QValidator(&box), box_(&box), field_(field), dialogs_(dialogs), language_(language) {}

    void setField(const NumberField& field, Language language) {
        field_ = field;
        language_ = language;
    }

    State validate(QString& input, int& /*position*/) const override {
        if (field_.accepts(input)) {
            return Acceptable;
        }
        refuse(input);
        return Invalid;
    }

    // Tells the user the field's range. With `input`, only if the box did not take it, which tells an
    // undone edit from the window's own text.
    //
    // The message waits until the box has finished with the key: a modal box opened in the middle of
    // an edit would take the focus from a box whose text is still being changed. Refusals that come
    // together make one message.
    void refuse(const std::optional<QString>& input = std::nullopt) const {
        if (messagePending_) {
            return;
        }
        messagePending_ = true;
        QTimer::singleShot(0, box_, [this, input] {
            messagePending_ = false;
            if (box_ && (!input || box_->text() != *input)) {
                dialogs_.message(field_.refusal(language_), ownText(OwnText::WarningTitle, language_),
                                 DialogService::Buttons::Ok, DialogService::Icon::Warning);
            }
        });
    }

private:
    QPointer<QLineEdit> box_;
    NumberField field_;
    DialogService& dialogs_;
    Language language_;
    mutable bool messagePending_ = false;
};

// Selects the value on a click. The box places the caret on the press, and a drag selects what it
// passes over; on the release (which the box itself leaves the selection alone for) the value is
// selected, unless the pointer selected something itself.
class SelectOnClick final : public QObject {
public:
    explicit SelectOnClick(QLineEdit& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonPress) {
                pressed_ = true;
            } else if (pressed_) {
                pressed_ = false;
                if (!box_.hasSelectedText()) {
                    box_.selectAll();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit& box_;
    bool pressed_ = false;
};

// A text box's maximum length when none is set.
constexpr int lineEditDefaultLength = 32767;

NumberValidator* validatorOf(QLineEdit& box) {
    return dynamic_cast<NumberValidator*>(const_cast<QValidator*>(box.validator()));
}

KeyFilter keyFilterOf(const NumberField& field) {
    return field.base == 16 ? KeyFilter::Hexadecimal : KeyFilter::Digits;
}

} // namespace

void installNumberBox(QLineEdit& box, const NumberField& field, DialogService& dialogs, Language language) {
    NumberValidator* validator = validatorOf(box);
    if (validator != nullptr) {
        validator->setField(field, language);
    } else {
        validator = new NumberValidator(box, field, dialogs, language);
        box.setValidator(validator);
        new SelectOnClick(box);
    }
    // The field judges the length: a digit typed into a full box reaches it and is refused in words,
    // where the box's own maximum length would drop it without a sign.
    box.setMaxLength(lineEditDefaultLength);
    installKeyFilter(box, keyFilterOf(field), [validator = QPointer<NumberValidator>(validator)] {
        if (validator) {
            validator->refuse();
        }
    });
}

} // namespace quendel
