#pragma once

#include "reports/report_rows.h"

namespace quendel::test {

// A link row from command point `command` to user point `user`; identifiers follow the names.
inline RigaStampa linkRow(const QString& command, const QString& user) {
    RigaStampa row;
    row.LISTA_STAMPA_TX = command;
    row.LISTA_STAMPA_RX = user;
    row.LISTA_STAMPA_ID_TX = QStringLiteral("ID_") + command;
    row.LISTA_STAMPA_ID_RX = QStringLiteral("ID_") + user;
    row.LISTA_STAMPA_DATI = QStringLiteral("DATI ") + command + QStringLiteral("->") + user;
    return row;
}

// `count` links, each from a command point and to a user point of its own.
inline RigheStampa separateLinks(int count) {
    RigheStampa rows;
    for (int n = 1; n <= count; ++n) {
        rows.append(linkRow(QStringLiteral("C%1").arg(n, 4, 10, QChar(u'0')), QStringLiteral("U%1").arg(n, 4, 10, QChar(u'0'))));
    }
    return rows;
}

} // namespace quendel::test
