#include "reports/clone_sample.h"

#include "common/own_texts.h"
#include "modules/display_message.h"
#include "reports/clone_rules.h"
#include "store/database_messages.h"
#include "store/project_file.h"
#include "store/project_soundness.h"

#include <QDir>

#include <algorithm>
#include <initializer_list>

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

// Where a refused value sits: a module and its row, or a link.
struct Place {
    QString words;
    Language language; // the language of the refusal
};

Place pointPlace(const PuntoModulo& point, Language language) {
    return {ownText(OwnText::SampleModuleRow, language).arg(point.codice.left(6)).arg(point.ID), language};
}
Place linkPlace(const RecordAssociazione& link, Language language) {
    return {ownText(OwnText::SampleLinkRow, language).arg(link.ID), language};
}

// A value as the message quotes it: a long one is cut short, a control character shows as "?".
QString shown(const QString& value) {
    constexpr qsizetype longest = 40;
    QString text = value.size() <= longest ? value : value.left(longest) + QStringLiteral("...");
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) {
            c = u'?';
        }
    }
    return text;
}

[[noreturn]] void refuse(OwnText what, const Place& place, const QString& value) {
    throw DatabaseError(ownText(OwnText::SampleInvalidValue, place.language)
                            .arg(ownText(what, place.language), place.words, shown(value)));
}

// The longest value the program itself writes in a column; a longer one is refused.
struct FieldLimit {
    const char* column;
    const QString* value;
    qsizetype longest;
};

constexpr qsizetype longestName = longestStoredName;
// Every column of a link row other than its names and ends is a short code or number.
constexpr qsizetype longestLinkValue = 32;

void checkLengths(std::initializer_list<FieldLimit> fields, const Place& place) {
    for (const FieldLimit& field : fields) {
        if (field.value->size() > field.longest) {
            throw DatabaseError(ownText(OwnText::SampleValueTooLong, place.language)
                                    .arg(place.words, QLatin1String(field.column))
                    .arg(field.value->size()));
        }
    }
}

void checkName(const QString& name, const Place& place) {
    if (!isStoredName(name) && !isLinkMarkerWord(name)) {
        refuse(OwnText::SampleName, place, name);
    }
}

// The record of a display message: anything its editor stores, colour and sound codes included;
// refused only for what the record reserves (control characters, frame brackets).
void checkDisplayText(const PuntoModulo& point, const Place& place) {
    const QString record = display_message::join(point.riserva2, point.riserva3);
    if (!display_message::isStorableRecord(record)) {
        refuse(OwnText::SampleDisplayText, place, record);
    }
}

void checkPoint(const PuntoModulo& point, Language language) {
    const Place place = pointPlace(point, language);
    checkLengths({{"codice", &point.codice, 6},
                  {"campo", &point.campo, 2},
                  {"numero_filo", &point.numero_filo, 3},
                  {"nick", &point.nick, longestName},
                  {"note", &point.note, longestName},
                  {"modo", &point.modo, 24},
                  {"tipologia", &point.tipologia, 11},
                  {"connesso", &point.connesso, 8},
                  {"riserva", &point.riserva, 8},
                  {"riserva2", &point.riserva2, 50},
                  {"riserva3", &point.riserva3, 50},
                  {"riserva4", &point.riserva4, 50},
                  {"dati_aggiuntivi1", &point.dati_aggiuntivi1, 240}},
                 place);
    if (!isModuleCode(point.codice)) {
        refuse(OwnText::SampleModuleCode, place, point.codice);
    }
    checkName(point.nick, place);
    checkName(point.note, place);
    if (point.tipologia.compare(QStringLiteral("OUT_SERIALE"), Qt::CaseInsensitive) == 0) {
        checkDisplayText(point, place);
    }
}

// Why the sample is refused when reading it failed: a value the checks refused in their own words,
// a failure of the database (a damaged file, say) in the program's words and the user's language.
QString readFailure(const DatabaseError& error, const QString& path, Language language) {
    return readFailureMessage(ownTextWithPath(OwnText::SampleNotRead, language, path), error, language);
}

// The damage of the sample's file, found and named as opening the same file as the project finds and
// names it; "" for a sound file. Pages that no longer make up their trees are a damaged file the
// opening refuses too; indexes that miss rows of their tables (which the opening then offers to
// repair) could give a clone without some of its rows. The pages are checked first, as the opening
// does: the check of the rows against their indexes cannot read through a broken page.
QString damageRefusal(const ProjectDatabase& database, const QString& path, Language language) {
    if (!integrityFindings(database, IntegrityDepth::Pages).isEmpty()) {
        return refusalMessage(ProjectFileKind::Damaged, path, language);
    }
    if (!integrityFindings(database, IntegrityDepth::RowsAndIndexes).isEmpty()) {
        return ownTextWithPath(OwnText::DamagedIndexes, language, path) + u' ' +
               ownText(OwnText::SampleDamagedIndexes, language);
    }
    return {};
}

