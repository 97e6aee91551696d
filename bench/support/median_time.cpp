/*
 * Times each round's work alone, after its untimed preparation, and returns the middle of the
 * sorted times, so a few slow rounds do not move the result.
 */
#include "median_time.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace quendel {

double medianMs(int rounds, const std::function<void(int)>& work, const std::function<void(int)>& prepare) {
    std::vector<double> times;
    times.reserve(rounds);
    for (int r = 0; r < rounds; ++r) {
        if (prepare) {
            prepare(r);
        }
        QElapsedTimer timer;
        timer.start();
        work(r);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // An even count takes the upper middle: of four sorted times, index 2.
    return times[times.size() / 2];
}

} // namespace quendel
