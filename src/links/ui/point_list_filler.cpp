#include "links/ui/point_list_filler.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace quendel {

void fillPointList(QComboBox& list, const PointList& entries) {
    const QSignalBlocker quiet(list);
    list.clear();
    for (const PointListEntry& entry : entries) {
        list.addItem(entry.text, entry.key);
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
