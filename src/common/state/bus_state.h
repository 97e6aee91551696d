#pragma once

#include <QString>
#include <QtGlobal>

namespace quendel {

// The link to the programming interface as the windows see it.
struct BusState {
    // Number of the port in use, 0 while off line.
    qint32 PORTA_COM = 0;
    // The connection status text the windows show.
    QString STATO_LINEA;
    // "SI" while the line monitor takes no frames.
    QString MONITOR_SOSPESO;
};

} // namespace quendel
