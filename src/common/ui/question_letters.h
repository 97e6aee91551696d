#pragma once

#include <QObject>

class QKeyEvent;
class QMessageBox;

namespace quendel {

// Keeps to every question box shown in the program the rule that a button's letter typed alone answers
// nothing: the program's own boxes and those the toolkit raises inside its dialogs alike (the print
// dialog's question whether to overwrite a file, say). The toolkit's box presses the button whose
// underlined letter is typed without Alt: a person typing in the window that asks (a name in a filter
// box, say) would answer with the next letters a question that came up under the keys and was never
// read, the letters queued while it came up among them. With the guard in place a box is answered only
// by Alt with the letter, Enter or Space on the focused button, Escape, or the mouse.
//
// The guard watches the whole application from its construction to its destruction.
class QuestionLetterGuard final : public QObject {
public:
    QuestionLetterGuard();
    ~QuestionLetterGuard() override;

    QuestionLetterGuard(const QuestionLetterGuard&) = delete;
    QuestionLetterGuard& operator=(const QuestionLetterGuard&) = delete;

    // Whether `event`, typed in `box`, is the letter of one of its buttons as the toolkit's box takes
    // it: the letter without Alt, Ctrl or Meta (Shift or not).
    static bool isLetterOfAButton(const QMessageBox& box, const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quendel
