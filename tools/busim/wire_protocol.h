#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The bus as the programming interface sees it from its side of the wire. This is the simulator's
// own reading of the protocol, kept apart from the configurator's code on purpose: the two sides
// must agree through the wire alone.
namespace busim {

// 1 + the sum of the byte values after the opening bracket, modulo 256, as two upper-case hex digits.
std::string checksumOf(std::string_view bracketAndBody);

// Whether a frame given with its checksum (bracket, two digits, body) carries the right one.
bool hasRightChecksum(std::string_view frame);

// A frame with its checksum put after the bracket: "(8" "0102FF3C]" gives "(xx80102FF3C]".
std::string sealFrame(char bracket, std::string_view body);

std::string hexByte(unsigned value);
std::optional<unsigned> parseHexByte(std::string_view text);

// A frame received from the PC, between its bracket and "]" (both included).
struct ReceivedFrame {
    std::string text;
    bool checksumRight = false;

    char bracket() const { return text.front(); }
    // The command character, or 0 when the frame is too short to have one.
    char command() const { return text.size() > 3 ? text[3] : '\0'; }
    // The 4-character address, or "" when the frame is too short.
    std::string address() const { return text.size() > 8 ? text.substr(4, 4) : std::string(); }
    // Two characters of parameter at position 9 (first) or 11 (second), 1-based.
    std::string parameter(int which) const;
};

} // namespace busim
