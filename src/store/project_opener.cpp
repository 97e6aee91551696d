#include "store/project_opener.h"

#include "common/state/project_state.h"
#include "store/project_database.h"
#include "store/project_file.h"
#include "store/project_template.h"
#include "store/punto_modulo.h"
#include "store/record_associazione.h"

#include <QStringList>

#include <algorithm>

namespace quendel {
namespace {

const QString extraColumn = QStringLiteral("dati_aggiuntivi1");

QStringList columnNames(const QString& selectList) {
    QStringList names = selectList.split(u',');
    for (QString& name : names) {
        name = name.trimmed().remove(u'"');
    }
    return names;
}

// True when `table` exists and holds every column the program reads from it.
bool holdsColumns(const ProjectDatabase& database, const QString& table, const QStringList& needed) {
    const QueryResult present = database.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    QStringList names;
    for (const ResultRow row : present) {
        names.append(row.text(QStringLiteral("name")));
    }
    return std::all_of(needed.cbegin(), needed.cend(),
                       [&](const QString& column) { return names.contains(column, Qt::CaseInsensitive); });
}

// A project holds the two tables with their columns; an older one may lack only the extra column.
bool isProjectSchema(const ProjectDatabase& database) {
    QStringList pointColumns = columnNames(PuntoModulo::columnList());
    pointColumns.removeAll(extraColumn);
    return holdsColumns(database, QStringLiteral("nick"), pointColumns) &&
           holdsColumns(database, QStringLiteral("associazioni"), columnNames(RecordAssociazione::columnList()));
}

bool passesQuickCheck(const ProjectDatabase& database) {
    const QueryResult check = database.query(QStringLiteral("PRAGMA quick_check(1)"));
    return check.count() == 1 && check.first().text(QStringLiteral("quick_check")) == u"ok";
}

} // namespace

QString APRI_DATABASE_NICK(ProjectDatabase& database, const ProjectState& project, const QString& NOMEPROGETTO) {
    Q_UNUSED(NOMEPROGETTO)
    const QString& path = project.PERCORSO_PROGETTO;
    const ProjectFileKind kind = classifyProjectFile(path);
    if (kind != ProjectFileKind::Project) {
        return refusalMessage(kind, path);
    }

    ProjectDatabase candidate;
    try {
        candidate.open(path);
        if (!passesQuickCheck(candidate)) {
            return refusalMessage(ProjectFileKind::Damaged, path);
        }
        if (!isProjectSchema(candidate)) {
            return refusalMessage(ProjectFileKind::NotADatabase, path);
        }
        if (!candidate.hasColumn(QStringLiteral("nick"), extraColumn)) {
            candidate.execute(QStringLiteral("ALTER TABLE nick ADD COLUMN dati_aggiuntivi1 TEXT"));
        }
        try {
            addProjectIndexes(candidate);
        } catch (const DatabaseError&) {
            // The indexes only make lookups faster: a file that cannot take them (read only) still opens.
        }
        candidate.close();
        database.open(path);
    } catch (const DatabaseError& error) {
        return refusalMessage(ProjectFileKind::NotADatabase, path) + u'\n' + error.text();
    }
    return {};
}

} // namespace quendel
