/*
 * Reads the command line into a quick flag and a list of the remaining arguments, and uses that
 * flag to cut down rounds and sizes. requireDone turns a refused step into a BenchFailure.
 * runBenchmark catches that or any other exception and turns it into exit code 1, with a message
 * on the error output.
 */
#include "bench_run.h"

#include "store/database_error.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace quendel {

BenchRun::BenchRun(const QStringList& arguments) {
    // Index 0 is the program's name. Every other argument except --quick is kept, in order.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"--quick") {
            quick_ = true;
        } else {
            arguments_.append(arguments.at(i));
        }
    }
}

int BenchRun::rounds(int full) const {
    // For example, with full 9 a quick run gets 3; with full 2 it stays 2.
    return quick_ ? std::min(full, quickRounds) : full;
}

QList<int> BenchRun::sizes(std::initializer_list<int> full) const {
    QList<int> chosen(full);
    // A quick run keeps only the first listed size: {1, 2, 4} becomes {1}.
    if (quick_ && chosen.size() > 1) {
        chosen.resize(1);
    }
    return chosen;
}

QList<int> BenchRun::sizes(std::initializer_list<int> full, int quick) const {
    return quick_ ? QList<int>{quick} : QList<int>(full);
}

void requireDone(bool done, const QString& what) {
    if (!done) {
        throw BenchFailure(what);
    }
}

int runBenchmark(const std::function<void()>& body) {
    try {
        body();
        return 0;
    } catch (const BenchFailure& failure) {
        std::fprintf(stderr, "benchmark failed: %s\n", failure.what());
    } catch (const DatabaseError& error) {
        std::fprintf(stderr, "benchmark failed on a project error: %s\n", qPrintable(error.text()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark failed on an error: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "benchmark failed on an unknown error\n");
    }
    return 1;
}

} // namespace quendel
