#pragma once

#include <functional>

namespace quendel {

// Median of `rounds` runs of `work(round)`, in milliseconds; `prepare(round)`, when given, runs
// untimed before each.
double medianMs(int rounds, const std::function<void(int)>& work, const std::function<void(int)>& prepare = {});

} // namespace quendel
