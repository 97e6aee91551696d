/*
 * Keeps picker entries as one run of UTF-8 bytes with a list of end offsets and a parallel list of
 * keys, and shows them to a combo box through a flat list model. append grows all three lists
 * together, so entry i's bytes run from the previous entry's end to ends_[i], and text decodes
 * only that slice.
 */
#include "store/picker_entries.h"

namespace quendel {

void PickerEntries::append(QByteArrayView utf8Text, qint64 key) {
    bytes_.append(utf8Text);
    ends_.append(bytes_.size());
    keys_.append(key);
}

QString PickerEntries::text(qsizetype index) const {
    // Entry 0 starts at byte 0: with ends 5 and 9, entry 1 is bytes 5 to 8, a length of 4.
    const qsizetype begin = index == 0 ? 0 : ends_.at(index - 1);
    return QString::fromUtf8(QByteArrayView(bytes_).sliced(begin, ends_.at(index) - begin));
}

void PickerEntriesModel::reset(PickerEntries entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int PickerEntriesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant PickerEntriesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size()) {
        return {};
    }
    // Key 0 marks a group header. Only the display and alignment roles change for it; the edit
    // role keeps its leading blanks.
    const bool header = entries_.key(index.row()) == 0;
    switch (role) {
    case Qt::DisplayRole:
        // A group header is centred by its leading blanks, wider than the list: the list centres
        // it instead, so that it is seen whole.
        return header ? entries_.text(index.row()).trimmed() : entries_.text(index.row());
    case Qt::EditRole:
        return entries_.text(index.row());
    case Qt::TextAlignmentRole:
        return header ? QVariant(Qt::AlignCenter) : QVariant();
    case Qt::UserRole:
        return entries_.key(index.row());
    default:
        return {};
    }
}

} // namespace quendel
