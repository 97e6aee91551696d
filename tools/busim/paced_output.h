#pragma once

#include "byte_log.h"
#include "sim_clock.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace busim {

// What the interface sends to the PC, paced as the serial line carries it: each chunk waits for its
// time, then its bytes leave one by one, never closer than one character time at 19200 baud
// (10 bits a character).
class PacedOutput {
public:
    static constexpr Micros characterTime = 1'000'000 * 10 / 19200;

    void schedule(Micros at, const std::string& bytes);

    // Writes to `fd` the bytes whose time has come. Returns when the next byte is due, or nullopt
    // when nothing waits.
    std::optional<Micros> pump(Micros now, int fd, ByteLog& log);

private:
    std::multimap<Micros, std::string> scheduled_;
    std::deque<unsigned char> line_;
    Micros nextByteAt_ = 0;
};

} // namespace busim
