#include "store/powerline.h"

#include "common/state/program_state.h"
#include "common/state/state_draft.h"
#include "common/text_number.h"
#include "store/link_current.h"
#include "store/link_encoding.h"
#include "store/link_reader.h"
#include "store/link_store.h"
#include "store/project_database.h"

#include <QHash>

namespace quendel {

void Powerline::GENERA_ASSOCIAZIONE_PWLINE(const QString& UT, const QString& nn, const QString& NO) {
    LinkCorrente& link = state_.link.LINK_CORRENTE;
    link.LINK_ID_RX = UT + QStringLiteral("/1");
    link.LINK_NUMERO_USCITA = QStringLiteral("1");
    link.LINK_NICK_RICEVENTE = NO;
    link.LINK_NUMERICO_RICEVENTE = nn;
    link.LINK_ID_TX = UT + QStringLiteral("/8");
    link.LINK_NUMERO_INGRESSO = QStringLiteral("8");
    link.LINK_NICK_TRASMITTENTE = prefissoComando + NO;
    link.LINK_NUMERICO_TRASMITTENTE = nn;
    link.LINK_OPZIONE = QStringLiteral("");
    link.LINK_TEMPO_ON1 = QStringLiteral("0");
    link.LINK_TEMPO_ON2 = QStringLiteral("0");
    link.LINK_MODO = QStringLiteral("000000001");
    link.LINK_ON = QStringLiteral("251");
    link.LINK_OFF = QStringLiteral("9");
    link.LINK_NOTE = QStringLiteral("");
    link.LINK_TEMPO_OFF1 = QStringLiteral("0");
    link.LINK_TEMPO_OFF2 = QStringLiteral("0");
    link.LINK_AND = QStringLiteral("00000000");
    link.LINK_MINUTO = QStringLiteral("00");
    link.LINK_ORA = QStringLiteral("00");
    link.LINK_GIORNO = QStringLiteral("00");
    link.LINK_SETTIMANA = QStringLiteral("00000000");
    link.LINK_DATO13 = QStringLiteral("000000");

    database_.transaction([&] {
        LinkReader(database_, state_).CERCA_LINK_E();
        if (state_.link.ESITO_LINK != u"NUOVO") {
            return;
        }
        // Adding a link names its user point as the module in use; this link is the module's own, made
        // while the module itself is being written (or listed): the module in use stays the same.
        const QString moduleInUse = state_.module.CODICE_MODULO;
        LinkStore store(database_, state_);
        store.AGGIUNGI_LINK();
        makeSecondaPagina(link);
        store.AGGIUNGI_LINK();
        state_.module.CODICE_MODULO = moduleInUse;
    });
}

void Powerline::POWERLINE() {
    const QueryResult rows = database_.query(
        QStringLiteral("SELECT ID, codice, campo, nick, nick_numerico FROM nick WHERE codice LIKE '____1F' "
                       "ORDER BY ID DESC"));
    // Each module's input 8 is named after its own output 1 (found by code, so rows of a module that
    // are not consecutive never borrow another module's name).
    QHash<QString, QString> outputOneNames;
    for (const ResultRow row : rows) {
        if (numericValue(row.text(QStringLiteral("campo"))) == 9) {
            outputOneNames.insert(row.text(QStringLiteral("codice")), row.text(QStringLiteral("nick")));
        }
    }
    for (const ResultRow row : rows) {
        if (numericValue(row.text(QStringLiteral("campo"))) != 8 || !row.text(QStringLiteral("nick")).isEmpty()) {
            continue;
        }
        const QString code = row.text(QStringLiteral("codice"));
        const QString name = outputOneNames.value(code);
        // The current link is filled on a draft of the state: a module the project refuses leaves it
        // as it was.
        changingStateOnSuccess(state_, [&](ProgramState& draft) {
            database_.transaction([&] {
                database_.execute(QStringLiteral("UPDATE nick SET nick = ? WHERE ID = ?"),
                                  {prefissoComando + name, row.integer(QStringLiteral("ID"))});
                Powerline(database_, draft)
                    .GENERA_ASSOCIAZIONE_PWLINE(code, QString::number(row.integer(QStringLiteral("nick_numerico"))),
                                                name);
            });
        });
    }
}

} // namespace quendel
