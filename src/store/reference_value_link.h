#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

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

// The rows of the link table around some rows, read by one query: with each row the row after it (a
// follow-on row goes with it), and where the row may be half of a reference-value link the rest of
// that link: the two rows before a reference row (the main row that may own it and that row's second
// page), the three after a row that compares with a reference value (its second page, the reference
// row it may own and that row's second page). The links the rows belong to are then told whole
// without reading the table again.
class LinkRowsAround {
public:
    struct Row {
        QString identificativoRX;
        QString numero_ingresso;
        QString nick_trasmittente;
        QString modo;
        QString note;
    };

    // The rows around row `id`.
    LinkRowsAround(const ProjectDatabase& database, qint64 id);
    // The rows around every row that `condition` selects: a condition over the columns of
    // `associazioni`, with its bound `parameters`.
    LinkRowsAround(const ProjectDatabase& database, const QString& condition, const QVariantList& parameters);

    // The rows the condition selected, in ID order.
    const QList<qint64>& selected() const { return selected_; }

    // Whether row `id` is among the rows read and is a follow-on row (isFollowOnRow()).
    bool isFollowOnRow(qint64 id) const;

    // Every row of the link that row `id` belongs to, in ID order: the row and its follow-on row, and
    // for a reference-value link its other half (the reference row its main row owns, or the main row
    // that owns it) with that row's second page. Empty when no row read has the ID.
    QList<qint64> wholeLink(qint64 id) const;

    // The reference row main row `mainId` owns.
    std::optional<OwnReferenceRow> ownReference(qint64 mainId) const;

    // The web-bridge channels the rows `ids` take their value from, each once.
    QList<int> bridgeChannels(const QList<qint64>& ids) const;

private:
    const Row* find(qint64 id) const;
    // The row right after `id` when it is its follow-on row.
    std::optional<qint64> followOnRowAfter(qint64 id) const;

    QList<qint64> selected_;
    QHash<qint64, Row> rows_;
};

// Whether a web-bridge row other than `ownRow` (0: none of its own) uses `channel`: the channel
// belongs to another link.
bool bridgeChannelTaken(const ProjectDatabase& database, int channel, qint64 ownRow);

// Deletes the rows `ids` of the link table; run it inside a transaction.
void deleteLinkRows(ProjectDatabase& database, const QList<qint64>& ids);

// Deletes the link that row `id` belongs to, whole (LinkRowsAround::wholeLink()), and frees the names
// of the bridge channels no link uses any longer, in one transaction. Returns the bridge channels the
// link used.
QList<int> deleteWholeLink(ProjectDatabase& database, qint64 id);

} // namespace quendel
