#pragma once

#include "links/point_list_entry.h"

class QComboBox;
class QListWidget;

namespace quendel {

// The role under which the point lists keep each entry's key (VOCE_ELENCO_PUNTI).
inline constexpr int pointKeyRole = Qt::UserRole;

// Replaces the entries of a drop-down point list; each entry's key goes under pointKeyRole and no
// entry is left chosen.
void fillPointList(QComboBox& list, const PointList& entries);

// Replaces the entries of a list box (the message list); the entries marked selected are selected.
void fillPointList(QListWidget& list, const PointList& entries);

// The key of the entry at `index`, 0 for an entry without one.
qint64 pointKeyAt(const QComboBox& list, int index);

} // namespace quendel