void checkLink(const RecordAssociazione& link, Language language) {
    const Place place = linkPlace(link, language);
    checkLengths({{"identificativoRX", &link.identificativoRX, longestLinkValue},
                  {"numero_uscita", &link.numero_uscita, longestLinkValue},
                  {"nick_ricevente", &link.nick_ricevente, longestName},
                  {"identificativoTX", &link.identificativoTX, longestLinkValue},
                  {"numero_ingresso", &link.numero_ingresso, longestLinkValue},
                  {"nick_trasmittente", &link.nick_trasmittente, longestName},
                  {"opzione", &link.opzione, longestLinkValue},
                  {"tempo_on1", &link.tempo_on1, longestLinkValue},
                  {"tempo_on2", &link.tempo_on2, longestLinkValue},
                  {"modo_", &link.modo_, longestLinkValue},
                  {"on_", &link.on_, longestLinkValue},
                  {"off_", &link.off_, longestLinkValue},
                  {"note", &link.note, longestLinkValue},
                  {"tempo_off1", &link.tempo_off1, longestLinkValue},
                  {"tempo_off2", &link.tempo_off2, longestLinkValue},
                  {"and", &link.and_, longestLinkValue},
                  {"minuto", &link.minuto, longestLinkValue},
                  {"ora", &link.ora, longestLinkValue},
                  {"giorno", &link.giorno, longestLinkValue},
                  {"settimana", &link.settimana, longestLinkValue},
                  {"dato13", &link.dato13, longestLinkValue},
                  {"dato14", &link.dato14, longestLinkValue}},
                 place);
    for (const QString* end : {&link.identificativoRX, &link.identificativoTX}) {
        if (!isPointIdentifier(*end)) {
            refuse(OwnText::SampleLink, place, *end);
        }
    }
    checkName(link.nick_ricevente, place);
    checkName(link.nick_trasmittente, place);
}

} // namespace

Language CloneSample::language() const {
    return interface_ != nullptr ? chosenLanguage(*interface_) : Language::Italian;
}

void CloneSample::openForReading(ProjectDatabase& database) const {
    database.setMessageLanguage(interface_);
    database.openReadOnly(path_);
}

QString CloneSample::open(const QString& path) {
    close();
    const ProjectFileKind kind = classifyProjectFile(path);
    if (kind != ProjectFileKind::Project) {
        return refusalMessage(kind, path, language());
    }
    try {
        ProjectDatabase database;
        database.setMessageLanguage(interface_);
        database.openReadOnly(path);
        for (const QString& table : {QStringLiteral("nick"), QStringLiteral("associazioni")}) {
            if (!database.hasTable(table)) {
                return ownTextWithPath(OwnText::FileLacksTable, language(), path).arg(table);
            }
        }
        QString missing;
        pointColumns_ = selectList(database, QStringLiteral("nick"), PuntoModulo::columnList(),
                                   {QStringLiteral("dati_aggiuntivi1")}, missing);
        const QString missingInNick = missing;
        linkColumns_ = selectList(database, QStringLiteral("associazioni"), RecordAssociazione::columnList(),
                                  {QStringLiteral("dato14")}, missing);
        if (!missing.isEmpty()) {
            return ownTextWithPath(OwnText::FileLacksColumn, language(), path)
                .arg(missing,
                     missingInNick.isEmpty() ? QStringLiteral("associazioni") : QStringLiteral("nick"));
        }
    } catch (const DatabaseError& error) {
        return readFailure(error, path, language());
    }
    path_ = path;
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
        ProjectDatabase database;
        openForReading(database);
        // A damaged sample is refused, and left as it is, before anything is read from it.
        const QString damage = damageRefusal(database, path_, language());
        if (!damage.isEmpty()) {
            return refuse(damage);
        }
        const QueryResult records = database.query(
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
        // A sample without a live module offers nothing to name or to clone.
        if (listing.rows.isEmpty()) {
            return refuse(ownText(OwnText::NothingToClone, language()));
        }
        // Everything a clone would copy is checked now, so that a sample is refused before any code
        // is typed rather than half-way through a run.
        for (const CloneRow& row : listing.rows) {
            moduleRows(database, row.codice);
        }
        linkRows(database);
    } catch (const DatabaseError& error) {
        return refuse(readFailure(error, path_, language()));
    }
    return listing;
}

QList<PuntoModulo> CloneSample::moduleRows(const QString& codice) const {
    ProjectDatabase database;
    openForReading(database);
    return moduleRows(database, codice);
}

QList<RecordAssociazione> CloneSample::linkRows() const {
    ProjectDatabase database;
    openForReading(database);
    return linkRows(database);
}

QList<PuntoModulo> CloneSample::moduleRows(const ProjectDatabase& database, const QString& codice) const {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT ") + pointColumns_ + QStringLiteral(" FROM nick WHERE codice = ? ORDER BY ID"), {codice});
    QList<PuntoModulo> points;
    points.reserve(rows.count());
    for (const ResultRow row : rows) {
        points.append(PuntoModulo::fromRow(row));
        checkPoint(points.constLast(), language());
    }
    return points;
}

QList<RecordAssociazione> CloneSample::linkRows(const ProjectDatabase& database) const {
    // Counted first, so that a sample with an absurd number of links is refused before it is read.
    const qint64 count =
        database.query(QStringLiteral("SELECT count(*) AS n FROM associazioni")).first().integer(QStringLiteral("n"));
    if (count > maximumLinks) {
        throw DatabaseError(ownText(OwnText::SampleTooManyLinks, language()).arg(count).arg(maximumLinks));
    }
    const QueryResult rows =
        database.query(QStringLiteral("SELECT ") + linkColumns_ + QStringLiteral(" FROM associazioni ORDER BY ID"));
    QList<RecordAssociazione> links;
    links.reserve(rows.count());
    for (const ResultRow row : rows) {
        links.append(RecordAssociazione::fromRow(row));
        checkLink(links.constLast(), language());
    }
    return links;
}

} // namespace quendel
