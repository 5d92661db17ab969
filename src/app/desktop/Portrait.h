#pragma once
#include "app/Options.h"

#include <cstdint>
#include <vector>

namespace App::Desktop {

// One creature drawn by the game's own art on a transparent background, framed to fill a square picture: the
// application icon's source. Needs a display (an off-screen one will do).
int RunPortrait(const Options& options);

// The picture on a transparent background from two renders of the same frame, one over black and one over white:
// where they differ the background shows through. Both are RGBA8 rows of the same size; the result is RGBA8 with
// straight (not premultiplied) colour.
std::vector<std::uint8_t> MatteFromBlackAndWhite(const std::vector<std::uint8_t>& overBlack,
                                                 const std::vector<std::uint8_t>& overWhite);

} // namespace App::Desktop
