/*
 * Reads, in one joined query, the link rows near some selected rows of `associazioni` into a map
 * keyed by ID. From that map it tells which rows form a whole link: the follow-on row after a row
 * and, for a reference-value link, the reference row two places after its main row, with that
 * row's second page. deleteWholeLink() ties the steps together: inside one transaction it reads
 * the rows around a row, collects the link's rows and its bridge channels, deletes the rows and
 * frees the channels.
 */
#include "store/reference_value_link.h"

#include "common/text_number.h"
#include "store/link_encoding.h"
#include "store/project_database.h"
#include "store/web_bridge_channels.h"

#include <algorithm>

namespace quendel {
namespace {

// The distance from a main row to the reference row it owns: its second page lies between.
constexpr qint64 referenceOffset = 2;

bool isReferenceRow(const LinkRowsAround::Row& row) {
    return row.note == notaValoreRiferimento;
}

// A link's main row that compares with a reference value.
bool isComparingMainRow(const LinkRowsAround::Row& row) {
    // A main row has a user point and no note, is not a second page, and has the compared-value
    // flag set in `modo`.
    return !row.identificativoRX.isEmpty() && row.note.isEmpty() && row.nick_trasmittente != nickSecondaRiga &&
           flagAt(row.modo, modo_char::comparedValue);
}

bool owns(const LinkRowsAround::Row& main, const LinkRowsAround::Row& reference) {
    return isComparingMainRow(main) && isReferenceRow(reference) &&
           reference.identificativoRX.compare(main.identificativoRX, Qt::CaseInsensitive) == 0;
}

int channelOf(const QString& numero_ingresso) {
    return static_cast<int>(roundHalfEven(numericValue(numero_ingresso)));
}

} // namespace

LinkRowsAround::LinkRowsAround(const ProjectDatabase& database, qint64 id)
    : LinkRowsAround(database, QStringLiteral("ID = ?"), {id}) {}

LinkRowsAround::LinkRowsAround(const ProjectDatabase& database, const QString& condition,
                               const QVariantList& parameters) {
    // Each selected row joined with the rows within its reach, found by ID: the row after it (its
    // follow-on row), and only where the row may be half of a reference-value link the rest of that
    // link, two rows before a reference row or three after a row that compares with a reference value.
    // A row within reach of two selected rows comes twice.
    const QueryResult rows = database.query(
        QStringLiteral("SELECT selected.ID AS selected, a.ID AS ID, a.identificativoRX AS identificativoRX, "
                       "a.numero_ingresso AS numero_ingresso, a.nick_trasmittente AS nick_trasmittente, "
                       "a.modo_ AS modo_, a.note AS note FROM (SELECT ID, note, modo_ FROM associazioni WHERE ") +
            condition +
            QStringLiteral(") AS selected JOIN associazioni AS a ON a.ID BETWEEN "
                           "selected.ID - (CASE WHEN selected.note = ? THEN %1 ELSE 0 END) AND "
                           "selected.ID + (CASE WHEN substr(selected.modo_, %2, 1) = '1' THEN %3 ELSE 1 END)")
                .arg(referenceOffset)
                .arg(modo_char::comparedValue)
                .arg(referenceOffset + 1),
        parameters + QVariantList{notaValoreRiferimento});
    // An upper bound: rows joined more than once collapse into one entry of the hash.
    rows_.reserve(rows.count());
    for (const ResultRow row : rows) {
        const qint64 selected = row.integer(QStringLiteral("selected"));
        // This only skips consecutive repeats; the sort and unique() below remove the rest.
        if (selected_.isEmpty() || selected_.last() != selected) {
            selected_.append(selected);
        }
        // A row reached from two selected rows carries the same data both times, and insert()
        // replaces the earlier entry.
        rows_.insert(row.integer(QStringLiteral("ID")),
                     Row{row.text(QStringLiteral("identificativoRX")), row.text(QStringLiteral("numero_ingresso")),
                         row.text(QStringLiteral("nick_trasmittente")), row.text(QStringLiteral("modo_")),
                         row.text(QStringLiteral("note"))});
    }
    // In ID order, each once: the join gives the selected rows in no set order.
    std::sort(selected_.begin(), selected_.end());
    selected_.erase(std::unique(selected_.begin(), selected_.end()), selected_.end());
}

const LinkRowsAround::Row* LinkRowsAround::find(qint64 id) const {
    const auto found = rows_.constFind(id);
    // The pointer stays valid while rows_ is not changed, which holds after construction.
    return found == rows_.cend() ? nullptr : &found.value();
}

bool LinkRowsAround::isFollowOnRow(qint64 id) const {
    const Row* row = find(id);
    return row && quendel::isFollowOnRow(row->identificativoRX, row->note, row->nick_trasmittente);
}

std::optional<qint64> LinkRowsAround::followOnRowAfter(qint64 id) const {
    // Only the row right after `id` is looked at; a row that was not read counts as no follow-on
    // row.
    return isFollowOnRow(id + 1) ? std::optional<qint64>(id + 1) : std::nullopt;
}

std::optional<OwnReferenceRow> LinkRowsAround::ownReference(qint64 mainId) const {
    const Row* main = find(mainId);
    const Row* reference = find(mainId + referenceOffset);
    // Both rows must be among those read, and the main row must own the reference row.
    if (!main || !reference || !owns(*main, *reference)) {
        return std::nullopt;
    }
    OwnReferenceRow own;
    own.id = mainId + referenceOffset;
    own.numero_ingresso = reference->numero_ingresso;
    own.bridge = reference->nick_trasmittente == nickWebBridge;
    // The channel is set only for a bridge source; other sources keep 0.
    own.channel = own.bridge ? channelOf(reference->numero_ingresso) : 0;
    return own;
}

QList<qint64> LinkRowsAround::wholeLink(qint64 id) const {
    const Row* row = find(id);
    if (!row) {
        return {};
    }
    QList<qint64> ids{id};
    if (const std::optional<qint64> next = followOnRowAfter(id)) {
        ids.append(*next);
    }
    std::optional<qint64> otherHalf;
    // A reference row looks two places back for the main row that owns it; any other row looks two
    // places forward for a reference row it owns.
    if (isReferenceRow(*row)) {
        if (const Row* main = find(id - referenceOffset); main && owns(*main, *row)) {
            otherHalf = id - referenceOffset;
        }
    } else if (const std::optional<OwnReferenceRow> reference = ownReference(id)) {
        otherHalf = reference->id;
    }
    if (otherHalf) {
        ids.append(*otherHalf);
        // Keeps each ID in the list once.
        if (const std::optional<qint64> next = followOnRowAfter(*otherHalf); next && !ids.contains(*next)) {
            ids.append(*next);
        }
    }
    // Halves are appended out of order. Example: from reference row 12 the list is 12, 13, 10, 11,
    // and sorting gives 10, 11, 12, 13.
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<int> LinkRowsAround::bridgeChannels(const QList<qint64>& ids) const {
    QList<int> channels;
    for (qint64 id : ids) {
        const Row* row = find(id);
        if (row && row->nick_trasmittente == nickWebBridge) {
            // Two rows on the same channel add that channel once.
            const int channel = channelOf(row->numero_ingresso);
            if (!channels.contains(channel)) {
                channels.append(channel);
            }
        }
    }
    return channels;
}

std::optional<OwnReferenceRow> ownReferenceRow(const ProjectDatabase& database, qint64 mainId) {
    // Each call runs its own query around `mainId`.
    return LinkRowsAround(database, mainId).ownReference(mainId);
}

std::optional<qint64> mainRowOfPair(const ProjectDatabase& database, const QString& identificativoRX,
                                    const QString& identificativoTX) {
    // `note <> ?` is NULL for a row whose note is NULL, so such rows are left out. The lowest
    // matching ID is returned.
    const QueryResult rows = database.query(
        QStringLiteral("SELECT ID FROM associazioni WHERE identificativoRX = ? AND identificativoTX = ? AND note <> ? "
                       "ORDER BY ID LIMIT 1"),
        {identificativoRX, identificativoTX, notaValoreRiferimento});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return rows.first().integer(QStringLiteral("ID"));
}

bool bridgeChannelTaken(const ProjectDatabase& database, int channel, qint64 ownRow) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT ID, numero_ingresso FROM associazioni WHERE nick_trasmittente = ? AND ID <> ?"),
        {nickWebBridge, ownRow});
    for (const ResultRow row : rows) {
        if (channelOf(row.text(QStringLiteral("numero_ingresso"))) == channel) {
            return true;
        }
    }
    return false;
}

void deleteLinkRows(ProjectDatabase& database, const QList<qint64>& ids) {
    if (ids.isEmpty()) {
        return;
    }
    // Prepared once for all the rows: preparing a statement costs more than deleting a row by it.
    ProjectDatabase::Statement deletion(database, QStringLiteral("DELETE FROM associazioni WHERE ID = ?"));
    for (qint64 id : ids) {
        deletion.execute({id});
    }
}

QList<int> deleteWholeLink(ProjectDatabase& database, qint64 id) {
    QList<int> channels;
    // The rows are read, deleted and their channels freed in the same transaction, and the
    // channels are freed only after the link's own rows are gone. `channels` is set inside the
    // lambda and returned after it.
    database.transaction([&] {
        const LinkRowsAround around(database, id);
        const QList<qint64> ids = around.wholeLink(id);
        channels = around.bridgeChannels(ids);
        deleteLinkRows(database, ids);
        for (int channel : channels) {
            freeBridgeChannel(database, channel);
        }
    });
    return channels;
}

} // namespace quendel
