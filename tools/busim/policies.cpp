/*
 * Parses the ack and probe policy words and decides, frame by frame, whether and when an OK goes
 * back. AckPolicy counts tries by comparing each frame with the one before, so the drop kinds
 * answer only a repeated frame.
 */
#include "policies.h"

#include <charconv>

namespace busim {

namespace {

std::optional<int> lateDelay(const std::string& text) {
    constexpr std::string_view prefix = "late:";
    // rfind at position 0 tests that the text starts with "late:".
    if (text.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    int delay = 0;
    const char* first = text.data() + prefix.size();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, delay);
    // from_chars must use every character, so "late:20ms" and a bare "late:" are rejected, as is a
    // negative delay.
    if (error != std::errc() || end != last || delay < 0) {
        return std::nullopt;
    }
    return delay;
}

} // namespace

std::optional<AckPolicy> AckPolicy::parse(const std::string& text) {
    AckPolicy policy;
    if (text == "always") {
        policy.kind_ = Kind::Always;
    } else if (text == "drop-first") {
        policy.kind_ = Kind::DropFirst;
    } else if (text == "drop-both") {
        policy.kind_ = Kind::DropBoth;
    } else if (text == "never") {
        policy.kind_ = Kind::Never;
    } else if (const auto delay = lateDelay(text)) {
        policy.kind_ = Kind::Late;
        policy.lateMs_ = *delay;
    } else {
        return std::nullopt;
    }
    return policy;
}

std::optional<int> AckPolicy::decide(const std::string& frame) {
    // A different frame in between resets the count: A then A gives tries 2, but A, B, A gives 1
    // again.
    tries_ = frame == lastFrame_ ? tries_ + 1 : 1;
    lastFrame_ = frame;
    switch (kind_) {
    case Kind::Always:
        return 0;
    case Kind::DropFirst:
        // With drop-first the first try gets no OK, and the second and any later tries get one at
        // once.
        return tries_ >= 2 ? std::optional<int>(0) : std::nullopt;
    case Kind::DropBoth:
        return tries_ >= 3 ? std::optional<int>(0) : std::nullopt;
    case Kind::Late:
        return lateMs_;
    case Kind::Never:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ProbePolicy> ProbePolicy::parse(const std::string& text) {
    if (text == "echo") {
        return ProbePolicy{0};
    }
    if (text == "silent") {
        return ProbePolicy{std::nullopt};
    }
    if (const auto delay = lateDelay(text)) {
        return ProbePolicy{*delay};
    }
    return std::nullopt;
}

} // namespace busim
