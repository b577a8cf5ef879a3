// Window geometry is reckoned in twips: 1/1440 inch, 15 to a pixel at 96
// dots per inch. Layout measures turn into whole pixels, rounded down.
#pragma once

namespace mg::controls {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

} // namespace mg::controls
