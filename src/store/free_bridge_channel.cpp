/*
 * Chooses a channel for a new web-bridge link from the channels that rows with the bridge nick
 * already use. proposedBridgeChannel reads those rows in numeric channel order and returns one
 * past the last, or else the lowest free one. CERCA_CANALE wraps it and shows a message when it
 * finds none, returning 0 in that case.
 */
#include "store/free_bridge_channel.h"

#include "common/dialog_service.h"
#include "common/text_number.h"
#include "store/link_encoding.h"
#include "store/project_database.h"
#include "store/web_bridge_channels.h"

#include <QSet>

namespace quendel {

qint16 proposedBridgeChannel(const ProjectDatabase& database) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT numero_ingresso FROM associazioni WHERE nick_trasmittente = ? "
                       "ORDER BY CAST(numero_ingresso AS INTEGER), ID"),
        {nickWebBridge});
    if (rows.isEmpty()) {
        return 1;
    }
    const auto channelOf = [](const ResultRow& row) {
        return roundHalfEven(numericValue(row.text(QStringLiteral("numero_ingresso"))));
    };
    // The numeric ORDER BY makes rows.last() the highest channel; for example, used channels 1, 2
    // and 5 give 6.
    const qint64 next = channelOf(rows.last()) + 1;
    if (next >= 1 && next <= canaliWebBridge) {
        return static_cast<qint16>(next);
    }
    QSet<qint64> used;
    for (const ResultRow row : rows) {
        used.insert(channelOf(row));
    }
    // This scan is reached when the highest used channel is the last one, or when one past it is
    // below 1. For example, channels 1, 2 and canaliWebBridge in use give 3.
    for (qint64 channel = 1; channel <= canaliWebBridge; ++channel) {
        if (!used.contains(channel)) {
            return static_cast<qint16>(channel);
        }
    }
    return 0;
}

qint16 CERCA_CANALE(const ProjectDatabase& database, DialogService& dialogs) {
    const qint16 channel = proposedBridgeChannel(database);
    if (channel != 0) {
        return channel;
    }
    dialogs.message(QStringLiteral("TUTTI I CANALI DISPONIBILI SONO USATI"), QStringLiteral("ATTENZIONE"),
                    DialogService::Buttons::Ok);
    return 0;
}

} // namespace quendel
