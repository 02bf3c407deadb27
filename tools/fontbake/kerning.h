#pragma once

#include <map>
#include <utility>
#include <vector>

#include "face.h"

namespace fontbake {

// Pair adjustments in whole pixels (zero pairs left out), as the shaper
// applies them from the font's GPOS pair positioning or its legacy kern table.
std::map<std::pair<char32_t, char32_t>, int> kerningPairs(const Face& face, const std::vector<char32_t>& characters);

}  // namespace fontbake
