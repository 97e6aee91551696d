#pragma once

#include <QList>
#include <QString>

namespace quendel {

// One entry of a point list of the link editor: the text shown, its key (a VOCE_ELENCO_PUNTI, see
// point_list_keys.h, or a message number in the message list) and whether it starts selected.
struct PointListEntry {
    QString text;
    qint64 key = 0;
    bool selected = false;

    friend bool operator==(const PointListEntry&, const PointListEntry&) = default;
};

using PointList = QList<PointListEntry>;

} // namespace quendel
