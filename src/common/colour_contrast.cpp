#include "common/colour_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quendel {

namespace {

// One channel, 0 to 255 in sRGB coding, as linear light from 0 to 1.
double linearChannel(int value) {
    const double coded = std::clamp(value, 0, 255) / 255.0;
    return coded <= 0.04045 ? coded / 12.92 : std::pow((coded + 0.055) / 1.055, 2.4);
}

constexpr Rgb black{0x00, 0x00, 0x00};
constexpr Rgb white{0xff, 0xff, 0xff};

// The program's blue, for light lists, and a pale blue for dark ones.
constexpr EntryHighlight blue{Rgb{0x1c, 0x5e, 0xa8}, white};
constexpr EntryHighlight paleBlue{Rgb{0x9f, 0xd8, 0xff}, Rgb{0x10, 0x14, 0x18}};

} // namespace

double relativeLuminance(Rgb colour) {
    return 0.2126 * linearChannel(colour.r) + 0.7152 * linearChannel(colour.g) + 0.0722 * linearChannel(colour.b);
}

double contrastRatio(Rgb first, Rgb second) {
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

EntryHighlight entryHighlightOn(Rgb background) {
    // A light list takes a dark highlight first, a dark list a light one.
    const bool light = contrastRatio(black, background) >= contrastRatio(white, background);
    for (const EntryHighlight& highlight : light ? std::array{blue, paleBlue} : std::array{paleBlue, blue}) {
        if (contrastRatio(highlight.fill, background) >= leastMarkContrast) {
            return highlight;
        }
    }
    // A middle grey, say: black or white, whichever is the farther, stands out from any colour by
    // more than 4.5.
    return light ? EntryHighlight{black, white} : EntryHighlight{white, black};
}

} // namespace quendel
