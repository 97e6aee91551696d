#pragma once

#include "store/project_soundness.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QThread;

namespace quendel {

class ProjectDatabase;

// Checks every row of the project file just opened against its indexes (IntegrityDepth::RowsAndIndexes)
// beside the opening: on a thread and a read-only connection of its own, so that the project opens and
// lists its modules without waiting for the check. A file that fails it stops taking changes at once
// (ProjectDatabase::stopWrites) and the program is told, to tell the person. Such a file is checked
// again whenever another copy of the program saves into it, since that copy may have repaired it.
class ProjectIntegrityCheck final : public QObject {
    Q_OBJECT

public:
    explicit ProjectIntegrityCheck(ProjectDatabase& database, QObject* parent = nullptr);
    // Waits for a check still running: its connection must close before the program ends.
    ~ProjectIntegrityCheck() override;
    ProjectIntegrityCheck(const ProjectIntegrityCheck&) = delete;
    ProjectIntegrityCheck& operator=(const ProjectIntegrityCheck&) = delete;

    // Starts the check of the file the database has open now, once the program is back in its event
    // loop. Only the answer of the last check started is acted on.
    void start();
    // True while a check runs.
    bool isRunning() const { return running_ > 0; }
    // Ends a check still running, and waits for its connection to close: the project's own connection
    // is about to close, and must be the last of this program on the file when it does, or it could
    // neither fold its log into the file nor take it for its own. The check's answer is dropped.
    void stop();
    // Another copy of the program saved into the open file (see SavesElsewhereWatch): a file found
    // damaged, or still being checked, is checked again as it is now, since that copy may have repaired it.
    void checkAgainAfterSaveElsewhere();

signals:
    // The file the database still has open at `path` failed the check; `findings` are SQLite's words.
    // Said after the database stopped writing into it.
    void damaged(const QString& path, const QStringList& findings);
    // The file the database still has open at `path`, found damaged before, passed the check again: it
    // was repaired elsewhere. Said after the database stopped keeping changes out of it for damage.
    void repairedElsewhere(const QString& path);
    // A check ended, whatever it found (also for a file no longer open).
    void finished();

private:
    void launch(quint64 check, const QString& path);
    void answer(quint64 check, const QString& path, const QStringList& findings);

    ProjectDatabase& database_;
    // Counts the checks started: only the answer of the last one is acted on.
    quint64 started_ = 0;
    int running_ = 0;
    // The way to stop the check running now.
    std::shared_ptr<IntegrityCheckStop> stop_;
};

} // namespace quendel
