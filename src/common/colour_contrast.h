#pragma once

#include "common/rgb.h"

namespace quendel {

// How bright a colour looks on a screen, as the web accessibility guidelines measure it: the
// channels taken back from their sRGB coding to linear light and weighed by the eye's response,
// 0 for black and 1 for white.
double relativeLuminance(Rgb colour);

// How well two colours stand apart: (lighter + 0.05) / (darker + 0.05) of their luminances, from 1
// (the same brightness) to 21 (black and white). The order of the two does not matter.
double contrastRatio(Rgb first, Rgb second);

// The least contrast a mark needs against what surrounds it to be seen at a glance, and the least
// text needs against what it is written on to be read.
inline constexpr double leastMarkContrast = 3.0;
inline constexpr double leastTextContrast = 4.5;

// How a list draws its current entry: the colour the entry is filled with and its text's colour.
struct EntryHighlight {
    Rgb fill;
    Rgb text;
    friend bool operator==(const EntryHighlight&, const EntryHighlight&) = default;
};

// The highlight of the current entry of a list whose entries stand on `background`: the program's
// blue with white text on light lists, a pale blue with near-black text on dark ones, and on a
// background neither stands out from, black or white (whichever stands out more) with text of the
// other. The fill stands out from the background by at least `leastMarkContrast`, and its text from
// the fill by at least `leastTextContrast`, whatever the background.
EntryHighlight entryHighlightOn(Rgb background);

} // namespace quendel
