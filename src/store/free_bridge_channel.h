#pragma once

#include <QtGlobal>

namespace quendel {

class DialogService;
class ProjectDatabase;

// CANALE_LIBERO to propose for a new web-bridge link: one above the highest channel that a bridge
// link uses (1 when none does), so that channels are handed out in rising order. Once the highest
// channel of the bridge is in use (set by hand), the lowest channel no bridge link uses. When every
// channel of the bridge is in use, the user is told "TUTTI I CANALI DISPONIBILI SONO USATI" and the
// result is 0: no channel is proposed.
qint16 CERCA_CANALE(const ProjectDatabase& database, DialogService& dialogs);

// The channel CERCA_CANALE proposes, or 0 when every channel is in use, without a word to the user.
qint16 proposedBridgeChannel(const ProjectDatabase& database);

} // namespace quendel
