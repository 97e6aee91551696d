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
class ListSearchTip {
public:
    // True when `key`, typed on `keyboard`, is a character that a list searches with and that finds
    // no entry: the tip is shown, in `tipText` with the search put in its place of "%1".
    bool tellsAMiss(QWidget& keyboard, const QKeyEvent& key, const QString& tipText);

private:
    // The list searched last, what the search holds, and the time since its last character.
    QPointer<QWidget> list_;
    QString search_;
    QElapsedTimer sinceLastKey_;
};

} // namespace quendel
