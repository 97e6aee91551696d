#include "store/project_soundness.h"

#include "store/project_database.h"
#include "store/reading_beside.h"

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
    QString why;
    const SqliteConnection db = openReadingBeside(path, why);
    if (!db) {
        return {why};
    }
    sqlite3* opened = db.get();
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
        return {sqliteError(opened)};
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
        return {sqliteError(opened)};
    }
    return findingsOf(answer);
}

} // namespace quendel
