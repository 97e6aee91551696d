/*
 * Hex conversion and the checksum that seals frames: checksumOf sums the bytes after the bracket,
 * sealFrame inserts the result after the bracket, and hasRightChecksum removes those two digits
 * and recomputes.
 */
#include "wire_protocol.h"

namespace busim {

std::string hexByte(unsigned value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Only the low 8 bits are used: 0x1A3 gives "A3".
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

std::optional<unsigned> parseHexByte(std::string_view text) {
    if (text.size() != 2) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<unsigned>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

std::string checksumOf(std::string_view bracketAndBody) {
    // Starts at 1 and skips index 0, the bracket: "(A" gives 1 + 65 = 66, "42".
    unsigned sum = 1;
    for (std::size_t i = 1; i < bracketAndBody.size(); ++i) {
        sum += static_cast<unsigned char>(bracketAndBody[i]);
    }
    return hexByte(sum & 0xFF);
}

bool hasRightChecksum(std::string_view frame) {
    // Needs the bracket, two checksum digits and at least one body character.
    if (frame.size() < 4) {
        return false;
    }
    std::string unsealed(frame.substr(0, 1));
    unsealed += frame.substr(3);
    return checksumOf(unsealed) == frame.substr(1, 2);
}

std::string sealFrame(char bracket, std::string_view body) {
    std::string unsealed(1, bracket);
    unsealed += body;
    return std::string(1, bracket) + checksumOf(unsealed) + std::string(body);
}

std::string ReceivedFrame::parameter(int which) const {
    // Zero-based positions 8 and 10; at least one character, the closing "]", must follow the two.
    const std::size_t at = which == 1 ? 8 : 10;
    return text.size() > at + 2 ? text.substr(at, 2) : std::string();
}

} // namespace busim
