/*
 * Maps rows of table `nick` to PuntoModulo and back. fromRow() reads a query row by column name.
 * values() lists the fields in the same order as columnList() and the placeholders of
 * insertStatement(), so an insert can bind values() directly. The file also tells deleted rows by
 * their `riserva` and finds the ID after which new rows are numbered.
 */
#include "store/punto_modulo.h"

#include "store/project_database.h"

namespace quendel {

const QString& PuntoModulo::columnList() {
    // Built once, on first use. This order must match values() and the fifteen placeholders of
    // insertStatement().
    static const QString list = QStringLiteral(
        "ID, codice, campo, numero_filo, nick, note, nick_numerico, modo, tipologia, connesso, riserva, "
        "riserva2, riserva3, riserva4, dati_aggiuntivi1");
    return list;
}

const QString& PuntoModulo::insertStatement() {
    // The column names come from columnList(), so the INSERT and the select list cannot name
    // different columns.
    static const QString statement =
        QStringLiteral("INSERT INTO nick (") + columnList() + QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    return statement;
}

PuntoModulo PuntoModulo::fromRow(const ResultRow& row) {
    PuntoModulo point;
    // Columns are read by name, so the select list may order them freely, but it must contain
    // every one of them: a missing column ends the program in ResultRow::value(). NULL reads as ""
    // or 0.
    point.ID = row.integer(QStringLiteral("ID"));
    point.codice = row.text(QStringLiteral("codice"));
    point.campo = row.text(QStringLiteral("campo"));
    point.numero_filo = row.text(QStringLiteral("numero_filo"));
    point.nick = row.text(QStringLiteral("nick"));
    point.note = row.text(QStringLiteral("note"));
    point.nick_numerico = row.integer(QStringLiteral("nick_numerico"));
    point.modo = row.text(QStringLiteral("modo"));
    point.tipologia = row.text(QStringLiteral("tipologia"));
    point.connesso = row.text(QStringLiteral("connesso"));
    point.riserva = row.text(QStringLiteral("riserva"));
    point.riserva2 = row.text(QStringLiteral("riserva2"));
    point.riserva3 = row.text(QStringLiteral("riserva3"));
    point.riserva4 = row.text(QStringLiteral("riserva4"));
    point.dati_aggiuntivi1 = row.text(QStringLiteral("dati_aggiuntivi1"));
    return point;
}

QVariantList PuntoModulo::values() const {
    return {ID,        codice,   campo,    numero_filo, nick,     note,     nick_numerico,   modo,
            tipologia, connesso, riserva,  riserva2,    riserva3, riserva4, dati_aggiuntivi1};
}

bool isDeletedRow(const QString& riserva) {
    // Exact comparison: "k" or "K " is not a deleted row.
    return riserva == u"K";
}

bool isDeletedRow(QByteArrayView riserva) {
    return riserva == "K";
}

qint64 lastNickId(const ProjectDatabase& database) {
    // On an empty table coalesce() makes both values 0, so the result is 0. With 10 rows and a
    // highest ID of 14 the result is 14; with 10 rows and a highest ID of 8 it is 10.
    const QueryResult size = database.query(QStringLiteral("SELECT count(*) AS n, coalesce(max(ID), 0) AS top FROM nick"));
    return qMax(size.first().integer(QStringLiteral("n")), size.first().integer(QStringLiteral("top")));
}

} // namespace quendel
