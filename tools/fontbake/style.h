#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "face.h"
#include "image.h"

namespace fontbake {

// A colour that changes from the top of the capitals to the baseline.
struct Gradient {
  Colour top;
  Colour middle;
  Colour bottom;
  Colour at(float y, float capHeight) const;  // y in baseline coordinates
};

struct Layer {
  Colour colour;
  float opacity = 0;  // 0: no layer
  int dx = 0;
  int dy = 0;
  int blurRadius = 0;
};

// How one font looks: fill, outline, drop shadow and a light edge below.
struct Style {
  Gradient fill;
  float outlineRadius = 0;
  Colour outline;
  float outlineOpacity = 0;
  Layer shadow;      // painted from the outline (or the fill without one)
  Layer highlight;   // painted from the fill, under it
  int extraAdvance = 0;
};

// "white", "brown" or "gold"; throws for any other name.
Style styleNamed(const std::string& name);

// A glyph picture in straight 8-bit RGBA with its placement.
struct GlyphPicture {
  int width = 0;
  int height = 0;
  int left = 0;  // relative to the pen, pixels
  int top = 0;   // relative to the baseline, y down
  std::vector<std::uint8_t> rgba;
};

GlyphPicture compose(const GlyphShapes& shapes, const Style& style, float capHeight);

}  // namespace fontbake
