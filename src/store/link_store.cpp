/*
 * Writes and removes rows of table `associazioni` within ProjectDatabase transactions, taking the
 * row to store and the ID to delete from the shared link state. AGGIUNGI_LINK passes each row
 * through namesItsPoints before giving it the next free ID. CANCELLA_LINK deletes a main row, then
 * calls CANCELLA_LINK_SUCESSIVO in the same transaction to remove the row after it when that row
 * is a follow-on row.
 */
#include "store/link_store.h"

#include "common/own_texts.h"
#include "common/state/program_state.h"
#include "store/link_current.h"
#include "store/link_encoding.h"
#include "store/project_database.h"

namespace quendel {
namespace {

// A module code and a point number on either side of the "/".
bool namesAPoint(const QString& identifier) {
    const std::optional<PointIdentifier> parts = splitPointIdentifier(identifier);
    // Both parts must still hold text after trimming, so a side made only of blanks counts as
    // empty.
    return parts && !parts->codice.trimmed().isEmpty() && !parts->numero.trimmed().isEmpty();
}

} // namespace

bool namesItsPoints(const RecordAssociazione& row) {
    return row.note == notaSecondaPagina ||
           (namesAPoint(row.identificativoRX) && namesAPoint(row.identificativoTX));
}

qint64 LinkStore::AGGIUNGI_LINK() {
    RecordAssociazione row = recordFromLink(state_.link.LINK_CORRENTE);
    if (!namesItsPoints(row)) {
        // A row that no point can find, nor any list show: whatever led here, it is never written.
        throw DatabaseError(ownText(OwnText::LinkRowWithoutPoints, database_.messageLanguage()));
    }
    qint64 id = 0;
    database_.transaction([&] {
        // The maximum is read and the row inserted within one transaction; coalesce gives 0 on an
        // empty table, so the first ID is 1.
        const QueryResult top = database_.query(QStringLiteral("SELECT coalesce(max(ID), 0) AS top FROM associazioni"));
        row.ID = top.first().integer(QStringLiteral("top")) + 1;
        database_.execute(RecordAssociazione::insertStatement(), row.values());
        id = row.ID;
    });
    // CODICE_MODULO changes only after the write; a refused row throws before this point.
    state_.module.CODICE_MODULO = state_.link.ID_UTILIZZATORE;
    return id;
}

void LinkStore::CANCELLA_LINK() {
    database_.transaction([&] {
        database_.execute(QStringLiteral("DELETE FROM associazioni WHERE ID = ?"), {state_.link.ID_LINK});
        CANCELLA_LINK_SUCESSIVO();
    });
}

void LinkStore::CANCELLA_LINK_SUCESSIVO() {
    // Only ID_LINK + 1 is examined, and it is deleted only when its identifier, note and
    // transmitter nick mark it as a follow-on row.
    const qint64 next = state_.link.ID_LINK + 1;
    database_.transaction([&] {
        const QueryResult rows = database_.query(
            QStringLiteral("SELECT identificativoRX, note, nick_trasmittente FROM associazioni WHERE ID = ?"), {next});
        if (rows.isEmpty()) {
            return;
        }
        const ResultRow row = rows.first();
        if (isFollowOnRow(row.text(QStringLiteral("identificativoRX")), row.text(QStringLiteral("note")),
                          row.text(QStringLiteral("nick_trasmittente")))) {
            database_.execute(QStringLiteral("DELETE FROM associazioni WHERE ID = ?"), {next});
        }
    });
}

} // namespace quendel
