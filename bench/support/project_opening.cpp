/*
 * Opens a project and lists its modules through the program's own store code, in Italian, and
 * turns a refusal or a different module count into a BenchFailure; setSavedAt sets a file's
 * modification time.
 */
#include "project_opening.h"

#include "bench_run.h"

#include "store/module_lookups.h"
#include "store/project_database.h"
#include "store/project_opener.h"

#include <QFile>

namespace quendel {

// texts_ takes state_.interface, which is built first because state_ is declared before texts_ in
// the class.
ProjectOpening::ProjectOpening(const QString& path, int modules) : texts_(state_.interface), modules_(modules) {
    state_.project.PERCORSO_PROGETTO = path;
    state_.interface.INDICE_TESTI = QStringLiteral("1");
    texts_.setLanguage(Language::Italian);
}

void ProjectOpening::open(ProjectDatabase& database) {
    // An empty result means the project opened; otherwise it holds the reason, which goes into the
    // failure.
    const QString refused = APRI_DATABASE_NICK(database, state_.project);
    requireDone(refused.isEmpty(), QStringLiteral("the project did not open: ") + refused);
}

void ProjectOpening::list(ProjectDatabase& database) {
    ModuleLookups(database, state_).ELENCO_MODULI(texts_);
    requireDone(state_.modules.NUMERO_MODULI == modules_,
                QStringLiteral("%1 modules listed of %2").arg(state_.modules.NUMERO_MODULI).arg(modules_));
}

void setSavedAt(const QString& path, const QDateTime& when) {
    QFile file(path);
    // The modification time is set through an open file, so the file is opened read-write first;
    // either step failing stops the benchmark.
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(when, QFileDevice::FileModificationTime)) {
        throw BenchFailure(QStringLiteral("cannot set the time of ") + path);
    }
}

} // namespace quendel
