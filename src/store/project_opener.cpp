#include "store/project_opener.h"

#include "common/state/project_state.h"
#include "store/database_messages.h"
#include "store/project_database.h"
#include "store/project_file.h"
#include "store/project_file_hold.h"
#include "store/project_soundness.h"
#include "store/project_template.h"
#include "store/punto_modulo.h"
#include "store/record_associazione.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace quendel {
namespace {

const QString extraColumn = QStringLiteral("dati_aggiuntivi1");

QStringList columnNames(const QString& selectList) {
    QStringList names = selectList.split(u',');
    for (QString& name : names) {
        name = name.trimmed().remove(u'"');
    }
    return names;
}

// True when `table` exists and holds every column the program reads from it.
bool holdsColumns(const ProjectDatabase& database, const QString& table, const QStringList& needed) {
    const QueryResult present = database.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    QStringList names;
    for (const ResultRow row : present) {
        names.append(row.text(QStringLiteral("name")));
    }
    return std::all_of(needed.cbegin(), needed.cend(),
                       [&](const QString& column) { return names.contains(column, Qt::CaseInsensitive); });
}

// A project holds the two tables with their columns; an older one may lack only the extra column.
bool isProjectSchema(const ProjectDatabase& database) {
    QStringList pointColumns = columnNames(PuntoModulo::columnList());
    pointColumns.removeAll(extraColumn);
    return holdsColumns(database, QStringLiteral("nick"), pointColumns) &&
           holdsColumns(database, QStringLiteral("associazioni"), columnNames(RecordAssociazione::columnList()));
}

// The check reads every page of the file. With pages beside the file SQLite reads those the log holds
// from the log instead: should the log be another file's, its pages mixed with the file's own can make
// a whole whose pages are each sound but whose indexes miss rows of their tables, which only the full
// check, slower, finds. Without such pages, or with a log that another holder of this very file reads
// with it (another copy of the program, writing it or only viewing it), which is the file's own, the
// full check runs beside the opening instead, once the project is open (ProjectIntegrityCheck): a file
// whose indexes miss rows is then opened for viewing only, whichever journal its header names.
bool passesCheck(const ProjectDatabase& database, bool full) {
    return integrityFindings(database, full ? IntegrityDepth::RowsAndIndexes : IntegrityDepth::Pages).isEmpty();
}

// A project file as it stands on the disk: where, how long, when last written, and its header, which
// holds SQLite's change counter.
struct FileState {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QByteArray header;

    bool operator==(const FileState& other) const {
        return path == other.path && size == other.size && modified == other.modified && header == other.header;
    }
};

FileState fileState(const QString& path) {
    const QFileInfo info(path);
    return {info.absoluteFilePath(), info.size(), info.lastModified(), readFileStart(path, 100)};
}

// Longer than the coarsest step of a file system's modification times (two seconds).
constexpr qint64 settledMs = 3000;

// The quick check reads every page of the file. It is run again unless the file is, to the byte, the
// one that last passed it: same place, size, header and modification time, with no log beside it.
// A file whose last change came less than a file-time step before the check is never taken as
// checked, since a later change could leave the same modification time behind.
class CheckedFiles {
public:
    bool alreadyChecked(const FileState& state) const { return checked_.has_value() && *checked_ == state; }
    void passed(const FileState& state, const QDateTime& checkedAt) {
        if (state.modified.isValid() && state.modified.msecsTo(checkedAt) > settledMs) {
            checked_ = state;
        } else {
            checked_.reset();
        }
    }
    void forget() { checked_.reset(); }

private:
    std::optional<FileState> checked_;
};

CheckedFiles& checkedFiles() {
    static CheckedFiles files;
    return files;
}

// Why the file just opened on `candidate` is not a project this program can use; "" when it is.
// Reads the whole file unless it is, to the byte, the one that last passed the check (`before`), with
// no pages beside it (`pagesBeside`, as found before the open).
QString refusalAfterReading(const ProjectDatabase& candidate, const QString& path, const FileState& before,
                            bool pagesBeside, Language language) {
    if (pagesBeside || !checkedFiles().alreadyChecked(before)) {
        const QDateTime checkedAt = QDateTime::currentDateTime();
        if (!passesCheck(candidate, pagesBeside && !candidate.isHeldBesides())) {
            checkedFiles().forget();
            return refusalMessage(ProjectFileKind::Damaged, path, language);
        }
        checkedFiles().passed(before, checkedAt);
    }
    if (!isProjectSchema(candidate)) {
        return refusalMessage(ProjectFileKind::NotADatabase, path, language);
    }
    return {};
}

} // namespace

QString APRI_DATABASE_NICK(ProjectDatabase& database, const ProjectState& project, const QString& NOMEPROGETTO) {
    Q_UNUSED(NOMEPROGETTO)
    const QString& path = project.PERCORSO_PROGETTO;
    const Language language = database.messageLanguage();
    const ProjectFileKind kind = classifyProjectFile(path);
    if (kind != ProjectFileKind::Project) {
        return refusalMessage(kind, path, language);
    }

    ProjectDatabase candidate;
    try {
        const FileState before = fileState(path);
        const bool pagesBeside = pagesBesideFile(path);
        candidate.open(path);
        // From here on a refused file is left as it was found, a log beside it included: the candidate
        // is abandoned, never closed, so that nothing found beside the file is folded into it.
        const QString refusal = refusalAfterReading(candidate, path, before, pagesBeside, language);
        if (!refusal.isEmpty()) {
            candidate.abandon();
            return refusal;
        }
        if (!candidate.hasColumn(QStringLiteral("nick"), extraColumn)) {
            candidate.execute(QStringLiteral("ALTER TABLE nick ADD COLUMN dati_aggiuntivi1 TEXT"));
        }
        try {
            addProjectIndexes(candidate);
        } catch (const DatabaseError&) {
            // The indexes only make lookups faster: a file that cannot take them (read only) still opens.
        }
        // The checked connection becomes the project's; the previous project closes with `candidate`.
        database.swap(candidate);
    } catch (const DatabaseError& error) {
        candidate.abandon();
        // A file SQLite cannot read (a damaged one): the program's sentence, then why in the user's
        // language, SQLite's own words only as the technical detail.
        return readFailureMessage(refusalMessage(ProjectFileKind::NotADatabase, path, language), error, language);
    }
    return {};
}

} // namespace quendel
