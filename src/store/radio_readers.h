#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quendel {

class ProjectDatabase;

// The row count of the radio modules (type "4A") of the project; nothing when there is none, and
// the caller's NUMERO_RIGHE_MODULO then keeps its value.
std::optional<qsizetype> LEGGI_TIPO_radio(const ProjectDatabase& database);

// One radio remote-control module (types "28", "34", "35") and the receiver it is paired with.
struct Telecomando {
    QString TELECOMANDI_BYTE_ALTO;  // characters 1-2 of its code
    QString TELECOMANDI_BYTE_BASSO; // characters 3-4 of its code
    QString TELECOMANDI_RICEVITORE; // characters 1-6 of `riserva4` of its first row; "" = paired with none
};

// TABELLA_TELECOMANDI with MASCHERA_RADIO.
struct TabellaTelecomandi {
    QList<Telecomando> telecomandi; // NUMERO_TELECOMANDI is its size
    // 32 flags; no remote sets one, so the run never sends it.
    QString MASCHERA_RADIO = QString(32, u'0');
    // Row count of the remote modules; nothing when there is none.
    std::optional<qsizetype> NUMERO_RIGHE_MODULO;
};

// Every remote-control module of the project, one entry per module, in ID order of its first row.
TabellaTelecomandi LISTA_telecomandi(const ProjectDatabase& database);

} // namespace quendel
