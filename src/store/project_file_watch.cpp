/*
 * Watches the open project file for loss of its place on disk, and words the message that reports
 * it. The file and its folder are watched for events, and a two-second timer looks again
 * regardless; each event or tick asks the database where its file now is. The first answer other
 * than in place emits fileLost once. The database's connection observer reruns follow on every
 * change of connection, so the watch always follows the current file.
 */
#include "store/project_file_watch.h"

#include "common/own_texts.h"

#include <QDir>
#include <QFileInfo>

namespace quendel {

ProjectFileWatch::ProjectFileWatch(ProjectDatabase& database, QObject* parent)
    : QObject(parent), database_(database) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ProjectFileWatch::check);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ProjectFileWatch::check);
    look_.setInterval(std::chrono::seconds(2));
    connect(&look_, &QTimer::timeout, this, &ProjectFileWatch::check);
    // The lambda captures this, so the destructor clears the observer before the watch is gone.
    database_.setConnectionObserver([this] { follow(); });
    follow();
}

ProjectFileWatch::~ProjectFileWatch() {
    database_.setConnectionObserver({});
}

void ProjectFileWatch::follow() {
    // The previous file's paths are dropped first, so that their events no longer reach check.
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty()) {
        watcher_.removePaths(watched);
    }
    // Cleared so that a newly followed file can be reported lost in its turn.
    lost_ = false;
    if (!database_.isOpen()) {
        look_.stop();
        return;
    }
    // The events of the file itself tell a rename, a move or a deletion; those of its folder tell a
    // file put in its place and a move of the folder.
    const QFileInfo file(database_.path());
    watcher_.addPaths({file.absoluteFilePath(), file.absolutePath()});
    look_.start();
    emit opened();
}

void ProjectFileWatch::check() {
    if (lost_ || !database_.isOpen() ||
        database_.whereabouts().fate == ProjectFileWhereabouts::Fate::InPlace) {
        return;
    }
    // Set before the signal: later events and ticks stay silent until follow runs again.
    lost_ = true;
    emit fileLost();
}

namespace {

QString overwrittenLogText(const LogSetAside& log, Language language) {
    switch (log.fate) {
    case LogSetAside::Fate::SetAside:
        return ownTextWithPath(OwnText::OverwrittenLogSetAside, language, log.path);
    case LogSetAside::Fate::InUse:
        return ownText(OwnText::OverwrittenLogInUse, language);
    case LogSetAside::Fate::NothingHeld:
        // Breaks to the return below, which also serves any value outside the listed fates.
        break;
    }
    return ownText(OwnText::OverwrittenLogNothingHeld, language);
}

} // namespace

QString lostProjectFileMessage(const ProjectFileWhereabouts& where, const QString& path, Language language) {
    QString what;
    switch (where.fate) {
    case ProjectFileWhereabouts::Fate::Moved:
        what = ownText(OwnText::ProjectFileMoved, language)
                   .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(where.path));
        break;
    case ProjectFileWhereabouts::Fate::NameUnknown:
        what = ownTextWithPath(OwnText::ProjectFileNameUnknown, language, path);
        break;
    case ProjectFileWhereabouts::Fate::Replaced:
        what = ownTextWithPath(OwnText::ProjectFileReplaced, language, path);
        break;
    case ProjectFileWhereabouts::Fate::Overwritten:
        what = ownTextWithPath(OwnText::ProjectFileOverwritten, language, path) + u' ' + overwrittenLogText(where.log, language);
        break;
    case ProjectFileWhereabouts::Fate::Deleted:
    // InPlace shares the deleted text, so that every fate yields some message.
    case ProjectFileWhereabouts::Fate::InPlace:
        what = ownTextWithPath(OwnText::ProjectFileDeleted, language, path);
        break;
    }
    return what + u'\n' + ownText(OwnText::ProjectWindowsClosed, language);
}

} // namespace quendel
