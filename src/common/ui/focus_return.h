#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace quendel {

// Gives the keyboard back to the control it came from when a panel it was in is hidden: the button
// that opened a panel, say, once Escape or the panel's own end closes it. Without it the toolkit
// hands the focus on to whatever control follows the panel in the Tab order, often at the other
// end of the window. A window that puts the focus somewhere itself after hiding the panel still
// has the last word. One object serves every window of the program for as long as it lives.
class FocusReturn final : public QObject {
public:
    FocusReturn();

    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    void focusMoved(QWidget* old, QWidget* now);
    void remember(QWidget* from, QWidget* to);
    // The control the keyboard came from into the hidden panel that held `lost`, if it can take
    // the focus again.
    QWidget* returnFor(QWidget& lost) const;

    // For each control that is or holds the control the keyboard went to, but does not hold the one
    // it came from: the way back out of it.
    struct Entry {
        QPointer<QWidget> panel;
        QPointer<QWidget> from;
    };
    std::vector<Entry> entries_;
    bool returning_ = false;
};

// Gives the keyboard to the first control Tab stops at inside `panel`, a panel just shown over its
// window: a panel takes the keyboard when it opens. Given the keyboard before the controls it covers
// are hidden, the panel gives it back to where it came from when it closes.
void focusFirstStopIn(QWidget& panel);

} // namespace quendel
