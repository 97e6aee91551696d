/*
 * Tells whether module points are still used by stored links, by querying `associazioni` and
 * setting flags in the shared link state. Each method first sets its flag to its default, so a
 * miss never leaves an earlier "SI". CERCA_SE_USATO_COME_AND also shows an OK message through
 * DialogService for each matching link.
 */
#include "store/link_usage.h"

#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "store/link_encoding.h"
#include "store/project_database.h"
#include "store/sql_match.h"
#include "texts/interface_texts.h"

namespace quendel {

void LinkUsage::CERCA_SE_USATO_COME_AND(const QString& CODICE, int POSIZIONE) {
    LinkState& state = state_.link;
    state.USATO_COME_AND = QStringLiteral("N0");
    // The pattern from likePrefixPattern, with backslash as its escape character, selects rows by
    // the start of identificativoRX.
    const QueryResult rows = database_.query(
        QStringLiteral("SELECT nick_trasmittente, nick_ricevente, \"and\" FROM associazioni "
                       "WHERE identificativoRX LIKE ? ESCAPE '\\' ORDER BY ID"),
        {likePrefixPattern(CODICE)});
    for (const ResultRow row : rows) {
        // POSIZIONE is the character position in the `and` column that flagAt tests.
        if (!flagAt(row.text(QStringLiteral("and")), POSIZIONE)) {
            continue;
        }
        const QString crlf = QStringLiteral("\r\n");
        // Every matching row raises its own message, since the loop does not stop at the first
        // one.
        dialogs_.message(QStringLiteral("IL COMANDO -->  ") + row.text(QStringLiteral("nick_trasmittente")) + crlf +
                            QStringLiteral("PER  L'USCITA -->  ") + row.text(QStringLiteral("nick_ricevente")) + crlf +
                            crlf + QStringLiteral("è ESEGUITO  SOLO SE QUESTA USCITA è ATTIVA ") + crlf +
                            QStringLiteral("ELIMINARE O MODIFICARE PRIMA IL COLLEGAMENTO"),
                        texts_.text(326), DialogService::Buttons::Ok);
        state.USATO_COME_AND = QStringLiteral("SI");
    }
}

void LinkUsage::CERCA_IN_SE_COLLEGATO(const QString& NOME) {
    LinkState& state = state_.link;
    state.LINK_TROVATO = QString();
    if (NOME.isEmpty()) {
        return;
    }
    const QueryResult rows = database_.query(
        QStringLiteral("SELECT nick_ricevente FROM associazioni WHERE nick_trasmittente = ? ORDER BY ID LIMIT 1"), {NOME});
    if (!rows.isEmpty()) {
        // COLLEGATO_A is written only on a hit, from the lowest-ID row, so a miss leaves its
        // earlier value.
        state.COLLEGATO_A = rows.first().text(QStringLiteral("nick_ricevente"));
        state.LINK_TROVATO = QStringLiteral("SI");
    }
}

void LinkUsage::CERCA_OUT_SE_COLLEGATO(const QString& NOME) {
    LinkState& state = state_.link;
    state.LINK_TROVATO = QString();
    if (NOME.isEmpty()) {
        return;
    }
    // Only whether such a row exists matters, so no order is needed.
    const QueryResult rows = database_.query(
        QStringLiteral("SELECT ID FROM associazioni WHERE nick_ricevente = ? LIMIT 1"), {NOME});
    if (!rows.isEmpty()) {
        state.LINK_TROVATO = QStringLiteral("SI");
    }
}

} // namespace quendel
