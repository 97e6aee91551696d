/*
 * Fills the window's point lists from a PointList: a drop-down gets a PointListModel once, and
 * each later fill only replaces that model's entries; a list box gets one item per entry, with its
 * key under pointKeyRole and selected as the entry is marked.
 */
#include "links/ui/point_list_filler.h"

#include "links/ui/point_list_model.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace quendel {

void fillPointList(QComboBox& list, const PointList& entries) {
    // Blocked signals keep both the refill and the cleared choice away from the window's handlers.
    const QSignalBlocker quiet(list);
    auto* model = qobject_cast<PointListModel*>(list.model());
    if (model == nullptr) {
        model = new PointListModel(&list);
        list.setModel(model); // the list's own model goes, as the list made it
    }
    model->setEntries(entries);
    list.setCurrentIndex(-1);
}

void fillPointList(QListWidget& list, const PointList& entries) {
    const QSignalBlocker quiet(list);
    list.clear();
    for (const PointListEntry& entry : entries) {
        auto* item = new QListWidgetItem(entry.text, &list);
        item->setData(pointKeyRole, entry.key);
        item->setSelected(entry.selected);
    }
}

qint64 pointKeyAt(const QComboBox& list, int index) {
    return list.itemData(index, pointKeyRole).toLongLong();
}

} // namespace quendel
