/*
 * Bytes are taken one at a time into two buffers: frame_ collects a frame from its opening bracket
 * on, and line_ keeps recent characters between frames to spot the probe. Each completed frame,
 * dropped frame or probe is reported through its callback, when set, as soon as its last byte
 * arrives.
 */
#include "wire_parser.h"

namespace busim {

namespace {
constexpr std::string_view probe = "ATE0\r0123ATE1\r";
}

void WireParser::feed(unsigned char byte) {
    const char c = static_cast<char>(byte);
    // An opening bracket always starts a new frame, giving up any unfinished one.
    if (c == '(' || c == '[') {
        if (!frame_.empty() && onDropped) {
            onDropped(frame_);
        }
        frame_.assign(1, c);
        return;
    }
    if (!frame_.empty()) {
        frame_ += c;
        if (c == ']') {
            ReceivedFrame received{frame_, hasRightChecksum(frame_)};
            frame_.clear();
            if (onFrame) {
                onFrame(received);
            }
        } else if (frame_.size() > maxFrame) {
            if (onDropped) {
                onDropped(frame_);
            }
            frame_.clear();
        }
        return;
    }
    // Outside frames: watch for the probe among the last characters.
    line_ += c;
    if (line_.size() > maxLine) {
        // Only the last maxLine characters are kept, which is longer than the probe, so a match is
        // never cut off.
        line_.erase(0, line_.size() - maxLine);
    }
    if (line_.size() >= probe.size() && line_.compare(line_.size() - probe.size(), probe.size(), probe) == 0) {
        // Cleared so the same characters cannot match a second time.
        line_.clear();
        if (onProbe) {
            onProbe();
        }
    }
}

} // namespace busim
