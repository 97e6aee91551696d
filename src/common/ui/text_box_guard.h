#pragma once

#include <QObject>

namespace quendel {

// Keeps control characters out of every text box of the program: each line edit that has no keystroke
// filter of its own gets the free-text one when it is first polished, so that nothing pasted, dropped
// or typed into any box of any window can store a control character; and in each multi-line box Tab
// and Shift+Tab move the focus on and back, as in every other control, and never type a tab. One
// guard watches the whole application for as long as it lives.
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
