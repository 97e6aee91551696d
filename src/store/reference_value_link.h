#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quendel {

class ProjectDatabase;

// A reference-value link is stored as four rows in a row: its main row (the command drives the user
// point by comparing with a reference value: `modo_` character 2 "1"), that row's second page, the
// reference row (the source that sets the value, note "IMPOSTA IL VALORE DI RIFERIMENTO") and its
// second page. The two halves of one link are told by their places; a reference row elsewhere
// belongs to no link of its own.

// The reference row a link's main row `mainId` owns: the row two places after it, when the main row
// compares with a reference value and that row is a reference row of the same user point.
struct OwnReferenceRow {
    qint64 id = 0;
    QString numero_ingresso;
    bool bridge = false; // the source is a channel of the web bridge
    int channel = 0;     // that channel; 0 for another source
};
std::optional<OwnReferenceRow> ownReferenceRow(const ProjectDatabase& database, qint64 mainId);

// The main row of the link between `identificativoRX` and `identificativoTX` (not a reference row);
// nothing when the pair has none.
std::optional<qint64> mainRowOfPair(const ProjectDatabase& database, const QString& identificativoRX,
                                    const QString& identificativoTX);

// Every row of the link that row `id` belongs to, in ID order: the row and its follow-on row, and for
// a reference-value link its other half (the reference row its main row owns, or the main row that
// owns it) with that row's second page. Empty when no row has the ID.
QList<qint64> wholeLinkRows(const ProjectDatabase& database, qint64 id);

// The web-bridge channels the rows `ids` take their value from.
QList<int> bridgeChannelsOfRows(const ProjectDatabase& database, const QList<qint64>& ids);

// Whether a web-bridge row other than `ownRow` (0: none of its own) uses `channel`: the channel
// belongs to another link.
bool bridgeChannelTaken(const ProjectDatabase& database, int channel, qint64 ownRow);

// Deletes the link that row `id` belongs to, whole (wholeLinkRows()), and frees the names of the
// bridge channels no link uses any longer, in one transaction. Returns the bridge channels the link
// used.
QList<int> deleteWholeLink(ProjectDatabase& database, qint64 id);

} // namespace quendel
