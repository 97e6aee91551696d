#pragma once

#include "store/link_encoding.h"
#include "texts/interface_texts.h"

#include <QList>
#include <QString>

namespace quendel {

class DialogService;
class ProjectDatabase;

// The web bridge: the pseudo-module codiceWebBridge ("FFFEFF") with 255 channel rows (CANALE_TWB)
// that links can use as the source of a reference value.
inline constexpr int canaliWebBridge = 255;

// The key of the bridge's entry in the source list of a reference value: this plus the channel
// offered (the bare key when none was free). An input's entry has its row's ID.
inline constexpr qint64 chiaveWebBridge = 1000000;

// Makes sure the channel rows exist, creating all 255 at once the first time. Returns ESITO_MODULO:
// "NUOVO_MODULO" when they had to be created, "MODULO_ESISTENTE" otherwise. `ultimoProgressivo` is
// the project's highest module number (ULTIMO_PROGRESSIVO); the bridge takes the next one.
QString CONTROLLA_PRESENZA_TWB(ProjectDatabase& database, qint64 ultimoProgressivo);

// Adds the 255 channel rows after the last row of `nick`, in channel order, in one transaction.
void AGGIUNGI_TWB(ProjectDatabase& database, qint64 ultimoProgressivo);

// Names channel `canale` "CANALE" followed by two blanks and its number, once a link uses it.
// A channel without a row changes nothing.
void MODIFICA_TWB(ProjectDatabase& database, int canale);

// Takes the name back from channel `canale` once no link uses it any more: its row reads "" again.
void freeBridgeChannel(ProjectDatabase& database, int canale);

// One entry of the source list of a reference-value link (AVANZATE.Combo2).
struct VoceSorgente {
    QString testo;
    qint64 chiave = 0; // 1000000 + channel for the bridge; the input row's ID otherwise

    bool operator==(const VoceSorgente&) const = default;
};

// What the link editor tells the source list about the link being edited.
struct RichiestaSorgenti {
    QString OPZIONE_GIA_SCELTA; // "SI" when the mode shown is the one already stored in the link
    QString ID_COMANDO;         // ID of the command point's row, left out of the list
    QString LINK_ID_RX;         // the link being shown again: its user point
    QString LINK_ID_TX;         // and its command, whose own reference row names the channel
};

// The text of the bridge entry of the source list for the channel written `canale`.
QString bridgeEntryText(const QString& canale);

struct ElencoSorgenti {
    QList<VoceSorgente> voci; // the bridge entry first, then the inputs in name order
    qint16 CANALE_LIBERO = 0;
    QString TIPO_INGRESSO; // kind letter of the last input row examined
};

// The sources of a reference value: the bridge channel to use, then every named analog input,
// temperature reference and chronothermostat input of the project. A stored link shown again keeps
// the channel of its own bridge row; otherwise the channel is the free one of CERCA_CANALE, whose
// message may be shown.
ElencoSorgenti ELENCO_ANALOGICI(const ProjectDatabase& database, DialogService& dialogs,
                                const RichiestaSorgenti& richiesta, const InterfaceTexts& testo);

} // namespace quendel
