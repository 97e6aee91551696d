#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace quendel {

// Gives the keyboard back to the control it came from when a panel it was in is hidden: the button
// that opened a panel, say, once Escape or the panel's own end closes it. Without it the toolkit
// hands the focus on to whatever control follows the panel in the Tab order, often at the other
// end of the window.
//
// A panel's way back is the control it was opened from: the control that had the keyboard in its
// window when the panel was shown, or the control just clicked if the click opened it,
// whether the panel took the keyboard at once or the person went into it later, and however often
// Tab has left it and come back since. A panel that came with its window, or was shown while the
// keyboard was nowhere in its window, goes back to the control the keyboard last came into it from.
// The keyboard goes back as the panel is hidden, also behind a dialog: it is there when the window
// is in front again. A window that puts the focus somewhere itself after hiding the panel still has
// the last word.
//
// A window opened by a click on a control that takes no focus from the mouse (one that only Tab
// reaches) gives that control the keyboard in its own window as it opens: when the
// window opened closes, the keyboard is back on the control that opened it, as it is after a window
// opened from the keyboard. One object serves every window of the program for as long as it lives.
class FocusReturn final : public QObject {
public:
    FocusReturn();
    ~FocusReturn() override;

    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void shown(QWidget& panel);
    void windowShown(QWidget& window);
    void hidden(QWidget& panel);
    void focusMoved(QWidget* old, QWidget* now);
    // The control the keyboard goes back to from `panel`, being hidden, if it can take the focus.
    QWidget* returnFor(const QWidget& panel) const;
    // Forgets the ways back out of `panel` and out of its controls.
    void forget(const QWidget& panel);

    // The way back out of a control that is or holds the keyboard's place.
    struct Entry {
        QPointer<QWidget> panel;
        QPointer<QWidget> from;
        // `from` had the keyboard when the panel was shown: it stays the way back until the panel
        // is hidden, wherever the keyboard goes meanwhile.
        bool opener = false;
    };
    std::vector<Entry> entries_;
    // The control last clicked, when it took no focus from the click and nothing was typed since.
    QPointer<QWidget> clicked_;
    bool returning_ = false;
};

// Gives the keyboard to the first control Tab stops at inside `panel`, a panel just shown over its
// window: a panel takes the keyboard when it opens, and gives it back to where it came from when it
// closes.
void focusFirstStopIn(QWidget& panel);

// Shows `coming` in place of `going`, two panels of one window that take turns in the same place,
// and hides `going`. When the keyboard is in `going` (a choice made there leads on to `coming`), it
// goes on to the first stop of `coming`, where the person carries on, rather than back to where it
// came from into `going`.
void showInPlaceOf(QWidget& coming, QWidget& going);

} // namespace quendel
