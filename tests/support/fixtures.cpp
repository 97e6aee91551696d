/*
 * Reads SQL fixtures from the source tree named by QUENDEL_SOURCE_DIR, runs them into project
 * files, and digests the rows of a project so that tests can tell whether it changed.
 */
#include "support/fixtures.h"

#include "store/project_database.h"
#include "store/project_template.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace quendel::test {

QString fixtureText(const QString& name) {
    const QString root = qEnvironmentVariable("QUENDEL_SOURCE_DIR");
    QFile file(QDir(root).filePath(QStringLiteral("tests/fixtures/") + name));
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing fixture ends the whole test run rather than giving empty text.
        qFatal("fixture %s not found", qPrintable(name));
    }
    return QString::fromUtf8(file.readAll());
}

void buildProjectFromFixture(const QString& path, const QString& fixtureName, bool withSchema) {
    if (withSchema) {
        createEmptyProject(path);
    }
    ProjectDatabase database;
    database.open(path, true);
    runSqlScript(database, fixtureText(fixtureName));
}

QByteArray projectRowHash(const QString& path) {
    ProjectDatabase database;
    database.openReadOnly(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& table : {QStringLiteral("nick"), QStringLiteral("associazioni")}) {
        QStringList values;
        for (const ResultRow column : database.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table})) {
            values.append(QStringLiteral("quote(\"%1\")").arg(column.text(QStringLiteral("name"))));
        }
        // The table name goes in first, so the rows of one table cannot pass for rows of the
        // other; an empty or absent table adds only its name.
        hash.addData(table.toUtf8());
        if (values.isEmpty()) {
            continue; // a table that is not there
        }
        // Each row becomes one text of quoted values joined by char(31), in ID order: the row (1,
        // 'a') gives 1, the separator, then 'a'. quote keeps NULL apart from text, and a NULL
        // column does not empty the whole row.
        database.forEachRow(QStringLiteral("SELECT ") + values.join(QStringLiteral(" || char(31) || ")) +
                                QStringLiteral(" FROM ") + table + QStringLiteral(" ORDER BY ID"),
                            [&](const ProjectDatabase::TextRow& row) {
                                hash.addData(row.utf8(0));
                                hash.addData("\n");
                            });
    }
    return hash.result();
}

} // namespace quendel::test
