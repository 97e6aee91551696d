/*
 * Maps rows of table `associazioni` to RecordAssociazione and back. fromRow() reads a QueryResult
 * row by column name. fromTextRow() reads by position a row of a forEachRow() walk whose select
 * list is columnList(). values() follows the columnList() order, which matches the 23 placeholders
 * of insertStatement(), so an insert can bind it directly.
 */
#include "store/record_associazione.h"

namespace quendel {

const QString& RecordAssociazione::columnList() {
    static const QString list = QStringLiteral(
        "ID, identificativoRX, numero_uscita, nick_ricevente, identificativoTX, numero_ingresso, "
        "nick_trasmittente, opzione, tempo_on1, tempo_on2, modo_, on_, off_, note, tempo_off1, tempo_off2, "
        "\"and\", minuto, ora, giorno, settimana, dato13, dato14");
    return list;
}

const QString& RecordAssociazione::insertStatement() {
    static const QString statement = QStringLiteral("INSERT INTO associazioni (") + columnList() +
                                      QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    return statement;
}

RecordAssociazione RecordAssociazione::fromRow(const ResultRow& row) {
    RecordAssociazione r;
    // Every column must be in the select list, or ResultRow::value() ends the program. NULL reads
    // as "" or 0.
    r.ID = row.integer(QStringLiteral("ID"));
    r.identificativoRX = row.text(QStringLiteral("identificativoRX"));
    r.numero_uscita = row.text(QStringLiteral("numero_uscita"));
    r.nick_ricevente = row.text(QStringLiteral("nick_ricevente"));
    r.identificativoTX = row.text(QStringLiteral("identificativoTX"));
    r.numero_ingresso = row.text(QStringLiteral("numero_ingresso"));
    r.nick_trasmittente = row.text(QStringLiteral("nick_trasmittente"));
    r.opzione = row.text(QStringLiteral("opzione"));
    r.tempo_on1 = row.text(QStringLiteral("tempo_on1"));
    r.tempo_on2 = row.text(QStringLiteral("tempo_on2"));
    r.modo_ = row.text(QStringLiteral("modo_"));
    r.on_ = row.text(QStringLiteral("on_"));
    r.off_ = row.text(QStringLiteral("off_"));
    r.note = row.text(QStringLiteral("note"));
    r.tempo_off1 = row.text(QStringLiteral("tempo_off1"));
    r.tempo_off2 = row.text(QStringLiteral("tempo_off2"));
    // The result column is named and, without quotes.
    r.and_ = row.text(QStringLiteral("and"));
    r.minuto = row.text(QStringLiteral("minuto"));
    r.ora = row.text(QStringLiteral("ora"));
    r.giorno = row.text(QStringLiteral("giorno"));
    r.settimana = row.text(QStringLiteral("settimana"));
    r.dato13 = row.text(QStringLiteral("dato13"));
    r.dato14 = row.text(QStringLiteral("dato14"));
    return r;
}

RecordAssociazione RecordAssociazione::fromTextRow(const ProjectDatabase::TextRow& row, ColumnTexts& texts) {
    // Positions in columnList().
    const auto text = [&](int column) { return texts.text(row, column); };
    RecordAssociazione r;
    // ID is read from its UTF-8 bytes; toLongLong() gives 0 for empty or non-numeric text.
    r.ID = row.utf8(0).toLongLong();
    r.identificativoRX = text(1);
    r.numero_uscita = text(2);
    r.nick_ricevente = text(3);
    r.identificativoTX = text(4);
    r.numero_ingresso = text(5);
    r.nick_trasmittente = text(6);
    r.opzione = text(7);
    r.tempo_on1 = text(8);
    r.tempo_on2 = text(9);
    r.modo_ = text(10);
    r.on_ = text(11);
    r.off_ = text(12);
    r.note = text(13);
    r.tempo_off1 = text(14);
    r.tempo_off2 = text(15);
    r.and_ = text(16);
    r.minuto = text(17);
    r.ora = text(18);
    r.giorno = text(19);
    r.settimana = text(20);
    r.dato13 = text(21);
    r.dato14 = text(22);
    return r;
}

QVariantList RecordAssociazione::values() const {
    // Must keep the columnList() order, or an insert puts values into the wrong columns.
    return {ID,         identificativoRX, numero_uscita, nick_ricevente, identificativoTX, numero_ingresso,
            nick_trasmittente, opzione, tempo_on1,     tempo_on2,      modo_,            on_,
            off_,       note,             tempo_off1,    tempo_off2,     and_,             minuto,
            ora,        giorno,           settimana,     dato13,         dato14};
}

} // namespace quendel
