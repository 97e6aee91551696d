#pragma once

#include <QString>

namespace quendel {

// The empty project template and its pristine copy, as they ship beside the program.
inline const QString templateFileName = QStringLiteral("DATIBASE.BAW");
inline const QString pristineTemplateFileName = QStringLiteral("domotica_base.MDB");

// Writes an empty project (tables `nick` and `associazioni`) to `path`, which must not exist yet.
// Throws DatabaseError.
void createEmptyProject(const QString& path);

// Adds the indexes of a project that the file lacks (an older project, or a new one): the lookups
// by module, by point name and by the names in the links. Indexes already there are left alone.
class ProjectDatabase;
void addProjectIndexes(ProjectDatabase& database);

// Runs an SQL script of statements that each end with ";" at the end of a line ("--" starts a
// comment line). Used for the schema and for sample projects.
void runSqlScript(ProjectDatabase& database, const QString& script);

} // namespace quendel
