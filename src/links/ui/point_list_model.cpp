/*
 * Serves a drop-down's entries from one PointList: setEntries swaps the whole list inside a single
 * model reset, and data gives each row's text for display and editing and its key under
 * pointKeyRole.
 */
#include "links/ui/point_list_model.h"

#include "links/ui/point_list_filler.h"

namespace quendel {

void PointListModel::setEntries(PointList entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int PointListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant PointListModel::data(const QModelIndex& index, int role) const {
    // An index from another model, or one with a parent, gets an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const PointListEntry& entry = entries_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return entry.text;
    case pointKeyRole:
        return entry.key;
    default:
        return {};
    }
}

} // namespace quendel
