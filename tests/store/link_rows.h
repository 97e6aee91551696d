#pragma once

#include "store/link_encoding.h"
#include "store/project_database.h"
#include "store/record_associazione.h"

#include <QStringList>

#include <initializer_list>

namespace quendel::test {

// The IDs of the link table in ascending order, one text per row (as StoreProject::rows() gives them).
inline const QString linkIds = QStringLiteral("SELECT ID FROM associazioni ORDER BY ID");

// The texts of `values`, to compare with linkIds.
inline QStringList ids(std::initializer_list<int> values) {
    QStringList list;
    for (int v : values) {
        list.append(QString::number(v));
    }
    return list;
}

// A main row of an ordinary link from `tx` to `rx`, as the link editor writes one.
inline RecordAssociazione mainRow(qint64 id, const QString& rx, const QString& tx) {
    RecordAssociazione row;
    row.ID = id;
    row.identificativoRX = rx;
    row.numero_uscita = rx.section(u'/', 1);
    row.nick_ricevente = QStringLiteral("UTILIZZATORE ") + rx;
    row.identificativoTX = tx;
    row.numero_ingresso = tx.section(u'/', 1);
    row.nick_trasmittente = QStringLiteral("COMANDO ") + tx;
    row.opzione = QStringLiteral("P");
    row.tempo_on1 = row.tempo_on2 = row.tempo_off1 = row.tempo_off2 = QStringLiteral("0");
    row.modo_ = QStringLiteral("000000001");
    row.on_ = QStringLiteral("251");
    row.off_ = QStringLiteral("9");
    row.and_ = QStringLiteral("00000000");
    row.minuto = row.ora = row.giorno = QStringLiteral("00");
    row.settimana = QStringLiteral("00000000");
    row.dato13 = QStringLiteral("000000");
    return row;
}

// The RECORD_SECONDA_PAGINA that follows a main row.
inline RecordAssociazione secondPage(qint64 id, const QString& dato13 = QStringLiteral("000000")) {
    RecordAssociazione row;
    row.ID = id;
    row.note = notaSecondaPagina;
    row.dato13 = dato13;
    return row;
}

// The four rows of a link from `tx` to `rx` that compares with a reference value set by `source`, from
// `id` on: main row, its second page, the reference row and its second page.
inline QList<RecordAssociazione> referenceValueLink(qint64 id, const QString& rx, const QString& tx,
                                                    const QString& source) {
    RecordAssociazione main = mainRow(id, rx, tx);
    main.modo_ = QStringLiteral("010000002");
    RecordAssociazione reference = mainRow(id + 2, rx, source);
    reference.opzione = QStringLiteral("a");
    reference.note = notaValoreRiferimento;
    return {main, secondPage(id + 1), reference, secondPage(id + 3)};
}

inline void insertLinkRows(const ProjectDatabase& db, const QList<RecordAssociazione>& rows) {
    for (const RecordAssociazione& row : rows) {
        db.execute(RecordAssociazione::insertStatement(), row.values());
    }
}

} // namespace quendel::test
