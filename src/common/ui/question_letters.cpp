/*
 * Watches key presses in the whole application and swallows those typed in a message box's window
 * that match one of its buttons' letters; isLetterOfAButton decides the match.
 */
#include "common/ui/question_letters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>

namespace quendel {

QuestionLetterGuard::QuestionLetterGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

QuestionLetterGuard::~QuestionLetterGuard() {
    // The application may be gone before the guard; then there is no filter to remove.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool QuestionLetterGuard::isLetterOfAButton(const QMessageBox& box, const QKeyEvent& event) {
    if (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        return false;
    }
    const QList<QAbstractButton*> answers = box.buttons();
    return std::any_of(answers.cbegin(), answers.cend(), [&event](const QAbstractButton* button) {
        const QKeySequence letter = button->shortcut();
        // Only the shortcut's first key is compared, its modifiers dropped, so a shortcut of Alt+Y
        // matches a plain Y.
        return !letter.isEmpty() && letter[0].key() == event.key();
    });
}

bool QuestionLetterGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    // The key reaches the box's focused button first and the box only when the button leaves it.
    const auto* box = qobject_cast<const QMessageBox*>(static_cast<QWidget*>(watched)->window());
    if (box == nullptr || !isLetterOfAButton(*box, *static_cast<QKeyEvent*>(event))) {
        return false;
    }
    // Accepted and filtered here, the key never reaches the focused button or the box.
    event->accept();
    return true;
}

} // namespace quendel
