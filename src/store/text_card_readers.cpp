/*
 * Three readers over the nick table: the message rows of serial-output modules, the card lists of
 * one badge reader by input, and the badge readers grouped by room for export. Each runs a single
 * query and walks the result in its ORDER BY order; none writes to the database.
 */
#include "store/text_card_readers.h"

#include "common/text_number.h"
#include "store/project_database.h"

#include <algorithm>

namespace quendel {

QList<TestoSeriale> CERCA_TESTI(const ProjectDatabase& database) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT codice, numero_filo, riserva2, riserva3 FROM nick "
                       "WHERE tipologia = 'OUT_SERIALE' AND riserva2 <> '' ORDER BY ID"));
    QList<TestoSeriale> table;
    table.reserve(rows.count());
    for (const ResultRow row : rows) {
        const QString code = row.text(QStringLiteral("codice"));
        // A code with "FF" as characters 5-6 still takes a slot, but leaves all four fields "", so
        // later rows keep their position in ID order.
        if (code.mid(4, 2) == u"FF") {
            table.append(TestoSeriale{});
            continue;
        }
        table.append({row.text(QStringLiteral("numero_filo")), row.text(QStringLiteral("riserva2")),
                      row.text(QStringLiteral("riserva3")), code});
    }
    return table;
}

std::optional<TabellaCard> CERCA_CARD(const ProjectDatabase& database, const QString& codiceModulo) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT campo, dati_aggiuntivi1 FROM nick WHERE codice = ? "
                       "ORDER BY CAST(campo AS INTEGER), ID"),
        {codiceModulo});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    TabellaCard table;
    // Only the first eight rows in campo order are looked at. Rows whose campo rounds to a number
    // outside 1-8 are skipped. Two rows with the same input append to the same list.
    const qsizetype readerRows = std::min<qsizetype>(rows.count(), 8);
    for (qsizetype i = 0; i < readerRows; ++i) {
        const ResultRow row = rows.row(i);
        const qint64 input = roundHalfEven(numericValue(row.text(QStringLiteral("campo"))));
        if (input < 1 || input > 8) {
            continue;
        }
        const QString cards = row.text(QStringLiteral("dati_aggiuntivi1"));
        // Splits the text into 6-character codes: 14 characters give two codes of 6 and a last one
        // of 2, and an empty text adds nothing.
        for (qsizetype start = 0; start < cards.size(); start += 6) {
            table[input].append(cards.mid(start, 6));
        }
    }
    return table;
}

void LEGGI_TIPO_1A(const ProjectDatabase& database, const Salva1A& salva1A) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT codice, nick, riserva FROM nick WHERE codice LIKE '____1A' AND campo = '1' "
                       "ORDER BY riserva, ID"));
    // Rows come sorted by room, so a group is a run of equal riserva. The first row opens it and
    // up to three following rows of the same room join it; a fifth reader of a room starts a new
    // group named after itself.
    qsizetype next = 0;
    while (next < rows.count()) {
        const ResultRow first = rows.row(next++);
        const QString room = first.text(QStringLiteral("riserva"));
        // Codes not filled stay "", which is what the callback receives for a missing reader.
        QString codes[4] = {first.text(QStringLiteral("codice"))};
        for (int k = 1; k < 4 && next < rows.count() && rows.row(next).text(QStringLiteral("riserva")) == room; ++k) {
            codes[k] = rows.row(next++).text(QStringLiteral("codice"));
        }
        salva1A(room, first.text(QStringLiteral("nick")), codes[0], codes[1], codes[2], codes[3]);
    }
}

} // namespace quendel
