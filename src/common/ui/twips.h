#pragma once

namespace quendel {

// Window sizes are designed in twips; at 100 % one pixel is 15 twips.
constexpr int twipsToPixels(int twips) {
    return twips / 15;
}

} // namespace quendel
