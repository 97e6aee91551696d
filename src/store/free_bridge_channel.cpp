#include "store/free_bridge_channel.h"

#include "common/dialog_service.h"
#include "common/text_number.h"
#include "store/link_encoding.h"
#include "store/project_database.h"

namespace quendel {
namespace {

// Channels proposed by themselves stop here; the ones above are set only by hand.
constexpr qint64 firstChannelNotProposed = 250;
constexpr qint64 lastBridgeChannel = 255;

} // namespace

qint16 CERCA_CANALE(const ProjectDatabase& database, DialogService& dialogs) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT numero_ingresso FROM associazioni WHERE nick_trasmittente = ? "
                       "ORDER BY CAST(numero_ingresso AS INTEGER), ID"),
        {nickWebBridge});
    if (rows.isEmpty()) {
        return 1;
    }
    const qint64 next = roundHalfEven(numericValue(rows.last().text(QStringLiteral("numero_ingresso")))) + 1;
    if (next == firstChannelNotProposed || next > lastBridgeChannel) {
        dialogs.message(QStringLiteral("TUTTI I CANALI DISPONIBILI SONO USATI"), QStringLiteral("ATTENZIONE"),
                        DialogService::Buttons::Ok);
        return 0;
    }
    return static_cast<qint16>(next);
}

} // namespace quendel
