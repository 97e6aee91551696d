/*
 * Reads radio data from table `nick` by code pattern: in LIKE each "_" matches exactly one
 * character, so '____4A' matches six-character codes that end in "4A".
 */
#include "store/radio_readers.h"

#include "store/project_database.h"

namespace quendel {

std::optional<qsizetype> LEGGI_TIPO_radio(const ProjectDatabase& database) {
    const QueryResult rows =
        database.query(QStringLiteral("SELECT count(*) AS righe FROM nick WHERE codice LIKE '____4A'"));
    const qsizetype count = rows.first().integer(QStringLiteral("righe"));
    // A count of 0 gives nothing, so the caller keeps its own value.
    return count > 0 ? std::optional<qsizetype>(count) : std::nullopt;
}

TabellaTelecomandi LISTA_telecomandi(const ProjectDatabase& database) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT codice, numero_filo, riserva4 FROM nick WHERE codice LIKE '____28' "
                       "OR codice LIKE '____34' OR codice LIKE '____35' ORDER BY ID"));
    TabellaTelecomandi table;
    if (!rows.isEmpty()) {
        // Counts every matching row of every module, not only the first rows.
        table.NUMERO_RIGHE_MODULO = rows.count();
    }
    for (const ResultRow row : rows) {
        // Only the row whose numero_filo is "1" makes an entry, so each module appears once. mid()
        // on a shorter text gives a shorter or empty piece.
        if (row.text(QStringLiteral("numero_filo")) != u"1") {
            continue;
        }
        const QString code = row.text(QStringLiteral("codice"));
        table.telecomandi.append(
            {code.mid(0, 2), code.mid(2, 2), row.text(QStringLiteral("riserva4")).mid(0, 6)});
    }
    return table;
}

} // namespace quendel
