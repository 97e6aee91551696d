#pragma once

#include <QObject>

namespace quendel {

// Holds every text box of the program to three rules, whichever window made it, for as long as it
// lives (one guard watches the whole application):
// - no control character gets in: each line edit that has no keystroke filter of its own gets the
//   free-text one when it is first polished, so that nothing pasted, dropped or typed into any box
//   can store a control character;
// - in each multi-line box Tab and Shift+Tab move the focus on and back, as in every other control,
//   and never type a tab;
// - a box that cannot be typed into does not take the keyboard: while a line edit is read-only, Tab
//   passes it by and a click on it leaves the keyboard where it was, so that no key typed is taken
//   by a box that drops it in silence. Its text can still be selected with the mouse and copied from
//   its menu. Once editable again it takes the keyboard as it did before. (A multi-line text that is
//   read only keeps the keyboard, which scrolls it.)
class TextBoxGuard final : public QObject {
public:
    TextBoxGuard();
    ~TextBoxGuard() override;

    TextBoxGuard(const TextBoxGuard&) = delete;
    TextBoxGuard& operator=(const TextBoxGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quendel
