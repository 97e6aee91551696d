#pragma once

#include "common/ui/list_search_tip.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

namespace quendel {

struct InterfaceState;

// Holds every text box of the program to these rules, whichever window made it, for as long as it
// lives (one guard watches the whole application):
// - no control character gets in: each line edit that has no keystroke filter of its own gets the
//   free-text one when it is first polished, so that nothing pasted, dropped or typed into any box
//   can store a control character;
// - in each multi-line box Tab and Shift+Tab move the focus on and back, as in every other control,
//   and never type a tab;
// - a box that cannot be typed into does not take the keyboard: while a line edit is read-only, Tab
//   passes it by. Its text can still be selected with the mouse and copied from its menu. Once
//   editable again it takes the keyboard as it did before. (A multi-line text that is read only keeps
//   the keyboard, which scrolls it.)
// - a click on a box that only shows a value (see isShownValueBox()) takes the keyboard away from the
//   control that had it, so that no key typed next changes a box the person has left: it goes to the
//   control that sets the box's value when there is one, else nowhere in the window. The box says so
//   in a tip at the box, in the language of the interface, and again at each character typed while
//   the keyboard is still nowhere;
// - a click on a caption that names a control (see captionNames()) gives that control the keyboard,
//   so that what is typed next goes into what the person pointed at;
// - a character typed on a control that takes no typing, and that neither the control nor anything
//   around it takes, is told in a tip at the control: on a button of the toolkit (a push button, a
//   tick box, a choice) that it is pressed, not typed into, as on a picture button (see
//   tellPressedNotTyped()); in a multi-line text that is read only, that it shows a value, as a click
//   on such a box says; on anything else (a slider, a page shown), how it is used;
// - a character typed on a list that finds no entry beginning with what was typed is told in a tip at
//   the list (see ListSearchTip), where the toolkit's search would move nothing and say nothing; a
//   blank typed in the course of a search is part of it, on a closed list box too, where it would
//   open the list.
class TextBoxGuard final : public QObject {
public:
    TextBoxGuard();
    ~TextBoxGuard() override;

    TextBoxGuard(const TextBoxGuard&) = delete;
    TextBoxGuard& operator=(const TextBoxGuard&) = delete;

    // The tips, its own and those of tellPressedNotTyped(), follow the language chosen in `interface`
    // (Italian until one is set).
    void tellIn(const InterfaceState& interface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressed(QWidget& control, QPoint at);

    // The control just pressed, the box that says why it took no keyboard, and what it says: told as
    // the click ends, once the keyboard has moved (a tip goes away when the keyboard moves or a button
    // is let go).
    QPointer<QWidget> telling_;
    QPointer<QWidget> tipAt_;
    QString why_;
    // The box whose click left the keyboard nowhere in its window, until it goes somewhere there.
    QPointer<QWidget> keyboardNowhere_;
    ListSearchTip listSearch_;
};

// Marks `box` (a caption drawn as a box, a bar drawn on a panel, say) as one that shows a value and
// cannot be typed into, as a read-only line edit is. `setter`, when given, is the control beside it
// that sets the value (a slider): a click on the box gives it the keyboard. A box that lets clicks
// through to the panel under it is found under a click on that panel.
void showsValueOnly(QWidget& box, QWidget* setter = nullptr);

// Marks `caption` as the words that name `control` beside them (a box, a row's first box, a swatch):
// a click on the caption gives `control` the keyboard (a box then shows what it holds selected; one
// that had the keyboard already keeps its caret), while the caption still does what else it does on
// a click. The click goes no further than the caption. The caption of a box that only shows a value
// (see showsValueOnly()) and takes no keyboard counts as that box when clicked.
void captionNames(QWidget& caption, QWidget& control);

// Tells, in a tip at `control`, that the character just typed there went nowhere: `control` has the
// keyboard but is pressed, not typed into. The tip speaks the language of the live guard.
void tellPressedNotTyped(QWidget& control);

// Tells, in a tip at `box`, that the character just typed there went nowhere: the box holds as many
// characters as it takes. The tip speaks the language of the live guard.
void tellBoxFull(QLineEdit& box);

// Whether `control` is a box that shows a value and takes no typing: a read-only line edit, a greyed
// (disabled) text box, a caption drawn as a box (its own frame, border or background closes it all
// round; a picture, or a label that acts on a click, is none), a progress bar or a number display, or
// a box marked by showsValueOnly().
bool isShownValueBox(const QWidget& control);

} // namespace quendel
