#include "common/ui/text_box_guard.h"

#include "common/ui/key_filter_installer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quendel {

TextBoxGuard::TextBoxGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

TextBoxGuard::~TextBoxGuard() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool TextBoxGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && !hasKeyFilter(*box)) {
            installKeyFilter(*box, KeyFilter::Text);
        } else if (auto* text = qobject_cast<QTextEdit*>(watched)) {
            text->setTabChangesFocus(true);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(watched)) {
            plain->setTabChangesFocus(true);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quendel
