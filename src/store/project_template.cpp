#include "store/project_template.h"

#include "common/own_texts.h"
#include "common/program_folder.h"
#include "store/project_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace quendel {
namespace {

struct ProjectIndex {
    const char* name;
    const char* columns;
};

// Names and codes compare without regard to case: each index takes its column's collation.
constexpr ProjectIndex projectIndexes[] = {
    // A module's rows, and the project window's lists: modules by their row with campo "1", points by
    // kind and name.
    {"nick_by_codice", "nick (codice, campo)"},
    {"nick_by_number", "nick (nick_numerico)"},
    {"nick_by_campo", "nick (campo, codice)"},
    {"nick_by_kind_and_name", "nick (tipologia, nick, codice, numero_filo, riserva)"},
    // The link editor's lists: the points of one kind by name and, under one name, by row, read in
    // that order without sorting them (the index above puts the module before the row).
    {"nick_by_kind_name_and_row", "nick (tipologia, nick)"},
    // The duplicate-name check of every name a module editor saves.
    {"nick_by_name", "nick (nick)"},
    // The links of a module, and whether a point's name is used by a link.
    {"associazioni_by_receiver", "associazioni (identificativoRX)"},
    {"associazioni_by_transmitter", "associazioni (identificativoTX)"},
    {"associazioni_by_receiver_name", "associazioni (nick_ricevente)"},
    {"associazioni_by_transmitter_name", "associazioni (nick_trasmittente)"},
};

} // namespace

QStringList projectTemplatePaths(const ProgramFolder& folder) {
    return {folder.filePath(templateFileName), folder.filePath(pristineTemplateFileName)};
}

bool isProjectTemplate(const ProgramFolder& folder, const QString& path) {
    // Links and "..", or a missing file: the canonical path where there is one, the cleaned one else.
    const auto identity = [](const QString& file) {
        const QFileInfo info(file);
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    const QString chosen = identity(path);
    const QStringList templates = projectTemplatePaths(folder);
    return std::any_of(templates.cbegin(), templates.cend(),
                       [&](const QString& templatePath) { return identity(templatePath) == chosen; });
}

QString templateRefusalMessage(const QString& path, Language language) {
    return ownTextWithPath(OwnText::TemplateNotAProject, language, path);
}

void addProjectIndexes(ProjectDatabase& database) {
    QStringList present;
    for (const ResultRow row : database.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"))) {
        present.append(row.text(QStringLiteral("name")));
    }
    QStringList missing;
    for (const ProjectIndex& index : projectIndexes) {
        if (!present.contains(QLatin1String(index.name), Qt::CaseInsensitive)) {
            missing.append(QStringLiteral("CREATE INDEX %1 ON %2").arg(QLatin1String(index.name), QLatin1String(index.columns)));
        }
    }
    if (missing.isEmpty()) {
        return;
    }
    database.transaction([&] {
        for (const QString& statement : missing) {
            database.execute(statement);
        }
    });
}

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
    addProjectIndexes(database);
}

} // namespace quendel
