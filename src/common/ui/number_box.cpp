#include "common/ui/number_box.h"

#include "common/dialog_service.h"
#include "common/own_texts.h"
#include "common/ui/key_filter_installer.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace quendel {
namespace {

// The box's validator: an edit whose result the field refuses is undone by the box itself, with no
// change seen by anyone. The box calls it for the text the window sets too, where it decides
// nothing: such text stays, and only an edit that was undone is reported.
class NumberValidator final : public QValidator {
public:
    NumberValidator(QLineEdit& box, const NumberField& field, DialogService& dialogs, Language language)
        : QValidator(&box), box_(&box), field_(field), dialogs_(dialogs), language_(language) {}

    void setField(const NumberField& field) { field_ = field; }

    State validate(QString& input, int& /*position*/) const override {
        if (field_.accepts(input)) {
            return Acceptable;
        }
        refused(input);
        return Invalid;
    }

private:
    // The message waits until the box has finished with the key: a modal box opened in the middle of
    // an edit would take the focus from a box whose text is still being changed.
    void refused(const QString& input) const {
        if (messagePending_) {
            return;
        }
        messagePending_ = true;
        QTimer::singleShot(0, box_, [this, input] {
            messagePending_ = false;
            if (box_ && box_->text() != input) {
                dialogs_.message(field_.refusal(language_), ownText(OwnText::WarningTitle, language_),
                                 DialogService::Buttons::Ok, DialogService::Icon::Warning);
            }
        });
    }

    QPointer<QLineEdit> box_;
    NumberField field_;
    DialogService& dialogs_;
    Language language_;
    mutable bool messagePending_ = false;
};

// Selects the value when a click brings the caret into the box. The box places the caret on the
// press; the value is selected on the release, unless the pointer dragged a selection of its own.
class SelectOnClick final : public QObject {
public:
    explicit SelectOnClick(QLineEdit& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_) {
            if (event->type() == QEvent::FocusIn) {
                selectOnRelease_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            } else if (event->type() == QEvent::MouseButtonRelease && selectOnRelease_) {
                selectOnRelease_ = false;
                if (!box_.hasSelectedText()) {
                    box_.selectAll();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit& box_;
    bool selectOnRelease_ = false;
};

NumberValidator* validatorOf(QLineEdit& box) {
    return dynamic_cast<NumberValidator*>(const_cast<QValidator*>(box.validator()));
}

} // namespace

void installNumberBox(QLineEdit& box, const NumberField& field, DialogService& dialogs, Language language) {
    box.setMaxLength(field.digits);
    if (NumberValidator* validator = validatorOf(box)) {
        validator->setField(field);
        return;
    }
    box.setValidator(new NumberValidator(box, field, dialogs, language));
    installKeyFilter(box, KeyFilter::Digits);
    new SelectOnClick(box);
}

} // namespace quendel
