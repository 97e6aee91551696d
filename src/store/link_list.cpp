/*
 * Reads rows of the associazioni table into RecordAssociazione values and builds the normalised
 * link list. linkRows and linkRowWithId run a query and convert the whole result.
 * linkRowsWithReceiver streams rows through forEachRow. normalisedLinkList then rewrites the
 * transmitter identifier, the levels and the week flags of each entry.
 */
#include "store/link_list.h"

#include "store/link_levels.h"
#include "store/project_database.h"

namespace quendel {

QList<RecordAssociazione> LEGGI_LINK(const ProjectDatabase& database) {
    return normalisedLinkList(linkRowsWithReceiver(database));
}

QList<RecordAssociazione> linkRows(const ProjectDatabase& database, const QString& condition,
                                   const QVariantList& parameters) {
    // condition is appended as raw SQL after WHERE; only the values in parameters are bound.
    const QueryResult rows = database.query(QStringLiteral("SELECT ") + RecordAssociazione::columnList() +
                                                QStringLiteral(" FROM associazioni WHERE ") + condition,
                                            parameters);
    QList<RecordAssociazione> links;
    links.reserve(rows.count());
    for (const ResultRow row : rows) {
        links.append(RecordAssociazione::fromRow(row));
    }
    return links;
}

std::optional<RecordAssociazione> linkRowWithId(const ProjectDatabase& database, qint64 id) {
    QList<RecordAssociazione> rows = linkRows(database, QStringLiteral("ID = ?"), {id});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    // Only the first row returned is used.
    return std::move(rows.first());
}

QList<RecordAssociazione> linkRowsWithReceiver(const ProjectDatabase& database) {
    // The programming run reads every link: the rows are walked rather than read into memory first.
    QList<RecordAssociazione> links;
    // One ColumnTexts sized to columnCount is passed to every fromTextRow call, instead of a new
    // one per row.
    ColumnTexts texts(RecordAssociazione::columnCount);
    database.forEachRow(QStringLiteral("SELECT ") + RecordAssociazione::columnList() +
                            QStringLiteral(" FROM associazioni WHERE identificativoRX <> '' ORDER BY ID"),
                        [&](const ProjectDatabase::TextRow& row) {
                            links.append(RecordAssociazione::fromTextRow(row, texts));
                        });
    return links;
}

QList<RecordAssociazione> normalisedLinkList(QList<RecordAssociazione> links) {
    for (RecordAssociazione& link : links) {
        // For example, "12" becomes "0012"; identifiers of 4 characters or more are left as they
        // are.
        if (link.identificativoTX.size() < 4) {
            link.identificativoTX = link.identificativoTX.rightJustified(4, u'0');
        }
        link.on_ = livelloInUnitaModulo(link.on_);
        link.off_ = livelloInUnitaModulo(link.off_);
        link.minuto = minutoInUnitaModulo(link.minuto);
        // Characters 5-6 of the receiver are compared with "1E"; those receivers keep settimana as
        // stored text instead of a decimal value.
        if (link.identificativoRX.mid(4, 2) != u"1E") {
            link.settimana = settimanaInDecimale(link.settimana);
        }
    }
    return links;
}

} // namespace quendel
