#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>

#include "image.h"

namespace fontbake {

// Line metrics of a face at the bake size, in pixels.
struct LineMetrics {
  int lineHeight = 0;  // from one baseline to the next
  int base = 0;        // from the line's top to its baseline
  float capHeight = 0; // height of "H" above the baseline
};

// The rendered shapes of one character at the bake size.
struct GlyphShapes {
  Coverage fill;
  Coverage outline;  // the fill grown by the outline radius; empty when none
  float advance = 0; // pixels
};

// A font file opened with FreeType and sized so that its ascender to
// descender span is `cellHeight` pixels (the usual bitmap-font convention).
class Face {
 public:
  Face(const std::string& path, int cellHeight);
  ~Face();
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  FT_Face handle() const { return face_; }
  bool isBold() const;
  bool has(char32_t codePoint) const;
  LineMetrics metrics() const { return metrics_; }
  // nullopt when the font has no glyph for the code point.
  std::optional<GlyphShapes> shapes(char32_t codePoint, float outlineRadius) const;

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  LineMetrics metrics_;
};

}  // namespace fontbake
