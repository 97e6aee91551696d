#pragma once

#include "store/column_texts.h"
#include "store/project_database.h"
#include "store/query_result.h"

#include <QString>
#include <QVariantList>

namespace quendel {

// One row of table `associazioni`: the main row of a link or one of its follow-on rows.
struct RecordAssociazione {
    qint64 ID = 0;
    QString identificativoRX;
    QString numero_uscita;
    QString nick_ricevente;
    QString identificativoTX;
    QString numero_ingresso;
    QString nick_trasmittente;
    QString opzione;
    QString tempo_on1;
    QString tempo_on2;
    QString modo_;
    QString on_;
    QString off_;
    QString note;
    QString tempo_off1;
    QString tempo_off2;
    QString and_; // column "and"
    QString minuto;
    QString ora;
    QString giorno;
    QString settimana;
    QString dato13;
    QString dato14;

    // The number of columns, and the columns in table order, as a select list; "and" is quoted.
    static constexpr int columnCount = 23;
    static const QString& columnList();
    // An INSERT of every column with bound parameters, in the order of values().
    static const QString& insertStatement();

    static RecordAssociazione fromRow(const ResultRow& row);
    // A row of a forEachRow() walk whose select list is columnList(); `texts` serves the whole walk.
    static RecordAssociazione fromTextRow(const ProjectDatabase::TextRow& row, ColumnTexts& texts);
    QVariantList values() const;
};

} // namespace quendel

// Made of texts and a number: lists of thousands of links grow by moving their memory.
Q_DECLARE_TYPEINFO(quendel::RecordAssociazione, Q_RELOCATABLE_TYPE);
