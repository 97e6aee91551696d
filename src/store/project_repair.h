#pragma once

#include "common/language.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace quendel {

class ProjectDatabase;

// The name under which a damaged project file at `path` is kept as it was before its repair: beside
// it, in the same folder, named for the file, what it is (in `language`) and the moment (`when`), with
// the extension of a project so that it can be opened in turn; never the name of a file that exists.
QString keptCopyPath(const QString& path, const QDateTime& when, Language language);

// The outcome of repairIndexes().
struct IndexRepair {
    enum class Outcome {
        // The copy is kept, the indexes rebuilt, and the file passes the full check: changes are
        // written into it again.
        Repaired,
        // The copy is kept, but the rebuild failed or the file still fails the check: it stays read only.
        NotRepaired,
        // No copy could be made: nothing was rebuilt, the file stays as it was, read only.
        CopyNotKept,
    };
    Outcome outcome = Outcome::CopyNotKept;
    // Why it failed, in SQLite's or the system's words; the findings of the check after a rebuild
    // that did not help.
    QString why;
};

// Repairs the project open on `database`, whose writes were stopped for damage (mayResumeWrites()):
// first the saved changes of its log are folded into the file and the file is copied byte for byte as
// `copyPath`, a file that must not exist; only once the copy is whole on the disk does SQLite rebuild
// every index of the file from the rows of its tables (REINDEX), in one transaction, and the file is
// checked again in full.
IndexRepair repairIndexes(ProjectDatabase& database, const QString& copyPath);

} // namespace quendel
