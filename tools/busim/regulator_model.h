#pragma once

#include "sim_clock.h"
#include "wire_protocol.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace busim {

// Constant-light regulators behind the interface. Each one drives its lamps with a command value
// (0 to 255) and reads the light with its sensor: reading = ambient + command × gain / 100. A new
// set point (register 13) makes it move the command value toward the one that brings the reading
// to the set point, one step every stepTime, within its minimum and 255; it reports every step on
// its own as an event frame "(" CK "8" ADDR "09" command "]". A status poll ("B") is answered with a
// status report "(" CK "C" ADDR and eight fields: reading, command, set point, minimum, four "00".
class RegulatorModel {
public:
    static constexpr Micros stepTime = 250'000;
    static constexpr int largestStep = 40;

    struct Regulator {
        int minimum = 0;
        int ambient = 20;
        int gainPercent = 80;
        int setPoint = 0;
        bool tuning = false;
        // The command value from each time on, in time order; the first entry is 0 at time 0.
        std::vector<std::pair<Micros, int>> command{{0, 0}};

        int commandAt(Micros at) const;
        int readingAt(Micros at) const;
    };

    // "ADDR" or "ADDR:MIN" (address in hexadecimal, minimum in decimal). Returns an error text or "".
    std::string add(const std::string& description);
    bool has(const std::string& address) const { return regulators_.count(address) > 0; }
    const std::map<std::string, Regulator>& regulators() const { return regulators_; }

    // A frame addressed to a regulator, received at `now`: returns what it sends and when.
    std::vector<std::pair<Micros, std::string>> received(const ReceivedFrame& frame, Micros now);

private:
    std::vector<std::pair<Micros, std::string>> newSetPoint(const std::string& address, Regulator& regulator,
                                                             int setPoint, Micros now);

    std::map<std::string, Regulator> regulators_;
};

} // namespace busim
