/*
 * Copies the project's nick table into a new SQLite file through FileExport. The column names and
 * types are read from the table's schema, and a CREATE TABLE and one INSERT are built from the
 * quoted names. The rows are then streamed in ID order inside one transaction, and the target is
 * replaced only after that transaction returns. Any DatabaseError, including the one raised when
 * the progress callback returns false, becomes a result with zero rows and the error's text.
 */
#include "reports/nick_export.h"

#include "common/own_texts.h"
#include "common/text_number.h"
#include "reports/file_export.h"
#include "store/project_database.h"

namespace quendel {
namespace {

struct Column {
    QString name;
    bool integer = false;
};

// Doubles every double quote and wraps the name in quotes, so a"b becomes "a""b" and any column
// name is a valid identifier.
QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QList<Column> nickColumns(const ProjectDatabase& project) {
    QList<Column> columns;
    for (const ResultRow row : project.query(QStringLiteral("SELECT name, type FROM pragma_table_info('nick') ORDER BY cid"))) {
        columns.append({row.text(QStringLiteral("name")),
                        row.text(QStringLiteral("type")).contains(QStringLiteral("INT"), Qt::CaseInsensitive)});
    }
    if (columns.isEmpty()) {
        throw DatabaseError(ownText(OwnText::ProjectWithoutModuleTable, project.messageLanguage()));
    }
    return columns;
}

} // namespace

QString nickExportPath(const QString& PERCORSO_PROGETTO) {
    // Removes at most three trailing characters; a path shorter than that leaves just "DB".
    return PERCORSO_PROGETTO.chopped(qMin<qsizetype>(3, PERCORSO_PROGETTO.size())) + QStringLiteral("DB");
}

QString nickExportCaption(qint64 row, qint64 count) {
    // The zero guard avoids dividing by zero; row 10 of 20 gives 50.
    const qint64 percent = count > 0 ? roundHalfEven(100.0 * double(row) / double(count)) : 0;
    return QStringLiteral("%1% Inserting line %2 of %3 in nick ").arg(percent).arg(row).arg(count);
}

NickExportResult CONVERTI_NICK_SQLITE(const ProjectDatabase& project, const QString& target,
                                      const std::function<bool(qint64, qint64)>& rowWritten) {
    NickExportResult result;
    try {
        const QList<Column> columns = nickColumns(project);
        // Counted first so the callback can be told the total, and so an empty table skips the
        // CREATE TABLE.
        const qint64 count =
            project.query(QStringLiteral("SELECT count(*) AS n FROM nick")).first().integer(QStringLiteral("n"));

        QStringList definitions;
        QStringList names;
        for (const Column& column : columns) {
            definitions.append(quoted(column.name) + (column.integer ? QStringLiteral(" INTEGER") : QStringLiteral(" TEXT")));
            names.append(quoted(column.name));
        }
        // One placeholder per column: three columns give VALUES (?,?,?).
        const QString insert = QStringLiteral("INSERT INTO nick (") + names.join(u',') + QStringLiteral(") VALUES (") +
                               QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';

        // Made only after the schema is read, so a project without the table throws before any new
        // file exists.
        FileExport file(target, project.messageLanguage());
        ProjectDatabase& exported = file.database();
        // A throw inside leaves this call before replaceTarget, so the previous target is kept.
        exported.transaction([&] {
            // A project without rows gives a file without a table.
            if (count == 0) {
                return;
            }
            exported.execute(QStringLiteral("CREATE TABLE nick (") + definitions.join(u',') + u')');
            ProjectDatabase::Statement insertRow(exported, insert);
            // Reused for every row; each slot is overwritten before each insert.
            QVariantList values(columns.size());
            project.forEachRow(QStringLiteral("SELECT ") + names.join(u',') + QStringLiteral(" FROM nick ORDER BY ID"),
                               [&](const ProjectDatabase::TextRow& row) {
                                   for (int c = 0; c < values.size(); ++c) {
                                       // Every value is bound as text, also in INTEGER columns,
                                       // where SQLite's column affinity stores numeric text as an
                                       // integer.
                                       values[c] = QString::fromUtf8(row.utf8(c));
                                   }
                                   insertRow.execute(values);
                                   ++result.rows;
                                   // The count is raised before the call, so the callback sees 1
                                   // for the first row.
                                   if (rowWritten && !rowWritten(result.rows, count)) {
                                       throw DatabaseError(ownText(OwnText::ExportInterrupted, project.messageLanguage()));
                                   }
                               });
        });
        file.replaceTarget();
    } catch (const DatabaseError& error) {
        // A partial count would be misleading when nothing was kept.
        result.rows = 0;
        result.error = error.text();
        result.failure = error;
        return result;
    }
    // Reached only after replaceTarget returned without throwing.
    result.done = true;
    return result;
}

} // namespace quendel
