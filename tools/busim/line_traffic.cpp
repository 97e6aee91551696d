/*
 * Turns traffic script lines into timed byte strings and hands them to a PacedOutput. add splits a
 * line into a time in milliseconds and a kind. Noise text is unescaped into raw bytes, while frame
 * kinds are built by frameBody and sealed with sealFrame, with the checksum spoiled for badsum.
 * load feeds each line that is not blank or a comment to add and stops at the first error. play
 * schedules the stored items relative to a start time.
 */
#include "line_traffic.h"

#include "wire_protocol.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace busim {

namespace {

// Only upper-case digits count, so "0a12" is rejected, and the text must have exactly the given
// length.
bool isHexText(const std::string& text, std::size_t length) {
    if (text.size() != length) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

// The bytes of a noise text: "\xHH" is one byte, "\\" a backslash, everything else as written.
std::optional<std::string> unescaped(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '\\') {
            bytes += '\\';
            ++i;
        } else if (i + 3 < text.size() && text[i + 1] == 'x') {
            std::string digits = text.substr(i + 2, 2);
            for (char& c : digits) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            const auto value = parseHexByte(digits);
            if (!value) {
                return std::nullopt;
            }
            bytes += static_cast<char>(*value);
            // Skips the x and both digits; the loop's own increment then passes the last digit.
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

// The frame body after its checksum ("8" "0A12" "03" "FB" "]"), or an error text.
std::string frameBody(const std::string& kind, std::istringstream& fields, std::string& error) {
    std::string address, first, second;
    if (kind == "event") {
        fields >> address >> first >> second;
        if (!isHexText(address, 4) || !isHexText(first, 2) || !isHexText(second, 2)) {
            error = "event needs ADDR INPUT VALUE in upper-case hexadecimal";
            return {};
        }
        return "8" + address + first + second + "]";
    }
    if (kind == "link") {
        fields >> first;
        // Only the first four of the 35 characters are checked, as an address; the rest is passed
        // on as written.
        if (first.size() != 35 || !isHexText(first.substr(0, 4), 4)) {
            error = "link needs the 35 characters of a link record, beginning with an address";
            return {};
        }
        return "1" + first + "]";
    }
    if (kind == "status") {
        fields >> address >> first;
        if (!isHexText(address, 4) || first.empty()) {
            error = "status needs ADDR and its report fields";
            return {};
        }
        return "C" + address + first + "]";
    }
    error = "unknown kind '" + kind + "'";
    return {};
}

} // namespace

std::string LineTraffic::add(const std::string& line) {
    std::istringstream fields(line);
    long long ms = -1;
    std::string kind;
    if (!(fields >> ms) || ms < 0 || !(fields >> kind)) {
        return "expected TIME KIND ...";
    }
    std::string bytes;
    if (kind == "noise") {
        std::string rest;
        // std::ws drops the blanks after the kind, so the noise runs to the end of the line, with
        // any spaces inside it kept.
        std::getline(fields >> std::ws, rest);
        const auto noise = unescaped(rest);
        if (!noise || noise->empty()) {
            return "noise needs bytes (\\xHH for any byte)";
        }
        bytes = *noise;
    } else {
        // For badsum the next word is the real frame kind, and it is read into kind.
        const bool wrongChecksum = kind == "badsum";
        if (wrongChecksum && !(fields >> kind)) {
            return "badsum needs a frame kind";
        }
        std::string error;
        const std::string body = frameBody(kind, fields, error);
        if (!error.empty()) {
            return error;
        }
        // The badsum branch below rewrites characters 1 and 2 of the sealed frame, the checksum
        // after the '(' start character.
        bytes = sealFrame('(', body);
        if (wrongChecksum) {
            // One more than the right sum, still two upper-case digits.
            bytes.replace(1, 2, hexByte((*parseHexByte(bytes.substr(1, 2)) + 1) & 0xFF));
        }
    }
    // A time of 120 is stored as 120000; items keep script order, not time order.
    items_.emplace_back(static_cast<Micros>(ms) * 1000, bytes);
    return {};
}

std::string LineTraffic::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return "cannot read " + path;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (std::string error = add(line); !error.empty()) {
            // number counts every line read, skipped ones included, so an error names the file's
            // own line.
            return path + ":" + std::to_string(number) + ": " + error;
        }
    }
    return {};
}

Micros LineTraffic::play(Micros start, PacedOutput& output) const {
    Micros end = start;
    for (const auto& [at, bytes] : items_) {
        output.schedule(start + at, bytes);
        // end is the latest item time, not the time of the last item in the vector, because items
        // need not be in time order; with no items it stays at start.
        end = std::max(end, start + at);
    }
    return end;
}

} // namespace busim
