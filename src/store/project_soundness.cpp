#include "store/project_soundness.h"

#include "store/project_database.h"

#include <sqlite3.h>

#include <memory>

namespace quendel {
namespace {

// More findings than these say nothing more to the person, and would make the check longer.
constexpr int mostFindings = 20;

QString pragmaName(IntegrityDepth depth) {
    return depth == IntegrityDepth::Pages ? QStringLiteral("quick_check") : QStringLiteral("integrity_check");
}

QString checkStatement(IntegrityDepth depth) {
    return QStringLiteral("PRAGMA %1(%2)").arg(pragmaName(depth)).arg(mostFindings);
}

// SQLite answers a single "ok" for a sound file, and otherwise one line for each fault it found.
QStringList findingsOf(const QStringList& answer) {
    if (answer.size() == 1 && answer.first() == u"ok") {
        return {};
    }
    return answer.isEmpty() ? QStringList{QStringLiteral("no answer from the check")} : answer;
}

// The files SQLite would remove through a connection that only reads: none. A connection that first
// reads a file another program has cut to nothing takes the log beside it for a stale one and removes
// it, and with it the saved changes the project's own connection still holds there.
int removeNothing(sqlite3_vfs*, const char*, int) {
    return SQLITE_OK;
}

// The platform's file access, but for removing files: for the connections that only check a file.
const char* checkingVfsName() {
    static sqlite3_vfs checking = [] {
        sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
        vfs.zName = "quendel-checking";
        vfs.xDelete = removeNothing;
        return vfs;
    }();
    static const int registered = sqlite3_vfs_register(&checking, 0);
    return registered == SQLITE_OK ? checking.zName : nullptr;
}

QString lastError(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

} // namespace

QStringList integrityFindings(const ProjectDatabase& database, IntegrityDepth depth) {
    QStringList answer;
    database.forEachRow(checkStatement(depth), [&](const ProjectDatabase::TextRow& row) {
        answer.append(QString::fromUtf8(row.utf8(0)));
    });
    return findingsOf(answer);
}

void IntegrityCheckStop::stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    if (connection_ != nullptr) {
        sqlite3_interrupt(connection_);
    }
}

bool IntegrityCheckStop::isStopped() const {
    const std::lock_guard lock(mutex_);
    return stopped_;
}

bool IntegrityCheckStop::attach(sqlite3* connection) {
    const std::lock_guard lock(mutex_);
    connection_ = connection;
    return !stopped_;
}

void IntegrityCheckStop::detach() {
    const std::lock_guard lock(mutex_);
    connection_ = nullptr;
}

QStringList integrityFindingsOfFile(const QString& path, IntegrityDepth depth, IntegrityCheckStop* stop) {
    sqlite3* opened = nullptr;
    // SQLite lets several connections of one process share a file safely: a descriptor of the file is
    // only closed once no connection of the process holds a lock on it.
    const int openCode =
        sqlite3_open_v2(path.toUtf8().constData(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        checkingVfsName());
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(opened, sqlite3_close_v2);
    if (openCode != SQLITE_OK) {
        return {lastError(opened)};
    }
    // Let go before the connection closes, so that a stop never reaches a closed connection.
    const auto detach = [stop](void*) {
        if (stop != nullptr) {
            stop->detach();
        }
    };
    const std::unique_ptr<void, decltype(detach)> detached(opened, detach);
    if (stop != nullptr && !stop->attach(opened)) {
        return {};
    }
    // A copy of the program saving meanwhile holds the file for a moment: the check waits for it.
    sqlite3_busy_timeout(opened, 5000);
    sqlite3_stmt* prepared = nullptr;
    const QByteArray statement = checkStatement(depth).toUtf8();
    if (sqlite3_prepare_v2(opened, statement.constData(), -1, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return {lastError(opened)};
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
    QStringList answer;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW) {
        answer.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0))));
    }
    if (stop != nullptr && stop->isStopped()) {
        return {};
    }
    if (step != SQLITE_DONE) {
        return {lastError(opened)};
    }
    return findingsOf(answer);
}

} // namespace quendel
