/*
 * Copies the current link's fields into a table row, and clears the current link into a
 * second-page record. recordFromLink maps each LINK_ field to its column one by one.
 * makeSecondaPagina empties the column fields in place, sets the note and keeps dato13.
 */
#include "store/link_current.h"

#include "common/state/link_state.h"
#include "store/link_encoding.h"

namespace quendel {

RecordAssociazione recordFromLink(const LinkCorrente& link) {
    RecordAssociazione row;
    row.identificativoRX = link.LINK_ID_RX;
    row.numero_uscita = link.LINK_NUMERO_USCITA;
    row.nick_ricevente = link.LINK_NICK_RICEVENTE;
    row.identificativoTX = link.LINK_ID_TX;
    row.numero_ingresso = link.LINK_NUMERO_INGRESSO;
    row.nick_trasmittente = link.LINK_NICK_TRASMITTENTE;
    row.opzione = link.LINK_OPZIONE;
    row.tempo_on1 = link.LINK_TEMPO_ON1;
    row.tempo_on2 = link.LINK_TEMPO_ON2;
    row.modo_ = link.LINK_MODO;
    row.on_ = link.LINK_ON;
    row.off_ = link.LINK_OFF;
    row.note = link.LINK_NOTE;
    row.tempo_off1 = link.LINK_TEMPO_OFF1;
    row.tempo_off2 = link.LINK_TEMPO_OFF2;
    row.and_ = link.LINK_AND;
    row.minuto = link.LINK_MINUTO;
    row.ora = link.LINK_ORA;
    row.giorno = link.LINK_GIORNO;
    row.settimana = link.LINK_SETTIMANA;
    row.dato13 = link.LINK_DATO13;
    // dato14 has no LINK_ field, so it is set to empty here rather than taken from the link.
    row.dato14 = QStringLiteral("");
    return row;
}

void makeSecondaPagina(LinkCorrente& link) {
    const QString dato13 = link.LINK_DATO13;
    const QString empty = QStringLiteral("");
    // LINK_NOTE and LINK_DATO13 are not in this list; both are set after the loop.
    for (QString* field :
         {&link.LINK_ID_RX, &link.LINK_NUMERO_USCITA, &link.LINK_NICK_RICEVENTE, &link.LINK_ID_TX,
          &link.LINK_NUMERO_INGRESSO, &link.LINK_NICK_TRASMITTENTE, &link.LINK_OPZIONE, &link.LINK_TEMPO_ON1,
          &link.LINK_TEMPO_ON2, &link.LINK_MODO, &link.LINK_ON, &link.LINK_OFF, &link.LINK_TEMPO_OFF1,
          &link.LINK_TEMPO_OFF2, &link.LINK_AND, &link.LINK_MINUTO, &link.LINK_ORA, &link.LINK_GIORNO,
          &link.LINK_SETTIMANA}) {
        *field = empty;
    }
    // This note alone makes isFollowOnRow treat the row as belonging to the row before it.
    link.LINK_NOTE = notaSecondaPagina;
    link.LINK_DATO13 = dato13;
}

} // namespace quendel
