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

struct StoredRow {
    qint64 id = 0;
    QString identificativoRX;
    QString numero_ingresso;
    QString nick_trasmittente;
    QString modo;
    QString note;
};

std::optional<StoredRow> storedRow(const ProjectDatabase& database, qint64 id) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT ID, identificativoRX, numero_ingresso, nick_trasmittente, modo_, note FROM associazioni "
                       "WHERE ID = ?"),
        {id});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    const ResultRow row = rows.first();
    return StoredRow{id,
                     row.text(QStringLiteral("identificativoRX")),
                     row.text(QStringLiteral("numero_ingresso")),
                     row.text(QStringLiteral("nick_trasmittente")),
                     row.text(QStringLiteral("modo_")),
                     row.text(QStringLiteral("note"))};
}

bool isReferenceRow(const StoredRow& row) {
    return row.note == notaValoreRiferimento;
}

// A link's main row that compares with a reference value.
bool isComparingMainRow(const StoredRow& row) {
    return !row.identificativoRX.isEmpty() && row.note.isEmpty() && row.nick_trasmittente != nickSecondaRiga &&
           flagAt(row.modo, modo_char::comparedValue);
}

bool owns(const StoredRow& main, const StoredRow& reference) {
    return isComparingMainRow(main) && isReferenceRow(reference) &&
           reference.identificativoRX.compare(main.identificativoRX, Qt::CaseInsensitive) == 0;
}

int channelOf(const QString& numero_ingresso) {
    return static_cast<int>(roundHalfEven(numericValue(numero_ingresso)));
}

// The row right after `id` when it is its follow-on row.
std::optional<qint64> followOnRow(const ProjectDatabase& database, qint64 id) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT identificativoRX, note, nick_trasmittente FROM associazioni WHERE ID = ?"), {id + 1});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    const ResultRow row = rows.first();
    if (!isFollowOnRow(row.text(QStringLiteral("identificativoRX")), row.text(QStringLiteral("note")),
                       row.text(QStringLiteral("nick_trasmittente")))) {
        return std::nullopt;
    }
    return id + 1;
}

} // namespace

std::optional<OwnReferenceRow> ownReferenceRow(const ProjectDatabase& database, qint64 mainId) {
    const std::optional<StoredRow> main = storedRow(database, mainId);
    const std::optional<StoredRow> reference = storedRow(database, mainId + referenceOffset);
    if (!main || !reference || !owns(*main, *reference)) {
        return std::nullopt;
    }
    OwnReferenceRow own;
    own.id = reference->id;
    own.numero_ingresso = reference->numero_ingresso;
    own.bridge = reference->nick_trasmittente == nickWebBridge;
    own.channel = own.bridge ? channelOf(reference->numero_ingresso) : 0;
    return own;
}

std::optional<qint64> mainRowOfPair(const ProjectDatabase& database, const QString& identificativoRX,
                                    const QString& identificativoTX) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT ID FROM associazioni WHERE identificativoRX = ? AND identificativoTX = ? AND note <> ? "
                       "ORDER BY ID LIMIT 1"),
        {identificativoRX, identificativoTX, notaValoreRiferimento});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return rows.first().integer(QStringLiteral("ID"));
}

QList<qint64> wholeLinkRows(const ProjectDatabase& database, qint64 id) {
    const std::optional<StoredRow> row = storedRow(database, id);
    if (!row) {
        return {};
    }
    QList<qint64> ids{id};
    if (const std::optional<qint64> next = followOnRow(database, id)) {
        ids.append(*next);
    }
    std::optional<qint64> otherHalf;
    if (isReferenceRow(*row)) {
        if (const std::optional<StoredRow> main = storedRow(database, id - referenceOffset); main && owns(*main, *row)) {
            otherHalf = main->id;
        }
    } else if (const std::optional<OwnReferenceRow> reference = ownReferenceRow(database, id)) {
        otherHalf = reference->id;
    }
    if (otherHalf) {
        ids.append(*otherHalf);
        if (const std::optional<qint64> next = followOnRow(database, *otherHalf); next && !ids.contains(*next)) {
            ids.append(*next);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<int> bridgeChannelsOfRows(const ProjectDatabase& database, const QList<qint64>& ids) {
    QList<int> channels;
    for (qint64 id : ids) {
        const std::optional<StoredRow> row = storedRow(database, id);
        if (row && row->nick_trasmittente == nickWebBridge) {
            channels.append(channelOf(row->numero_ingresso));
        }
    }
    return channels;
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

QList<int> deleteWholeLink(ProjectDatabase& database, qint64 id) {
    QList<int> channels;
    database.transaction([&] {
        const QList<qint64> ids = wholeLinkRows(database, id);
        channels = bridgeChannelsOfRows(database, ids);
        for (qint64 row : ids) {
            database.execute(QStringLiteral("DELETE FROM associazioni WHERE ID = ?"), {row});
        }
        for (int channel : channels) {
            freeBridgeChannel(database, channel);
        }
    });
    return channels;
}

} // namespace quendel
