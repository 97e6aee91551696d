/*
 * Moves a module's rows between table `nick` and the point table in program state, pairing
 * point-table row i with the i-th stored row in ascending ID order. LEGGI_MODULO fills the table
 * from row 1 and normalises the spare columns, except for modules of type "1E". AGGIUNGI_MODULO
 * appends new rows, and MODIFICA_MODULO rewrites stored rows in place through a draft of the
 * state. CANCELLA_MODULO, like delete mode, marks rows deleted by giving their code type "FF". The
 * writes use NUMERO_RIGHE_MODULO and MODULO_NICK_NUMERICO as a read or the caller left them.
 */
#include "store/module_store.h"

#include "common/own_texts.h"
#include "common/state/program_state.h"
#include "common/state/state_draft.h"
#include "common/text_number.h"
#include "store/link_upkeep.h"
#include "store/project_database.h"
#include "store/punto_modulo.h"

namespace quendel {
namespace {

// Type, in characters 5-6 of a module code, of the module whose spare columns are read exactly as
// stored.
const QString serialOutputType = QStringLiteral("1E");
const QString deletedType = QStringLiteral("FF");
const QString fiftyZeros(50, u'0');
const QString firstRowReserve3Zeros(26, u'0');

// A value counts as above zero when its leading run of decimal digits is a number above zero.
bool leadingNumberAboveZero(const QString& value) {
    // Scanning stops at the first nonzero digit or the first non-digit: "0003" is above zero;
    // "000", "" and "00x7" are not.
    for (const QChar c : value) {
        if (!c.isDigit()) {
            return false;
        }
        if (c != u'0') {
            return true;
        }
    }
    return false;
}

QString withDeletedType(const QString& codice) {
    // Keeps characters 1-4 and anything after character 6, so "AB121E" becomes "AB12FF".
    return codice.left(4) + deletedType + codice.mid(6);
}

} // namespace

void ModuleStore::LEGGI_MODULO(const QString& NUMERO) {
    ModuleState& module = state_.module;
    PointTable& table = module.TABELLA_PUNTI_MODULO;
    // Cleared first so that flags not set below never keep values from the module read before.
    module.RISERVA3_PRIMA_ATTIVA = QString();
    module.RISERVA3_ALTRE_ATTIVE = QString();

    const QueryResult rows = database_.query(
        QStringLiteral("SELECT ") + PuntoModulo::columnList() + QStringLiteral(" FROM nick WHERE codice = ? ORDER BY ID"),
        {NUMERO});
    // A new module is told apart only by ESITO_MODULO: NUMERO_RIGHE_MODULO still holds the
    // previous count.
    if (rows.isEmpty()) {
        module.ESITO_MODULO = QStringLiteral("NUOVO_MODULO");
        return;
    }

    const bool serialOutput = NUMERO.mid(4, 2) == serialOutputType;
    const qsizetype count = rows.count();
    table.ensureRows(count);
    table.NUMERO_RIGHE_MODULO = static_cast<int>(count);
    module.ESITO_MODULO = QStringLiteral("MODULO_ESISTENTE");

    bool anyReserve3 = false;
    // Point-table row i takes result row i - 1, so table index 0 is not filled by this loop.
    for (qsizetype i = 1; i <= count; ++i) {
        const ResultRow row = rows.row(i - 1);
        const PuntoModulo point = PuntoModulo::fromRow(row);
        table.PUNTO_ID[i] = QString::number(point.ID);
        table.PUNTO_CODICE[i] = point.codice;
        table.PUNTO_CAMPO[i] = point.campo;
        table.PUNTO_NUMERO_FILO[i] = point.numero_filo;
        table.PUNTO_NICK[i] = point.nick;
        table.PUNTO_NOTE[i] = point.note;
        table.PUNTO_MODO[i] = point.modo;
        table.PUNTO_TIPOLOGIA[i] = point.tipologia;
        table.PUNTO_CONNESSO[i] = point.connesso;
        table.PUNTO_RISERVA[i] = point.riserva;
        table.PUNTO_DATI_AGGIUNTIVI[i] = point.dati_aggiuntivi1;
        // Overwritten on every row, so the module number kept is that of the last row in ID order.
        table.MODULO_NICK_NUMERICO = QString::number(point.nick_numerico);

        if (serialOutput) {
            // The display module keeps message text in its spare columns: taken as stored.
            table.PUNTO_RISERVA2[i] = point.riserva2;
            table.PUNTO_RISERVA3[i] = point.riserva3;
            table.PUNTO_RISERVA4[i] = point.riserva4;
            continue;
        }
        const bool reserve2Null = row.isNull(QStringLiteral("riserva2"));
        // A non-null value shorter than 50 becomes 50 zeros, while a null one is kept as fromRow
        // gives it; riserva4 below is judged by length alone.
        table.PUNTO_RISERVA2[i] = (!reserve2Null && point.riserva2.size() < 50) ? fiftyZeros : point.riserva2;
        table.PUNTO_RISERVA3[i] = point.riserva3;
        // True when any row, not only row 1, has a non-null riserva3; row 1 is replaced below only
        // then.
        anyReserve3 = anyReserve3 || !row.isNull(QStringLiteral("riserva3"));
        table.PUNTO_RISERVA4[i] = point.riserva4.size() >= 50 ? point.riserva4 : fiftyZeros;
    }

    if (serialOutput) {
        return;
    }
    // Row 1 carries the module's parameters: a short value there is read as none at all, once the
    // module has any value in this column.
    if (anyReserve3 && table.PUNTO_RISERVA3[1].size() < 16) {
        table.PUNTO_RISERVA3[1] = firstRowReserve3Zeros;
    }
    if (leadingNumberAboveZero(table.PUNTO_RISERVA3[1])) {
        module.RISERVA3_PRIMA_ATTIVA = QStringLiteral("SI");
    }
    // Only rows 2 and 3 count for RISERVA3_ALTRE_ATTIVE; a one-row module skips this loop.
    for (qsizetype i = 2; i <= qMin<qsizetype>(3, count); ++i) {
        if (leadingNumberAboveZero(table.PUNTO_RISERVA3[i])) {
            module.RISERVA3_ALTRE_ATTIVE = QStringLiteral("SI");
        }
    }
}

void ModuleStore::AGGIUNGI_MODULO() {
    const PointTable& table = state_.module.TABELLA_PUNTI_MODULO;
    const qsizetype rows = table.rowsAvailable(table.NUMERO_RIGHE_MODULO);
    // Nothing is written unless the point table holds all NUMERO_RIGHE_MODULO rows.
    if (rows < table.NUMERO_RIGHE_MODULO) {
        throw DatabaseError(
            ownText(OwnText::PointTableShort, database_.messageLanguage()).arg(table.NUMERO_RIGHE_MODULO));
    }
    database_.transaction([&] {
        // Read inside the transaction: with lastNickId giving 40 and 3 rows, the new IDs are 41,
        // 42 and 43.
        const qint64 base = lastNickId(database_);
        // Every new row gets this one module number, whatever number its row held when read.
        const qint64 moduleNumber = table.MODULO_NICK_NUMERICO.toLongLong();
        for (qsizetype i = 1; i <= rows; ++i) {
            PuntoModulo point;
            point.ID = base + i;
            point.codice = table.PUNTO_CODICE[i];
            point.campo = table.PUNTO_CAMPO[i];
            // numero_filo goes through numericText rather than being copied as text.
            point.numero_filo = numericText(table.PUNTO_NUMERO_FILO[i]);
            point.nick = table.PUNTO_NICK[i];
            point.note = table.PUNTO_NOTE[i];
            point.nick_numerico = moduleNumber;
            point.modo = table.PUNTO_MODO[i];
            point.tipologia = table.PUNTO_TIPOLOGIA[i];
            point.connesso = table.PUNTO_CONNESSO[i];
            point.riserva = table.PUNTO_RISERVA[i];
            point.riserva2 = table.PUNTO_RISERVA2[i];
            point.riserva3 = table.PUNTO_RISERVA3[i];
            point.riserva4 = table.PUNTO_RISERVA4[i];
            point.dati_aggiuntivi1 = table.PUNTO_DATI_AGGIUNTIVI[i];
            database_.execute(PuntoModulo::insertStatement(), point.values());
        }
    });
}

void ModuleStore::MODIFICA_MODULO() {
    // Only the exact text "SI" selects delete mode. The rewrite runs through a second store bound
    // to `draft`, so the codes it changes in the point table are changes to that draft.
    const bool deleting = state_.module.CANCELLA_IN_MODIFICA == u"SI";
    // In delete mode the "FF" codes go into the point table, once the rows are rewritten.
    changingStateOnSuccess(state_, [&](ProgramState& draft) { ModuleStore(database_, draft).rewrite(deleting); });
}

void ModuleStore::rewrite(bool deleting) {
    ModuleState& module = state_.module;
    PointTable& table = module.TABELLA_PUNTI_MODULO;
    const QString& code = module.CODICE_MODULO;
    database_.transaction([&] {
        const QueryResult stored =
            database_.query(QStringLiteral("SELECT ID FROM nick WHERE codice = ? ORDER BY ID"), {code});
        // A code with no stored rows writes nothing and raises no error.
        if (stored.isEmpty()) {
            return;
        }
        const qsizetype rows = table.NUMERO_RIGHE_MODULO;
        // Stored rows beyond NUMERO_RIGHE_MODULO are left untouched: with 5 stored rows and 3 in
        // the table, only the first three IDs are rewritten.
        if (rows > stored.count() || table.rowsAvailable(rows) < rows) {
            // Rows of the point table would have no stored row to go to: nothing is written.
            throw DatabaseError(ownText(OwnText::ModuleRowsMismatch, database_.messageLanguage())
                                    .arg(code)
                                    .arg(stored.count())
                                    .arg(rows));
        }
        LinkUpkeep links(database_, state_);
        // Prepared once for all the rows: preparing it costs more than updating a row.
        ProjectDatabase::Statement update(database_,
                                          QStringLiteral("UPDATE nick SET codice = ?, campo = ?, numero_filo = ?, "
                                                         "nick = ?, note = ?, modo = ?, tipologia = ?, connesso = ?, "
                                                         "riserva = ?, riserva2 = ?, riserva3 = ?, riserva4 = ?, "
                                                         "dati_aggiuntivi1 = ? WHERE ID = ?"));
        for (qsizetype i = 1; i <= rows; ++i) {
            QString tipologia = table.PUNTO_TIPOLOGIA[i];
            QString note = table.PUNTO_NOTE[i];
            QString riserva = table.PUNTO_RISERVA[i];
            // riserva, tipologia and note change only in the written values; the point table keeps
            // its own.
            if (deleting) {
                table.PUNTO_CODICE[i] = withDeletedType(table.PUNTO_CODICE[i]);
                riserva = QStringLiteral("K");
                tipologia = QStringLiteral("");
                note = QStringLiteral("");
            }
            // Rows are matched by position, not by their own ID column: table row i updates the ID
            // of stored row i - 1.
            update.execute({table.PUNTO_CODICE[i], table.PUNTO_CAMPO[i], table.PUNTO_NUMERO_FILO[i],
                            table.PUNTO_NICK[i], note, table.PUNTO_MODO[i], tipologia, table.PUNTO_CONNESSO[i],
                            riserva, table.PUNTO_RISERVA2[i], table.PUNTO_RISERVA3[i], table.PUNTO_RISERVA4[i],
                            table.PUNTO_DATI_AGGIUNTIVI[i], stored.row(i - 1).integer(QStringLiteral("ID"))});

            // The links that drive an emergency output carry its emergency value; the identifier is
            // always the module's own code, also when the rows move to a replacement code.
            const QString& connesso = table.PUNTO_CONNESSO[i];
            // A `connesso` shorter than two characters has no emergency function.
            const QChar emergency = connesso.size() >= 2 ? connesso.at(1) : QChar();
            // "E" sends "10", and "e" (commands still accepted) sends "11", with the output's
            // riserva2 as the value.
            if (emergency == u'E' || emergency == u'e') {
                links.AGGIORNA_EMERGENZA_NEI_LINK(code + u'/' + table.PUNTO_NUMERO_FILO[i], table.PUNTO_RISERVA2[i],
                                                  emergency == u'E' ? QStringLiteral("10") : QStringLiteral("11"));
            }
        }
    });
}

void ModuleStore::CANCELLA_MODULO() {
    const QString& code = state_.module.CODICE_MODULO;
    // Every row of the module is marked, whatever NUMERO_RIGHE_MODULO says: a module is never left
    // half deleted.
    database_.transaction([&] {
        // Rows that now carry the "FF" code no longer match the original code, so a repeat call
        // finds none of them.
        database_.execute(QStringLiteral("UPDATE nick SET codice = ?, riserva = 'K', tipologia = '', note = '' "
                                         "WHERE codice = ?"),
                          {withDeletedType(code), code});
    });
}

} // namespace quendel
