#pragma once

#include "common/state/program_state.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/test_folder.h"

#include <QStringList>

namespace quendel::test {

// A project built from fixture scripts, open, with a fresh program state.
struct StoreProject {
    explicit StoreProject(const QStringList& fixtures) {
        const QString path = folder.filePath(QStringLiteral("Prova.MRB"));
        bool first = true;
        for (const QString& fixture : fixtures) {
            buildProjectFromFixture(path, fixture, first);
            first = false;
        }
        if (fixtures.isEmpty()) {
            buildProjectFromFixture(path, QStringLiteral("empty.sql"));
        }
        db.open(path);
    }

    // Every row of a query, its values joined by "|".
    QStringList rows(const QString& sql) const {
        QStringList lines;
        const QueryResult result = db.query(sql);
        for (qsizetype r = 0; r < result.count(); ++r) {
            QStringList values;
            for (const QString& column : columnsOf(sql)) {
                values.append(result.row(r).text(column));
            }
            lines.append(values.join(u'|'));
        }
        return lines;
    }

    TestFolder folder;
    ProjectDatabase db;
    ProgramState state;

private:
    // The column names of "SELECT a, b, c FROM ...".
    static QStringList columnsOf(const QString& sql) {
        const qsizetype from = sql.indexOf(QStringLiteral(" FROM "), 0, Qt::CaseInsensitive);
        QStringList columns = sql.mid(7, from - 7).split(u',');
        for (QString& column : columns) {
            column = column.trimmed().remove(u'"');
        }
        return columns;
    }
};

} // namespace quendel::test
