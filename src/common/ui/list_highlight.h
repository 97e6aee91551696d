#pragma once

#include <QObject>

namespace quendel {

// Makes every list of the program show its current entry, in the same clear way in every window:
// - the current entry is filled with a highlight that stands out from the list's background by at
//   least 3:1, with text that reads on it, and keeps it when the list does not have the keyboard,
//   so that the line chosen in a list stays in sight while the person works elsewhere;
// - a drop-down list opens with an entry shown as its current one: the box's chosen entry, the one
//   whose text an editable box shows, or else the first entry a person may pick. The arrow keys move
//   from the entry shown and Enter takes it, however the list was opened (a click on its arrow, F4,
//   Alt+Down).
// The program's style does the rest (common/ui/indicator_style.h): it drops a list's entries down
// under its box, and frames the current entry of a list that has the keyboard where no highlight
// shows it. One object serves every window of the program for as long as it lives.
class ListHighlight final : public QObject {
public:
    ListHighlight();
    ~ListHighlight() override;

    ListHighlight(const ListHighlight&) = delete;
    ListHighlight& operator=(const ListHighlight&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quendel
