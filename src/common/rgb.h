#pragma once

namespace quendel {

// A colour, three whole numbers 0 to 255: red, green and blue.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

} // namespace quendel
