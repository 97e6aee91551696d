#pragma once

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QStringList>

namespace quendel::test {

// Every refusal tip a box of any window shows while it lives, in order: what each told. A tip told
// again while it is up is shown anew, and counted again.
class RefusalTipRecorder final : public QObject {
public:
    RefusalTipRecorder() { QApplication::instance()->installEventFilter(this); }
    ~RefusalTipRecorder() override { QApplication::instance()->removeEventFilter(this); }
    RefusalTipRecorder(const RefusalTipRecorder&) = delete;
    RefusalTipRecorder& operator=(const RefusalTipRecorder&) = delete;

    const QStringList& told() const { return told_; }
    void clear() { told_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("refusalTip")) {
            const auto* text = watched->findChild<QLabel*>(QStringLiteral("refusalTipText"));
            told_.append(text != nullptr ? text->text() : QString());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList told_;
};

} // namespace quendel::test
