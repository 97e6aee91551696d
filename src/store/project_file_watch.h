#pragma once

#include "common/language.h"
#include "store/project_database.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace quendel {

// Watches the file of the project open on a database, and the folder it is in, for as long as it is
// open, and says at once when the file's path no longer leads to it: renamed or moved, deleted, or
// replaced by another file; or when it still does, but another program wrote into the file in place
// (copied another file over it, or cut it short), which the next save would mix with the project. Another program may then take the project's log, still found by the old
// name, for the log of a new file put under that name, so the project must close before that can
// happen; the check before each save alone would see it only at the next save. A file whose folder
// is moved by way of a folder further up sends no event: a look every few seconds finds it too.
class ProjectFileWatch final : public QObject {
    Q_OBJECT

public:
    explicit ProjectFileWatch(ProjectDatabase& database, QObject* parent = nullptr);
    ~ProjectFileWatch() override;
    ProjectFileWatch(const ProjectFileWatch&) = delete;
    ProjectFileWatch& operator=(const ProjectFileWatch&) = delete;

signals:
    // The database has opened a file, or taken another's connection: the file it has open now is
    // watched from here on.
    void opened();
    // The open project's path no longer leads to its file (see ProjectDatabase::whereabouts); said
    // once for each opened file.
    void fileLost();

private:
    // Watches the file the database has open now, or nothing.
    void follow();
    void check();

    ProjectDatabase& database_;
    QFileSystemWatcher watcher_;
    QTimer look_;
    bool lost_ = false;
};

// What the user is told once the project open at `path` was closed because its file was renamed,
// lost its name, deleted, replaced or overwritten (`where`, as ProjectDatabase::closeLost() gives it):
// what happened, where the project is now or what became of the changes held in its log, and that the
// edits of its windows not yet saved could not be saved.
QString lostProjectFileMessage(const ProjectFileWhereabouts& where, const QString& path, Language language);

} // namespace quendel
