#pragma once

#include <QString>
#include <array>

namespace quendel {

// The monitor's history of event frames: the last twenty lines, newest first. Older lines fall out,
// so hours of traffic take no more room than twenty lines.
class LineMonitorHistory {
public:
    static constexpr int lineCount = 20;

    // Line i (0 = newest); "" where nothing was written yet.
    const QString& line(int i) const { return lines_[static_cast<std::size_t>(i)]; }

    // Pushes every line one place down, losing the oldest, and writes `line` first.
    void push(const QString& line) {
        for (std::size_t i = lines_.size() - 1; i > 0; --i) {
            lines_[i] = std::move(lines_[i - 1]);
        }
        lines_[0] = line;
    }

    void clear() { lines_.fill(QString()); }

private:
    std::array<QString, lineCount> lines_;
};

} // namespace quendel
