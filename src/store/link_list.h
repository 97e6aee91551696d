#pragma once

#include "store/record_associazione.h"

#include <QList>
#include <QVariantList>

#include <optional>

namespace quendel {

class ProjectDatabase;

// ELENCO_LINK: a snapshot of the link table in ascending ID order, one entry per row that names a
// receiver (follow-on rows without receiver carry nothing to program and match no point). Its size
// is NUMERO_RIGHE. The entries are the stored rows with the list's rules applied:
// - `identificativoTX` (ELENCO_LINK_IDENTIFICATIVO_TX) left-padded with "0" to 4 characters;
// - `on_` and `off_` in module units, `minuto` too when it holds a percentage;
// - `settimana` as the decimal value of its flags, except for a display module ("1E") receiver,
//   whose message mask stays as stored.
// `nick_ricevente` (ELENCO_LINK_NICK_RICEVENTE), `nick_trasmittente`
// (ELENCO_LINK_NICK_TRASMITTENTE) and `modo_` (ELENCO_LINK_MODO) are kept unchanged.
QList<RecordAssociazione> LEGGI_LINK(const ProjectDatabase& database);

// The stored rows of the link table that meet `condition` (an SQL condition on bound `parameters`,
// optionally followed by ORDER BY or LIMIT).
QList<RecordAssociazione> linkRows(const ProjectDatabase& database, const QString& condition,
                                   const QVariantList& parameters = {});
// The stored row with `id`, if there is one.
std::optional<RecordAssociazione> linkRowWithId(const ProjectDatabase& database, qint64 id);

// The rows of the link table that name a receiver, as stored, in ascending ID order.
QList<RecordAssociazione> linkRowsWithReceiver(const ProjectDatabase& database);
// The list's rules applied to stored rows: LEGGI_LINK is normalisedLinkList(linkRowsWithReceiver()).
QList<RecordAssociazione> normalisedLinkList(QList<RecordAssociazione> rows);

} // namespace quendel
