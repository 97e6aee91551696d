#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

namespace quendel {

class ProjectDatabase;

// Says when changes were saved into the open project's file by anything other than this program's
// connection: another copy of the program that writes the project this one only views, most of all.
// SQLite counts such saves for each connection; the count is looked at every `interval`, and only
// reading it costs nothing.
class SavesElsewhereWatch final : public QObject {
    Q_OBJECT

public:
    explicit SavesElsewhereWatch(ProjectDatabase& database,
                                 std::chrono::milliseconds interval = std::chrono::milliseconds(1000),
                                 QObject* parent = nullptr);

    // The database has opened a file: its saves are counted from now.
    void restart();
    // Looks at the count now (the timer does it by itself).
    void look();

signals:
    void savedElsewhere();

private:
    ProjectDatabase& database_;
    QTimer timer_;
    std::optional<qint64> lastCount_;
};

} // namespace quendel
