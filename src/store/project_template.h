#pragma once

#include "common/language.h"

#include <QString>
#include <QStringList>

namespace quendel {

// The empty project template and its pristine copy, as they ship beside the program.
inline const QString templateFileName = QStringLiteral("DATIBASE.BAW");
inline const QString pristineTemplateFileName = QStringLiteral("domotica_base.MDB");

class ProgramFolder;

// The program's templates in `folder`, both of them, whether they exist or not.
QStringList projectTemplatePaths(const ProgramFolder& folder);

// Whether `path` names one of the program's templates in `folder`: the same file, however the path
// reaches it. A template is never opened as a project, since every new project begins as its copy.
bool isProjectTemplate(const ProgramFolder& folder, const QString& path);

// Why a template is not opened as a project.
QString templateRefusalMessage(const QString& path, Language language);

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
