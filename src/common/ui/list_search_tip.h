#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QWidget;

namespace quendel {

// A character typed on a list (or on a closed list box) looks for the next entry that begins with
// what was typed, as the toolkit's own search does: the characters typed one quickly after another
// make one search. Where no entry begins so, the toolkit moves nothing and says nothing: here the
// person is told in a tip at the list, and the character is spent, so that the characters typed next
// search on from what was found before.
// A blank typed in the course of a search is part of it, so that a name is found with its blanks
// ("inter h" finds INTER HALL, not the INTER FOUR that "inter" found): an open list takes it so of
// itself, a closed list box, which would open on it, takes it here. A blank on its own is no search:
// it still opens a closed list box, and marks the line a list is on.
class ListSearchTip {
public:
    // True when `key`, typed on `keyboard`, is spent here: a character that a list searches with and
    // that finds no entry, told in `tipText` with the search put in its place of "%1"; or a blank
    // that a closed list box took into its search.
    bool spendsKey(QWidget& keyboard, const QKeyEvent& key, const QString& tipText);

private:
    // The list searched last (the view a list box searches, open or closed), what the search holds,
    // and the time since its last character.
    QPointer<const QWidget> list_;
    QString search_;
    QElapsedTimer sinceLastKey_;
};

} // namespace quendel
