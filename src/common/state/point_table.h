#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace quendel {

// TABELLA_PUNTI_MODULO: the rows of the module in hand, one parallel list per column of `nick`.
// Row i of the module is entry i of every list (entry 0 is never used). The lists only grow: entries
// above NUMERO_RIGHE_MODULO keep whatever an earlier module left there, and every reader stops at
// NUMERO_RIGHE_MODULO.
struct PointTable {
    QStringList PUNTO_ID;
    QStringList PUNTO_CODICE;
    QStringList PUNTO_CAMPO;
    QStringList PUNTO_NUMERO_FILO;
    QStringList PUNTO_NICK;
    QStringList PUNTO_NOTE;
    QStringList PUNTO_MODO;
    QStringList PUNTO_TIPOLOGIA;
    QStringList PUNTO_CONNESSO;
    QStringList PUNTO_RISERVA;
    QStringList PUNTO_RISERVA2;
    QStringList PUNTO_RISERVA3;
    QStringList PUNTO_RISERVA4;
    QStringList PUNTO_DATI_AGGIUNTIVI;
    // `nick_numerico` of the module, the same in all its rows.
    QString MODULO_NICK_NUMERICO;
    // Rows in use; other readers set it too, so it describes the table only right after a read or build.
    int NUMERO_RIGHE_MODULO = 0;

    // Makes room for rows 1 to `rows` in every list; never shrinks.
    void ensureRows(qsizetype rows) {
        for (QStringList PointTable::*column : columns) {
            QStringList& list = this->*column;
            if (list.size() <= rows) {
                list.resize(rows + 1);
            }
        }
    }

    // Rows 1 to `rows` that every list holds (the smaller of `rows` and what the lists have room for).
    qsizetype rowsAvailable(qsizetype rows) const {
        qsizetype available = rows;
        for (QStringList PointTable::*column : columns) {
            available = qMin(available, (this->*column).size() - 1);
        }
        return qMax<qsizetype>(available, 0);
    }

    // Rows 1 to `rows` (as many as the lists hold), one list per column: what the module's rows hold,
    // to compare with what they held before.
    QList<QStringList> firstRows(qsizetype rows) const {
        const qsizetype available = rowsAvailable(rows);
        QList<QStringList> held;
        for (QStringList PointTable::*column : columns) {
            held.append((this->*column).mid(1, available));
        }
        return held;
    }

private:
    static constexpr std::array<QStringList PointTable::*, 14> columns{
        &PointTable::PUNTO_ID,       &PointTable::PUNTO_CODICE,      &PointTable::PUNTO_CAMPO,
        &PointTable::PUNTO_NUMERO_FILO, &PointTable::PUNTO_NICK,     &PointTable::PUNTO_NOTE,
        &PointTable::PUNTO_MODO,     &PointTable::PUNTO_TIPOLOGIA,   &PointTable::PUNTO_CONNESSO,
        &PointTable::PUNTO_RISERVA,  &PointTable::PUNTO_RISERVA2,    &PointTable::PUNTO_RISERVA3,
        &PointTable::PUNTO_RISERVA4, &PointTable::PUNTO_DATI_AGGIUNTIVI};

    friend bool operator==(const PointTable&, const PointTable&) = default;
};

} // namespace quendel
