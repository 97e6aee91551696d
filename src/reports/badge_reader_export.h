#pragma once

#include "store/database_error.h"

#include <QString>

#include <optional>

namespace quendel {

class ProjectDatabase;

// Where the badge-reader export of a project goes: the folder "ESP_" + project name in the program
// folder, and in it the file "DATI_HARDWARE.db".
struct BadgeReaderExportPaths {
    QString folder;
    QString file;
};
BadgeReaderExportPaths badgeReaderExportPaths(const QString& programFolder, const QString& NOME_PROGETTO);

struct BadgeReaderExportResult {
    bool done = false;
    // Why the export failed ("" when it was written), for a log; `failure` for the user.
    QString error;
    std::optional<DatabaseError> failure;
    // The file written.
    QString file;
    qint64 rows = 0;
};

// ESPORTA_LETTORE_1A: writes table `dati_transponder` (ID, then A room, B name of the group's first
// reader, C to F the codes of up to four readers of that room, "" for missing ones) with one row per
// group of the project's badge readers, IDs from 1. The file is made new at each export and replaces
// the previous one only when complete; other files in the export folder are left alone.
BadgeReaderExportResult ESPORTA_LETTORE_1A(const ProjectDatabase& project, const QString& programFolder,
                                           const QString& NOME_PROGETTO);

} // namespace quendel
