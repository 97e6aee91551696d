/*
 * Reads from the project the named points of one module, for the line monitor's messages and its
 * module analysis. pointsAt checks the address, then queries the nick table for matching rows in
 * ID order and skips deleted ones. A failing query is reported once through the listener until a
 * later query succeeds. CERCA_NOMI copies the found nicknames into the monitor state's name slots.
 */
#include "bus/line_monitor_points.h"

#include "bus/frame.h"
#include "common/state/line_monitor_state.h"
#include "store/database_error.h"
#include "store/project_database.h"
#include "store/punto_modulo.h"
#include "store/sql_match.h"

#include <algorithm>

namespace quendel {

bool LineMonitorPoints::isBusAddress(const QString& address) {
    return address.size() == 4 && isUpperHex(address.toLatin1());
}

QList<MonitorPoint> LineMonitorPoints::pointsAt(const QString& address) const {
    QList<MonitorPoint> points;
    // A malformed address or a closed database gives an empty list without querying.
    if (!isBusAddress(address) || !database_.isOpen()) {
        return points;
    }
    const ModuleMatch onAddress = codeOnAddress(address);
    QueryResult rows;
    try {
        rows = database_.query(QStringLiteral("SELECT campo, nick, note, modo, riserva FROM nick WHERE ") +
                                   onAddress.condition + QStringLiteral(" ORDER BY ID"),
                               onAddress.parameters);
    } catch (const DatabaseError& error) {
        // The monitor runs inside the receive handler: a project it cannot read describes nothing,
        // and whoever listens learns why.
        if (!failureReported_ && failureListener_) {
            failureReported_ = true;
            failureListener_(error);
        }
        return points;
    }
    // A successful query re-arms the failure report, so the next failure is told again.
    failureReported_ = false;
    points.reserve(rows.count());
    for (const ResultRow row : rows) {
        if (isDeletedRow(row.text(QStringLiteral("riserva")))) {
            continue;
        }
        points.append({row.text(QStringLiteral("campo")), row.text(QStringLiteral("nick")),
                       row.text(QStringLiteral("note")), row.text(QStringLiteral("modo"))});
    }
    return points;
}

void CERCA_NOMI(LineMonitorState& monitor, const LineMonitorPoints& points) {
    const QList<MonitorPoint> live = points.pointsAt(monitor.MODULO_IN_ANALISI);
    const auto count = std::min<qsizetype>(live.size(), LineMonitorState::nameEntries - 1);
    // Slot 0 is left alone and filling starts at slot 1; slots past the found points keep what
    // they held. With three live points, slots 1 to 3 get their nicknames.
    for (qsizetype k = 1; k <= count; ++k) {
        monitor.NOMI_PUNTI_MONITOR[static_cast<std::size_t>(k)] = live[k - 1].nick;
    }
}

} // namespace quendel
