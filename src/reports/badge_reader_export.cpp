/*
 * Writes the badge-reader export of a project. The folder and file paths come from
 * badgeReaderExportPaths, and the folder is created when needed. The rows that LEGGI_TIPO_1A
 * reports are inserted into a fresh database inside one transaction. The result gets its file path
 * at once and its row count as rows go in. On any DatabaseError it keeps the error's text and the
 * error itself, with `done` left false.
 */
#include "reports/badge_reader_export.h"

#include "common/own_texts.h"
#include "reports/file_export.h"
#include "store/project_database.h"
#include "store/text_card_readers.h"

#include <QDir>

namespace quendel {

BadgeReaderExportPaths badgeReaderExportPaths(const QString& programFolder, const QString& NOME_PROGETTO) {
    // For program folder "/prog" and project "Casa" the folder is "/prog/ESP_Casa" and the file
    // "/prog/ESP_Casa/DATI_HARDWARE.db".
    const QString folder = QDir(programFolder).filePath(QStringLiteral("ESP_") + NOME_PROGETTO);
    return {folder, QDir(folder).filePath(QStringLiteral("DATI_HARDWARE.db"))};
}

BadgeReaderExportResult ESPORTA_LETTORE_1A(const ProjectDatabase& project, const QString& programFolder,
                                           const QString& NOME_PROGETTO) {
    const BadgeReaderExportPaths paths = badgeReaderExportPaths(programFolder, NOME_PROGETTO);
    BadgeReaderExportResult result;
    result.file = paths.file;
    try {
        // A folder that cannot be made is raised as a DatabaseError, so it ends in the same catch
        // as a failed write.
        if (!QDir().mkpath(paths.folder)) {
            throw DatabaseError(ownTextWithPath(OwnText::ExportFolderNotCreated, project.messageLanguage(), paths.folder));
        }
        FileExport file(paths.file, project.messageLanguage());
        ProjectDatabase& exported = file.database();
        exported.transaction([&] {
            exported.execute(QStringLiteral("CREATE TABLE dati_transponder (ID INTEGER PRIMARY KEY, A TEXT, B TEXT, "
                                            "C TEXT, D TEXT, E TEXT, F TEXT)"));
            // salva1A: one row per group, numbered from 1 in the order the groups come.
            LEGGI_TIPO_1A(project, [&](const QString& camera, const QString& nome, const QString& c1, const QString& c2,
                                       const QString& c3, const QString& c4) {
                // `++result.rows` both counts the rows and numbers them, so IDs run 1, 2, 3 in the
                // order the callback is called.
                exported.execute(QStringLiteral("INSERT INTO dati_transponder (ID, A, B, C, D, E, F) "
                                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                 {++result.rows, camera, nome, c1, c2, c3, c4});
            });
        });
        // Reached only when the transaction returned without throwing.
        file.replaceTarget();
    } catch (const DatabaseError& error) {
        // Rows counted before the failure are not reported.
        result.rows = 0;
        result.error = error.text();
        result.failure = error;
        return result;
    }
    result.done = true;
    return result;
}

} // namespace quendel
