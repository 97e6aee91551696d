#pragma once

#include "wire_protocol.h"

#include <functional>
#include <string>

namespace busim {

// Splits the bytes the PC writes into what the interface acts on: the port probe
// ("ATE0" CR "0123" "ATE1" CR) and frames between "(" or "[" and "]". The "00" before a frame and the
// NUL and "_" after it are wrapping and carry nothing.
class WireParser {
public:
    std::function<void()> onProbe;
    std::function<void(const ReceivedFrame&)> onFrame;
    // A frame given up: too long, or broken by another opening bracket.
    std::function<void(const std::string&)> onDropped;

    void feed(unsigned char byte);

private:
    static constexpr std::size_t maxFrame = 96;
    static constexpr std::size_t maxLine = 32;

    std::string frame_;
    std::string line_;
};

} // namespace busim
