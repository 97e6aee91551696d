#pragma once

#include "store/query_result.h"

#include <QByteArrayView>
#include <QString>
#include <QVariantList>

namespace quendel {

class ProjectDatabase;

// One row of table `nick`: one input, output, message or channel of a module.
struct PuntoModulo {
    qint64 ID = 0;
    QString codice;
    QString campo;
    QString numero_filo;
    QString nick;
    QString note;
    qint64 nick_numerico = 0;
    QString modo;
    QString tipologia;
    QString connesso;
    QString riserva;
    QString riserva2;
    QString riserva3;
    QString riserva4;
    QString dati_aggiuntivi1;

    // The columns in table order, as a select list ("ID, codice, ...").
    static const QString& columnList();
    // An INSERT of every column with bound parameters, in the order of values().
    static const QString& insertStatement();

    static PuntoModulo fromRow(const ResultRow& row);
    QVariantList values() const;
};

// A row of `nick` marked deleted: its `riserva` is exactly "K".
bool isDeletedRow(const QString& riserva);
bool isDeletedRow(QByteArrayView riserva);

// The ID after which new rows of `nick` are numbered: rows are never removed, so the row count and
// the highest ID agree, and the larger one is taken so that a file edited elsewhere (gaps in its
// IDs) never makes an ID repeat.
qint64 lastNickId(const ProjectDatabase& database);

} // namespace quendel

// Made of texts and numbers: lists of thousands of points grow by moving their memory.
Q_DECLARE_TYPEINFO(quendel::PuntoModulo, Q_RELOCATABLE_TYPE);
