#pragma once

// Places rectangles on one page without overlap (skyline, bottom-left, the
// tallest first). The same sizes in the same order always get the same places.

#include <optional>
#include <vector>

namespace sol::atlas {

struct Size {
  int width = 0;
  int height = 0;
};

struct Spot {
  int x = 0;
  int y = 0;
};

// The top-left corner of every rectangle, in the order of `sizes`; none when
// they do not all fit on a width x height page.
std::optional<std::vector<Spot>> packRectangles(const std::vector<Size>& sizes, int width, int height);

}  // namespace sol::atlas
