#pragma once

#include <cstdint>
#include <vector>

#include "style.h"

namespace fontbake {

struct Placement {
  int x = 0;
  int y = 0;
};

struct Atlas {
  int width = 0;
  int height = 0;
  std::vector<Placement> placements;  // one per picture, same order
  std::vector<std::uint8_t> rgba;
};

// Packs the pictures (tallest first) into the smallest page of a few
// power-of-two sizes that holds them, one clear pixel between pictures.
Atlas packAtlas(const std::vector<GlyphPicture>& pictures);

}  // namespace fontbake
