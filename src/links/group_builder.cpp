/*
 * Keeps the ticking boxes of the group builder. `list` fills them from a user point list for one
 * kind. tick, tickGroup and untickAll change only their ticked flags, and groupString and display
 * read the ticked boxes back in list order. Paging is a window of rowsPerPage boxes over the same
 * list, chosen by page_.
 */
#include "links/group_builder.h"

#include "links/link_writer.h"
#include "links/point_list_keys.h"

namespace quendel {

QStringList GroupBuilder::kindCaptions() {
    return {QStringLiteral("RELE"),       QStringLiteral("FLAG"),          QStringLiteral("SPIE"),
            QStringLiteral("DIMMER MONOCANALE"), QStringLiteral("BUS LUCE"), QStringLiteral("DIMMER A 3 CANALI"),
            QStringLiteral("MODULATORI POWER LINE"), QStringLiteral("REGOLATORI")};
}

void GroupBuilder::list(const PointList& userEntries, int kind) {
    boxes_.clear();
    page_ = 1;
    // A kind outside 1 to 8 leaves the list empty, on page 1.
    if (kind < 1 || kind > 8) {
        return;
    }
    for (const PointListEntry& entry : userEntries) {
        if (user_key::isGroupEntry(entry.text) || !user_key::inGroupKind(entry.key, kind)) {
            continue;
        }
        boxes_.append(Box{entry.text.left(captionLength), entry.key, false});
    }
}

void GroupBuilder::tick(int index, bool ticked) {
    if (index >= 0 && index < boxes_.size()) {
        boxes_[index].ticked = ticked;
    }
}

void GroupBuilder::tickGroup(const QString& group) {
    // A group text that parseGroupString refuses gives no keys, so every box ends up unticked.
    const QList<qint64> keys = parseGroupString(group).value_or(QList<qint64>{});
    for (Box& box : boxes_) {
        box.ticked = keys.contains(box.key);
    }
}

void GroupBuilder::untickAll() {
    for (Box& box : boxes_) {
        box.ticked = false;
    }
}

QString GroupBuilder::groupString() const {
    QString group;
    for (const Box& box : boxes_) {
        if (box.ticked) {
            // With keys 12 and 7 ticked, in that list order, the text is "(12)(7)".
            group += u'(' + QString::number(box.key) + u')';
        }
    }
    return group;
}

QString GroupBuilder::display() const {
    QString text;
    for (const Box& box : boxes_) {
        if (box.ticked) {
            text += QStringLiteral("\r\n") + box.caption;
        }
    }
    return text;
}

QList<int> GroupBuilder::pageBoxes() const {
    QList<int> shown;
    // Page 2 covers indexes 20 to 39; on the last page the loop stops at the end of the list.
    const int first = (page_ - 1) * rowsPerPage;
    for (int i = first; i < boxes_.size() && i < first + rowsPerPage; ++i) {
        shown.append(i);
    }
    return shown;
}

void GroupBuilder::nextPage() {
    // With 45 boxes, nextEnabled allows pages 1 to 3 only, so the page never moves past the last
    // box.
    if (nextEnabled()) {
        ++page_;
    }
}

void GroupBuilder::previousPage() {
    if (page_ > 1) {
        --page_;
    }
}

} // namespace quendel
