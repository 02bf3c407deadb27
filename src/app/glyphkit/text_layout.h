#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "app/glyphkit/bitmap_font.h"

namespace sol {

enum class TextAlign { Left, Center, Right };

// "center" and "right" name those alignments; anything else is left.
TextAlign parseAlign(std::string_view name);

// One drawn character: a quad cut from a font page and placed in the text's
// local design units (the text's position is the origin).
struct GlyphImage {
  char32_t chr = 0;
  std::size_t page = 0;  // 0-based page of the font
  FontRect source;       // rectangle on that page, font pixels
  std::size_t line = 0;  // 0-based line of the text
  double placedX = 0;    // top-left as placed, before anchoring and alignment
  double placedY = 0;
  double x = 0;          // top-left where it stands now
  double y = 0;
  double scale = 1;      // on both axes

  double width() const { return source.width * scale; }
  double height() const { return source.height * scale; }
};

// The box the glyph images cover, in local design units.
struct GlyphBounds {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

struct PlacementStyle {
  double fontSize = 24;     // design units
  double spacing = 0;       // extra advance before every drawn glyph, font pixels
  double linespacing = 0;   // extra line height, share of lineHeight
};

// Walks the characters of a UTF-8 text and places one image per character
// that has a picture, with the font's offsets, advances and kerning.
std::vector<GlyphImage> placeGlyphs(const BitmapFont& font, std::string_view text, const PlacementStyle& style);

// Box of the images where they stand; all zero when there are none.
GlyphBounds glyphBounds(const std::vector<GlyphImage>& glyphs);

struct Anchor {
  double x = 0.5;
  double y = 0.5;
};

// Returns every image to its placed position, then moves the block so that
// the anchor point of its box (boxWidth wide when given, else as wide as the
// glyphs; as high as the glyphs) lies on the origin.
void anchorGlyphs(std::vector<GlyphImage>& glyphs, std::optional<double> boxWidth, Anchor anchor);

// Shifts each line inside a box of boxWidth, where the glyphs stand now;
// nothing happens without a box width.
void justifyGlyphs(std::vector<GlyphImage>& glyphs, std::optional<double> boxWidth, TextAlign align, Anchor anchor);

}  // namespace sol
