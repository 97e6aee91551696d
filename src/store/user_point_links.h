#pragma once

#include "texts/interface_texts.h"

#include <QList>
#include <QString>

namespace quendel {

class ProjectDatabase;

// One line of the links that drive a user point, keyed by the link row's ID.
struct RigaLinkUtilizzatore {
    QString testo;
    qint64 chiave = 0;

    bool operator==(const RigaLinkUtilizzatore&) const = default;
};

struct LinkDiUtilizzatore {
    // In ID order; the link editor shows them in LISTA_COMANDANTI, the link diagram draws one block
    // per line (block number = position).
    QList<RigaLinkUtilizzatore> righe;
    // Two blanks and the command number of the point's reference-value row (the last one in ID
    // order); "" when the point has none.
    QString INGRESSO_RIFERIMENTO;
};

// The links stored for the user point `identificativoRX`, one line each. Second rows of light
// effects and mains-modulator links are not listed; an event link whose source no longer generates
// its event is marked "NON PIU' DISPONIBILE".
LinkDiUtilizzatore LEGGI_ASSOCIATI_A_UTILIZZATORE(const ProjectDatabase& database, const QString& identificativoRX,
                                                   const InterfaceTexts& testo);

// EVENTO_NON_DISPONIBILE for the point named `sorgenteEvento`: 0 when some link to it generates
// events (character 5 of `modo_` "1"), 1 otherwise.
qint16 TESTA_EVENTO(const ProjectDatabase& database, const QString& sorgenteEvento);

} // namespace quendel
