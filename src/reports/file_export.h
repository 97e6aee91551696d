#pragma once

#include "store/project_database.h"

#include <QString>
#include <QTemporaryFile>

namespace quendel {

// An SQLite file written by an export: the rows go into a new file beside the target (hidden, named
// with a marker of the program's own, without a log beside it), in one transaction, and only a
// complete file replaces the target. Whatever fails, the previous export stays as it was and the new
// file is removed; the new files of an earlier export that was killed on the way are removed when the
// next one starts. No other file beside the target is ever touched: while a log or journal holding
// pages lies beside the target (left by another program), which SQLite would read together with the new
// file and so damage it, the export is refused and nothing is written.
// Failures throw DatabaseError.
class FileExport {
public:
    // Prepares the new file in the target's folder, which must exist; its failures are told in
    // `language`.
    FileExport(const QString& target, Language language);
    ~FileExport();
    FileExport(const FileExport&) = delete;
    FileExport& operator=(const FileExport&) = delete;

    // The new file, open; write to it inside ProjectDatabase::transaction.
    ProjectDatabase& database() { return database_; }

    // Closes the new file and puts it in the target's place.
    void replaceTarget();

private:
    // Throws when a log or journal holding pages lies beside the target.
    void refuseBesideForeignLog() const;
    // Removes the files that an export to the same target left behind when it was killed.
    void removeLeftovers() const;
    void removeNewFile();

    QString target_;
    Language language_;
    QTemporaryFile file_;
    ProjectDatabase database_;
};

} // namespace quendel
