/*
 * Finds the next modal message box by polling on zero-delay timers. For typeOnAsAQuestionComesUp
 * it then queues presses of each button's shortcut letter and of the given letters before the box
 * has settled, and types them again as real clicks after a pause. stillAsking is captured by
 * reference in lambdas that run later, so the caller's variable must outlive the box and the
 * delayed timer.
 */
#include "support/question_typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace quendel::test {

void onceMessageBoxShown(const std::function<void(QMessageBox&)>& act) {
    // Each attempt runs after the events already queued; until a QMessageBox is the active modal
    // widget it schedules itself again, with no limit on tries.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // Retried through a new timer rather than a direct call, so the event loop can show
            // the box in between.
            onceMessageBoxShown(act);
            return;
        }
        act(*box);
    });
}

void typeOnAsAQuestionComesUp(bool& stillAsking, const QString& typedOn) {
    stillAsking = false;
    onceMessageBoxShown([&stillAsking, typedOn](QMessageBox& box) {
        QList<QPair<Qt::Key, QString>> keys;
        for (const QAbstractButton* button : box.buttons()) {
            // Some buttons have no letter ("Cancel").
            if (const QKeySequence letter = button->shortcut(); !letter.isEmpty()) {
                // Only the first key of the shortcut is used, and its text is lowercased for the
                // plain press: a shortcut on Y gives key Y with text "y".
                const Qt::Key key = letter[0].key();
                keys.append({key, QKeySequence(key).toString().toLower()});
            }
        }
        for (const QChar typed : typedOn) {
            // Letter key codes equal the uppercase Unicode value, so a typed 'n' becomes Qt::Key_N
            // with text "n".
            keys.append({static_cast<Qt::Key>(typed.toUpper().unicode()), QString(typed)});
        }
        QWidget* focused = box.focusWidget() != nullptr ? box.focusWidget() : &box;
        for (const auto& [key, text] : keys) {
            for (const Qt::KeyboardModifiers shift : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                const QString shown = shift ? text.toUpper() : text;
                // Posted, not sent, so the presses wait in the queue and reach the box as it comes
                // up.
                QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, key, shift, shown));
                QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyRelease, key, shift, shown));
            }
        }
        // The QPointer becomes null once the box is deleted after an answer, which guards the
        // delayed round.
        QPointer<QMessageBox> asking(&box);
        // Longer than a button's pressed look lasts before it counts as clicked.
        constexpr int afterPressedLook = 400;
        QTimer::singleShot(afterPressedLook, [asking, keys, &stillAsking] {
            if (!asking || !asking->isVisible()) {
                return;
            }
            for (const auto& [key, text] : keys) {
                // Each key goes to the focused control and then to the box itself; the box is
                // rechecked because the first click may already have closed and deleted it.
                QTest::keyClick(asking->focusWidget() != nullptr ? asking->focusWidget() : asking.data(), key);
                if (asking) {
                    QTest::keyClick(asking.data(), key);
                }
            }
            // Waits again so a button pressed in this round counts as clicked before the box is
            // judged still asking.
            QTest::qWait(afterPressedLook);
            if (asking && asking->isVisible()) {
                stillAsking = true;
                QTest::keyClick(asking.data(), Qt::Key_Escape);
            }
        });
    });
}

} // namespace quendel::test
