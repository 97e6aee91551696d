#pragma once

#include "links/point_list_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quendel {

// The group builder Form17 without its window: the points of one kind of the user list as ticking
// boxes, paged twenty at a time, and the group text (STRINGA_GRUPPO) and display they give.
class GroupBuilder {
public:
    static constexpr int rowsPerPage = 20;
    static constexpr int captionLength = 60;

    struct Box {
        QString caption; // the entry text cut to 60 characters
        qint64 key = 0;
        bool ticked = false;
    };

    // The kinds of user point, Option1(1) to Option1(8).
    static QStringList kindCaptions();

    // CARICA_ELENCO_GRUPPO: the entries of `userEntries` in the band of `kind` (1 to 8), group entries
    // left out; page 1 shown.
    void list(const PointList& userEntries, int kind);
    const QList<Box>& boxes() const { return boxes_; }

    // Check1_Click: ticks or unticks box `index` (0-based).
    void tick(int index, bool ticked);
    // Ticks the boxes whose keys `group` (a group text) names, and only those.
    void tickGroup(const QString& group);
    // CANCELLA TUTTI.
    void untickAll();
    // "(" key ")" for every ticked box, in list order.
    QString groupString() const;
    // Text1: a line break before each ticked box's caption.
    QString display() const;

    // Paging: the page shown (from 1), the boxes on it, and the buttons.
    int page() const { return page_; }
    QList<int> pageBoxes() const;
    bool paged() const { return boxes_.size() > rowsPerPage; }
    bool nextEnabled() const { return page_ * rowsPerPage < boxes_.size(); }
    bool previousEnabled() const { return page_ > 1; }
    void nextPage();
    void previousPage();

private:
    QList<Box> boxes_;
    int page_ = 1;
};

} // namespace quendel
