/*
 * Hands all the sizes to stb_rect_pack in one run and returns the corners it chose, or nothing at
 * all when a single rectangle finds no place.
 */
#include "atlaspack/rect_pack.h"

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

namespace sol::atlas {

std::optional<std::vector<Spot>> packRectangles(const std::vector<Size>& sizes, int width, int height) {
  // One node for each pixel of width, so stb need not round widths up to coarser steps.
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
  std::vector<stbrp_rect> rects(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    rects[i].id = static_cast<int>(i);
    rects[i].w = sizes[i].width;
    rects[i].h = sizes[i].height;
  }
  // An empty list skips stb and yields an empty vector, not nullopt.
  if (!rects.empty() && stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 0) {
    return std::nullopt;
  }
  std::vector<Spot> spots(sizes.size());
  // The id holds the index in `sizes`, so each spot returns to its own rectangle.
  for (const stbrp_rect& rect : rects) spots[static_cast<std::size_t>(rect.id)] = {rect.x, rect.y};
  return spots;
}

}  // namespace sol::atlas
