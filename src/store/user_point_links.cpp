/*
 * Builds the lines that list a user point's links, from the associazioni rows whose
 * identificativoRX is that point. Each row's opzione chooses how its line is made from catalogue
 * texts, the transmitter's name and the first six characters of identificativoTX. An event line is
 * marked through TESTA_EVENTO, which counts the rows that receive from the source with event
 * generation set. Rows giving an empty line, or one starting with the command prefix, are dropped.
 */
#include "store/user_point_links.h"

#include "store/link_encoding.h"
#include "store/project_database.h"

namespace quendel {
namespace {

// Catalogue entries of the lines.
constexpr int testoPulsanteTenuto = 142;
constexpr int testoSogliaImpostataDa = 144;
constexpr int testoEvento = 312;
constexpr int testoAvvisoPresenza = 314;
constexpr int testoSeAlmenoUno = 373;
constexpr int testoTuttiVeri = 374;

// The line of an aggregation event: the command module, the group letter when there is one, and
// the kind; any other name is shown as it is.
QString aggregationLine(const QString& tx, const QString& commandModule, const InterfaceTexts& testo) {
    // Maps each aggregation name, matched exactly and with case, to its group suffix and catalogue
    // entry. For example, "TUTTIb" with module "0012AB" reads "0012AB b" followed by the text of
    // entry 374.
    static const struct {
        const char16_t* name;
        const char16_t* group;
        int entry;
    } kinds[] = {
        {u"ALMENO1", u"", testoSeAlmenoUno},    {u"TUTTI", u"", testoTuttiVeri},
        {u"ALMENO1a", u" a", testoSeAlmenoUno}, {u"TUTTIa", u" a", testoTuttiVeri},
        {u"ALMENO1b", u" b", testoSeAlmenoUno}, {u"TUTTIb", u" b", testoTuttiVeri},
        {u"ALMENO1c", u" c", testoSeAlmenoUno}, {u"TUTTIc", u" c", testoTuttiVeri},
    };
    for (const auto& kind : kinds) {
        if (tx == QStringView(kind.name)) {
            return commandModule + QStringView(kind.group).toString() + testo.text(kind.entry);
        }
    }
    return tx;
}

} // namespace

LinkDiUtilizzatore LEGGI_ASSOCIATI_A_UTILIZZATORE(const ProjectDatabase& database, const QString& identificativoRX,
                                                   const InterfaceTexts& testo) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT ID, identificativoTX, numero_ingresso, nick_trasmittente, opzione FROM associazioni "
                       "WHERE identificativoRX = ? ORDER BY ID"),
        {identificativoRX});
    LinkDiUtilizzatore result;
    for (const ResultRow row : rows) {
        const QString tx = row.text(QStringLiteral("nick_trasmittente"));
        const QString opzione = row.text(QStringLiteral("opzione"));
        const QString commandModule = row.text(QStringLiteral("identificativoTX")).left(6);
        // "+" rows are skipped first, so they neither add a line nor change INGRESSO_RIFERIMENTO.
        if (opzione == u"+") {
            continue;
        }
        QString line;
        if (opzione == u"a") {
            // Overwritten by each "a" row, so the last one in ID order wins; input 3 gives "  3",
            // which also ends the line.
            result.INGRESSO_RIFERIMENTO = QStringLiteral("  ") + row.text(QStringLiteral("numero_ingresso"));
            line = testo.text(testoSogliaImpostataDa) + tx + result.INGRESSO_RIFERIMENTO;
        } else if (opzione == u"T") {
            line = tx + QStringLiteral("   ") + testo.text(testoPulsanteTenuto);
        } else if (opzione == u"E") {
            line = testo.text(testoEvento) + tx;
            // Without a source name there is nothing to test, and the line is not marked.
            if (!tx.isEmpty() && TESTA_EVENTO(database, tx) == 1) {
                line += QStringLiteral("       <<<< NON PIU' DISPONIBILE");
            }
        } else if (opzione == u"ES") {
            line = aggregationLine(tx, commandModule, testo);
        } else if (opzione == u"EP") {
            line = testo.text(testoAvvisoPresenza) + commandModule;
        } else {
            line = tx;
        }
        // The prefix is compared with its surrounding blanks removed.
        if (line.isEmpty() || line.startsWith(prefissoComando.trimmed())) {
            continue;
        }
        // The key is the row's ID, not the line's position, so the two differ once rows are
        // skipped.
        result.righe.append({line, row.integer(QStringLiteral("ID"))});
    }
    return result;
}

qint16 TESTA_EVENTO(const ProjectDatabase& database, const QString& sorgenteEvento) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT count(*) AS eventi FROM associazioni WHERE nick_ricevente = ? AND substr(modo_, 5, 1) = '1'"),
        {sorgenteEvento});
    // count(*) always yields one row, so first() has a row to read. Any generating link gives 0,
    // and none gives 1.
    return rows.first().integer(QStringLiteral("eventi")) > 0 ? 0 : 1;
}

} // namespace quendel
