#pragma once

#include <QtGlobal>

namespace quendel {

class DialogService;
class ProjectDatabase;

// CANALE_LIBERO to propose for a new web-bridge link: one above the highest channel that a bridge
// link uses (1 when none does). When no channel of the bridge is left above it, the user is told
// "TUTTI I CANALI DISPONIBILI SONO USATI" and the result is 0.
qint16 CERCA_CANALE(const ProjectDatabase& database, DialogService& dialogs);

} // namespace quendel
