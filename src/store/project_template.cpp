#include "store/project_template.h"

#include "store/project_database.h"

#include <QFile>
#include <QFileInfo>

namespace quendel {

void runSqlScript(ProjectDatabase& database, const QString& script) {
    database.transaction([&] {
        QString statement;
        for (const QString& line : script.split(u'\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(QStringLiteral("--"))) {
                continue;
            }
            statement += line + u'\n';
            if (trimmed.endsWith(u';')) {
                database.execute(statement);
                statement.clear();
            }
        }
        if (!statement.trimmed().isEmpty()) {
            database.execute(statement);
        }
    });
}

void createEmptyProject(const QString& path) {
    if (QFileInfo::exists(path)) {
        throw DatabaseError(QStringLiteral("Il file %1 esiste già.").arg(path));
    }
    QFile schema(QStringLiteral(":/store/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly)) {
        throw DatabaseError(QStringLiteral("Schema del progetto mancante."));
    }
    ProjectDatabase database;
    database.open(path, true);
    runSqlScript(database, QString::fromUtf8(schema.readAll()));
}

} // namespace quendel
