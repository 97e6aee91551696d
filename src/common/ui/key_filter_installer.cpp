#include "common/ui/key_filter_installer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace quendel {
namespace {

class KeystrokeFilter final : public QObject {
public:
    KeystrokeFilter(QLineEdit& box, KeyFilter kind) : QObject(&box), box_(box), kind_(kind) {
        QObject::connect(&box, &QLineEdit::textEdited, this, [this](const QString& text) { cleanUp(text); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = key->text();
            // Keys that produce no character (Delete, arrows, function keys) never reach a filter.
            if (typed.size() == 1) {
                const int code = typed.at(0).unicode();
                const int filtered = applyKeyFilter(kind_, code);
                if (filtered == 0) {
                    return true;
                }
                if (filtered != code) {
                    QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(),
                                      QString(QChar(static_cast<char16_t>(filtered))));
                    QCoreApplication::sendEvent(&box_, &changed);
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Whatever reached the box by another way than a filtered key is brought back into the set.
    void cleanUp(const QString& text) {
        const QString kept = filterInsertedText(kind_, text);
        if (kept != text) {
            const int cursor = box_.cursorPosition() - static_cast<int>(text.size() - kept.size());
            box_.setText(kept);
            box_.setCursorPosition(std::max(0, cursor));
        }
    }

    QLineEdit& box_;
    KeyFilter kind_;
};

} // namespace

void installKeyFilter(QLineEdit& box, KeyFilter kind) {
    box.installEventFilter(new KeystrokeFilter(box, kind));
}

} // namespace quendel
