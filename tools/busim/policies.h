#pragma once

#include <optional>
#include <string>

namespace busim {

// When the interface answers "OK" to a frame it accepted.
class AckPolicy {
public:
    enum class Kind {
        Always,    // every frame, at once
        DropFirst, // not the first try of a frame: only its resend
        DropBoth,  // neither the first try nor the resend
        Late,      // every frame, after a delay
        Never,
    };

    // "always", "drop-first", "drop-both", "late:MS" or "never"; nullopt for anything else.
    static std::optional<AckPolicy> parse(const std::string& text);

    // The delay in milliseconds after which a frame is acknowledged, or nullopt for no "OK". A frame
    // equal to the one just before it is a further try of it.
    std::optional<int> decide(const std::string& frame);

    Kind kind() const { return kind_; }

private:
    Kind kind_ = Kind::Always;
    int lateMs_ = 0;
    std::string lastFrame_;
    int tries_ = 0;
};

// How the interface answers the port probe.
struct ProbePolicy {
    // nullopt: the probe is not echoed.
    std::optional<int> echoDelayMs = 0;

    // "echo", "silent" or "late:MS".
    static std::optional<ProbePolicy> parse(const std::string& text);
};

} // namespace busim
