#include "store/project_integrity_check.h"

#include "store/project_database.h"
#include "store/project_soundness.h"

#include <QThread>
#include <QTimer>

namespace quendel {

ProjectIntegrityCheck::ProjectIntegrityCheck(ProjectDatabase& database, QObject* parent)
    : QObject(parent), database_(database) {
    database_.setClosingObserver([this] { stop(); });
}

ProjectIntegrityCheck::~ProjectIntegrityCheck() {
    database_.setClosingObserver({});
    stop();
}

void ProjectIntegrityCheck::stop() {
    // The answer of a check stopped, or not yet begun, is not acted on.
    ++started_;
    if (stop_) {
        stop_->stop();
    }
    for (QThread* thread : findChildren<QThread*>(Qt::FindDirectChildrenOnly)) {
        thread->wait();
    }
}

void ProjectIntegrityCheck::start() {
    if (!database_.isOpen()) {
        return;
    }
    const quint64 check = ++started_;
    const QString path = database_.path();
    // The opening goes on with the first reading of the project (its module list): the check begins
    // once the program is back in its event loop, so that the two do not share the processor and the
    // disk while the person waits for the list.
    ++running_;
    QTimer::singleShot(0, this, [this, check, path] { launch(check, path); });
}

void ProjectIntegrityCheck::checkAgainAfterSaveElsewhere() {
    // A check still running may have read the file before the save: its answer is dropped for the new one.
    if (database_.writesStopped() || isRunning()) {
        start();
    }
}

void ProjectIntegrityCheck::launch(quint64 check, const QString& path) {
    if (check != started_ || !database_.isOpen() || database_.path() != path) {
        --running_;
        emit finished();
        return;
    }
    auto findings = std::make_shared<QStringList>();
    stop_ = std::make_shared<IntegrityCheckStop>();
    QThread* thread = QThread::create([path, findings, stop = stop_] {
        *findings = integrityFindingsOfFile(path, IntegrityDepth::RowsAndIndexes, stop.get());
    });
    // The thread object lives here: its end is handled in this thread, once the work is done.
    thread->setParent(this);
    connect(thread, &QThread::finished, this, [this, thread, check, path, findings] {
        thread->deleteLater();
        --running_;
        answer(check, path, *findings);
        emit finished();
    });
    thread->start(QThread::LowPriority);
}

void ProjectIntegrityCheck::answer(quint64 check, const QString& path, const QStringList& findings) {
    if (check != started_ || !database_.isOpen() || database_.path() != path) {
        return;
    }
    if (findings.isEmpty()) {
        if (database_.writesStopped()) {
            database_.resumeWrites();
            emit repairedElsewhere(path);
        }
        return;
    }
    // A file changed by another program while it was checked is no longer the project's: the program
    // leaves it as it leaves a file lost, rather than call it damaged.
    if (database_.whereabouts().fate != ProjectFileWhereabouts::Fate::InPlace) {
        return;
    }
    database_.stopWrites();
    emit damaged(path, findings);
}

} // namespace quendel
