#pragma once

#include "paced_output.h"
#include "sim_clock.h"

#include <string>
#include <utility>
#include <vector>

namespace busim {

// Traffic of the bus line that the interface passes on to the PC as it happens, played from a
// script: one item a line, its time in milliseconds from the start of the traffic, a kind and its
// fields. Empty lines and lines beginning with "#" are skipped.
//
//     0     event 0A12 03 FB                a module's event: address, input code, value
//     120   link 0A12054000...              a link record passing on the line (its 35 characters)
//     240   status 0A12 00FF102030405060    a module's status report
//     300   badsum event 0A12 03 FB         any frame kind after "badsum" goes out with a wrong checksum
//     360   noise ab(]\xFE                  bytes as written; \xHH is any byte, \\ a backslash
class LineTraffic {
public:
    // Reads a script. Returns an error text naming the line, or "" when it was taken.
    std::string load(const std::string& path);
    // Takes one item written as a script line.
    std::string add(const std::string& line);

    // Schedules every item on the output, counting times from `start`. Returns when the traffic
    // ends: the time of its last item.
    Micros play(Micros start, PacedOutput& output) const;

    bool isEmpty() const { return items_.empty(); }
    const std::vector<std::pair<Micros, std::string>>& items() const { return items_; }

private:
    // Each item's time from the start, and its bytes.
    std::vector<std::pair<Micros, std::string>> items_;
};

} // namespace busim
