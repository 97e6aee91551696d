#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace quendel {

// How a benchmark runs. In full, the default, it measures every project size with all its rounds:
// the figures to hold against the goals. With `--quick` on its command line it runs once through at
// its smallest size with a few rounds, only to show that it still runs to the end; ctest runs every
// benchmark so.
class BenchRun {
public:
    static constexpr int quickRounds = 3;

    // Reads the options of the command line (the program's name first).
    explicit BenchRun(const QStringList& arguments);

    bool quick() const { return quick_; }
    // `full` rounds in full, at most quickRounds in a quick run.
    int rounds(int full) const;
    // Every size in full; only the first, the smallest, in a quick run.
    QList<int> sizes(std::initializer_list<int> full) const;
    // Every size in full; only `quick` in a quick run: for a benchmark whose smallest size is too
    // small to meet what its goal is about.
    QList<int> sizes(std::initializer_list<int> full, int quick) const;
    // `full` in full, `quick` in a quick run: for a benchmark of one size that has a smaller one for
    // its quick run.
    int size(int full, int quick) const { return quick_ ? quick : full; }
    // The arguments other than the options, the program's name left out.
    const QStringList& arguments() const { return arguments_; }

private:
    bool quick_ = false;
    QStringList arguments_;
};

// The work a benchmark measures was refused or failed: its figures would mean nothing.
class BenchFailure : public std::runtime_error {
public:
    explicit BenchFailure(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Throws BenchFailure saying `what` unless `done`.
void requireDone(bool done, const QString& what);

// Runs the body of a benchmark's main and returns the exit code: 0 once it ran to the end, 1 when
// anything stopped it (a BenchFailure, the program's own error, any exception), which is printed on
// the error output. The stack unwinds first, so that the benchmark's temporary folders go.
int runBenchmark(const std::function<void()>& body);

} // namespace quendel
