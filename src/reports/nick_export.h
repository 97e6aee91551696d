#pragma once

#include "store/database_error.h"

#include <QString>

#include <optional>

#include <functional>

namespace quendel {

class ProjectDatabase;

// TABELLA_NICK_SQLITE: the SQLite copy of a project's module table, beside the project file: its
// full name without the last three characters, followed by "DB" ("casa.MRB" gives "casa.DB").
QString nickExportPath(const QString& PERCORSO_PROGETTO);

// The caption that shows the progress of the export: "50% Inserting line 10 of 20 in nick ".
QString nickExportCaption(qint64 row, qint64 count);

struct NickExportResult {
    bool done = false;
    // Why the export failed ("" when it was written), for a log; `failure` for the user.
    QString error;
    std::optional<DatabaseError> failure;
    // The rows written; a project without rows gives a file without a table.
    qint64 rows = 0;
};

// CONVERTI_NICK_SQLITE: writes table `nick` of the project to `target` with the same columns, in
// the same order (INTEGER for the whole-number columns, TEXT for the others) and every row in ID
// order, a missing value as the empty text. `rowWritten(row, count)` is told each row written and
// stops the export by returning false. The previous file at `target` is replaced only by a complete
// export; a failed or stopped export leaves it as it was.
NickExportResult CONVERTI_NICK_SQLITE(const ProjectDatabase& project, const QString& target,
                                      const std::function<bool(qint64, qint64)>& rowWritten = {});

} // namespace quendel
