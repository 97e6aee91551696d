#include "store/saves_elsewhere_watch.h"

#include "store/database_error.h"
#include "store/project_database.h"

namespace quendel {
namespace {

std::optional<qint64> savesCount(const ProjectDatabase& database) {
    if (!database.isOpen()) {
        return std::nullopt;
    }
    try {
        const QueryResult count = database.query(QStringLiteral("PRAGMA data_version"));
        if (count.isEmpty()) {
            return std::nullopt;
        }
        return count.first().integer(QStringLiteral("data_version"));
    } catch (const DatabaseError&) {
        // A file that cannot be read just now is looked at again at the next turn.
        return std::nullopt;
    }
}

} // namespace

SavesElsewhereWatch::SavesElsewhereWatch(ProjectDatabase& database, std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), database_(database) {
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &SavesElsewhereWatch::look);
    timer_.start();
}

void SavesElsewhereWatch::restart() {
    lastCount_ = savesCount(database_);
}

void SavesElsewhereWatch::look() {
    const std::optional<qint64> count = savesCount(database_);
    if (!count) {
        return;
    }
    // A change needs a previous reading: the first successful read only sets the baseline. A
    // failed read returns early and leaves the old baseline in place.
    const bool changed = lastCount_ && *lastCount_ != *count;
    lastCount_ = count;
    if (changed) {
        emit savedElsewhere();
    }
}

} // namespace quendel
