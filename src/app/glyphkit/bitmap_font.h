#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sol {

// A rectangle on a font page, in font pixels.
struct FontRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// One page image of a font: its file (beside the .fnt) and the rectangles of
// the glyphs that have a picture, in the order of their char lines.
struct FontPage {
  std::string file;
  std::vector<FontRect> frames;
};

// Where the picture of a character lies: page and frame, both 0-based.
struct GlyphSprite {
  std::size_t page = 0;
  std::size_t frame = 0;
};

// One char line of a font file. Metrics are in font pixels.
struct FontChar {
  char32_t id = 0;
  std::string letter;  // the character as UTF-8
  FontRect rect;
  int xoffset = 0;
  int yoffset = 0;
  int xadvance = 0;
  std::size_t page = 0;

  bool hasPicture() const { return rect.width > 0 && rect.height > 0; }
};

// A parsed bitmap font. Characters are keyed by code point, so every
// character the file defines can be found from UTF-8 text, those from 128 to
// 255 included.
struct BitmapFont {
  std::map<std::string, std::string> info;  // the "info" and "common" pairs
  int size = 0;        // the size the glyphs were drawn at, font pixels
  int lineHeight = 0;  // font pixels
  std::vector<FontPage> pages;
  std::unordered_map<char32_t, FontChar> chars;
  std::unordered_map<char32_t, GlyphSprite> sprites;
  std::map<std::pair<char32_t, char32_t>, int> kernings;

  const FontChar* findChar(char32_t id) const;
  // The kerning of a pair in font pixels, 0 when the font has none.
  int kerning(char32_t first, char32_t second) const;
  // Height of "Z" and advance of " " (the layout leans on both).
  int zHeight() const;
  int spaceAdvance() const;
};

// Either a font or the reason there is none.
struct FontLoad {
  std::shared_ptr<const BitmapFont> font;
  std::string error;

  bool ok() const { return font != nullptr; }
};

}  // namespace sol
