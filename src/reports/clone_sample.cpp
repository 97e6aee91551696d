#include "reports/clone_sample.h"

#include "reports/clone_rules.h"
#include "store/project_file.h"

#include <QDir>

namespace quendel {
namespace {

const QString titleAborted = QStringLiteral("ATTENZIONE PROCESSO ABORTITO  ");
const QString badgeReaderType = QStringLiteral("1A");

// The select list of `columns` ("a, b, \"and\"") on `table`: a column of `optional` that the file
// lacks reads as "", any other missing column is named in `missing`.
QString selectList(const ProjectDatabase& database, const QString& table, const QString& columns,
                   const QStringList& optional, QString& missing) {
    QStringList select;
    for (QString column : columns.split(QStringLiteral(", "))) {
        column.remove(u'"');
        const QString quoted = u'"' + column + u'"';
        if (database.hasColumn(table, column)) {
            select.append(quoted);
        } else if (optional.contains(column)) {
            select.append(QStringLiteral("'' AS ") + quoted);
        } else if (missing.isEmpty()) {
            missing = column;
        }
    }
    return select.join(QStringLiteral(", "));
}

[[noreturn]] void refuse(const QString& what, const QString& value) {
    throw DatabaseError(QStringLiteral("Il progetto campione contiene %1 non valido: \"%2\".").arg(what, value));
}

void checkName(const QString& name) {
    if (!isStoredName(name) && !isLinkMarkerWord(name)) {
        refuse(QStringLiteral("un nome"), name);
    }
}

void checkPoint(const PuntoModulo& point) {
    if (!isModuleCode(point.codice)) {
        refuse(QStringLiteral("un codice di modulo"), point.codice);
    }
    checkName(point.nick);
    checkName(point.note);
}

void checkLink(const RecordAssociazione& link) {
    for (const QString* end : {&link.identificativoRX, &link.identificativoTX}) {
        if (!isPointIdentifier(*end)) {
            refuse(QStringLiteral("un collegamento"), *end);
        }
    }
    checkName(link.nick_ricevente);
    checkName(link.nick_trasmittente);
}

} // namespace

QString CloneSample::open(const QString& path) {
    close();
    const ProjectFileKind kind = classifyProjectFile(path);
    if (kind != ProjectFileKind::Project) {
        return refusalMessage(kind, path);
    }
    try {
        database_.openReadOnly(path);
        for (const QString& table : {QStringLiteral("nick"), QStringLiteral("associazioni")}) {
            if (!database_.hasTable(table)) {
                close();
                return QStringLiteral("Il file %1 non è un progetto: manca la tabella %2.")
                    .arg(QDir::toNativeSeparators(path), table);
            }
        }
        QString missing;
        pointColumns_ = selectList(database_, QStringLiteral("nick"), PuntoModulo::columnList(),
                                   {QStringLiteral("dati_aggiuntivi1")}, missing);
        const QString missingInNick = missing;
        linkColumns_ = selectList(database_, QStringLiteral("associazioni"), RecordAssociazione::columnList(),
                                  {QStringLiteral("dato14")}, missing);
        if (!missing.isEmpty()) {
            close();
            return QStringLiteral("Il file %1 non è un progetto: manca la colonna %2 nella tabella %3.")
                .arg(QDir::toNativeSeparators(path), missing,
                     missingInNick.isEmpty() ? QStringLiteral("associazioni") : QStringLiteral("nick"));
        }
    } catch (const DatabaseError& error) {
        close();
        return refusalMessage(ProjectFileKind::NotADatabase, path) + u'\n' + error.text();
    }
    return {};
}

SampleListing CloneSample::ELENCO_MODULI_IMPORTATI() const {
    SampleListing listing;
    const auto refuse = [&listing](const QString& text) {
        listing.rows.clear();
        listing.refusal = text;
        listing.refusalTitle = titleAborted;
        return listing;
    };
    try {
        const QueryResult records = database_.query(
            QStringLiteral("SELECT codice, note, connesso, riserva FROM nick WHERE campo = '1' ORDER BY codice, ID"));
        int counted = 0;
        for (const ResultRow record : records) {
            const QString codice = record.text(QStringLiteral("codice"));
            if (isPseudoModule(codice)) {
                continue;
            }
            const bool deleted = isDeletedRow(record.text(QStringLiteral("riserva")));
            const QString connesso = record.text(QStringLiteral("connesso"));
            const QChar readerKind = connesso.size() >= 2 ? connesso.at(1) : QChar();
            if (!deleted && codice.mid(4, 2) == badgeReaderType && readerKind != u'E' && readerKind != u'I') {
                return refuse(QStringLiteral("OCCORRE DEFINIRE SE IL LETTORE é INTERNO O ESTERNO "));
            }
            if (++counted > maximumModules) {
                return refuse(QStringLiteral("IL PROGETTO CAMPIONE CONTIENE PIU' DI 30 MODULI "));
            }
            if (!deleted) {
                listing.rows.append({codice, record.text(QStringLiteral("note"))});
            }
        }
        // Everything a clone would copy is checked now, so that a sample is refused before any code
        // is typed rather than half-way through a run.
        for (const CloneRow& row : listing.rows) {
            for (const PuntoModulo& point : moduleRows(row.codice)) {
                checkPoint(point);
            }
        }
        linkRows();
    } catch (const DatabaseError& error) {
        return refuse(error.text());
    }
    return listing;
}

QList<PuntoModulo> CloneSample::moduleRows(const QString& codice) const {
    const QueryResult rows = database_.query(
        QStringLiteral("SELECT ") + pointColumns_ + QStringLiteral(" FROM nick WHERE codice = ? ORDER BY ID"), {codice});
    QList<PuntoModulo> points;
    points.reserve(rows.count());
    for (const ResultRow row : rows) {
        points.append(PuntoModulo::fromRow(row));
        checkPoint(points.constLast());
    }
    return points;
}

QList<RecordAssociazione> CloneSample::linkRows() const {
    const QueryResult rows =
        database_.query(QStringLiteral("SELECT ") + linkColumns_ + QStringLiteral(" FROM associazioni ORDER BY ID"));
    QList<RecordAssociazione> links;
    links.reserve(rows.count());
    for (const ResultRow row : rows) {
        links.append(RecordAssociazione::fromRow(row));
        checkLink(links.constLast());
    }
    return links;
}

} // namespace quendel
