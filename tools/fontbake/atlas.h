#pragma once

#include <cstdint>
#include <vector>

#include "atlaspack/rect_pack.h"
#include "style.h"

namespace fontbake {

using Placement = sol::atlas::Spot;  // a picture's top-left corner on the page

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
