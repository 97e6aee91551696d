#pragma once

#include <chrono>
#include <cstdint>

namespace busim {

// Microseconds since the simulator started, from the monotonic clock.
using Micros = std::int64_t;

class SimClock {
public:
    Micros now() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace busim
