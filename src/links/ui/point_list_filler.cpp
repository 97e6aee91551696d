#include "links/ui/point_list_filler.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace quendel {

void fillPointList(QComboBox& list, const PointList& entries) {
    const QSignalBlocker quiet(list);
    list.clear();
    // The entries go into the list's model in one insertion: added one by one, each would make the
    // list and its view react on its own, which costs more than the entry itself in a large project.
    auto* model = qobject_cast<QStandardItemModel*>(list.model());
    if (model == nullptr) {
        for (const PointListEntry& entry : entries) {
            list.addItem(entry.text, entry.key);
        }
    } else {
        QList<QStandardItem*> items;
        items.reserve(entries.size());
        for (const PointListEntry& entry : entries) {
            auto* item = new QStandardItem(entry.text);
            item->setData(entry.key, pointKeyRole);
            items.append(item);
        }
        model->invisibleRootItem()->appendRows(items);
    }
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
