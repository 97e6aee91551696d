#pragma once

#include "links/point_list_entry.h"

#include <QAbstractListModel>

namespace quendel {

// The entries of a drop-down point list as its model: each entry's text is shown, its key is kept
// under pointKeyRole. The entries are replaced whole, in one step however many they are: a large
// project lists tens of thousands of points, which the window then holds without an item apiece.
class PointListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(PointList entries);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    PointList entries_;
};

} // namespace quendel
