/*
 * Opens a font with FreeType, scales it to the wanted cell height and turns characters into
 * coverage maps. The constructor sizes the face before anything is rendered, and later calls rely
 * on that size. For each character an outline glyph is loaded and copied: one copy becomes the
 * fill, and another is stroked and merged with the fill to make the outline shape. Loading
 * overwrites the face's single glyph slot, so calls on one Face must not overlap, even though they
 * are const.
 */
#include "face.h"

#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <stdexcept>

namespace fontbake {
namespace {

void check(FT_Error error, const std::string& what) {
  if (error) throw std::runtime_error(what + " failed (FreeType error " + std::to_string(error) + ")");
}

FT_UInt glyphIndex(FT_Face face, char32_t cp) { return FT_Get_Char_Index(face, static_cast<FT_ULong>(cp)); }

// Renders an outline glyph (consumed) to a coverage map.
Coverage rasterise(FT_Glyph glyph) {
  // The last argument makes FreeType free the outline glyph and put the new bitmap glyph in its
  // place, so the FT_Done_Glyph below frees the bitmap.
  check(FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1), "rendering a glyph");
  const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
  Coverage out;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = bitmapGlyph->left;
  // FreeType measures this upwards from the baseline, and Coverage has y growing downwards, so 28
  // becomes -28.
  out.top = -bitmapGlyph->top;
  out.alpha.resize(static_cast<std::size_t>(out.width * out.height));
  for (int y = 0; y < out.height; ++y) {
    // Rows are stepped by pitch because it can differ from the width when rows are padded.
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < out.width; ++x)
      out.alpha[static_cast<std::size_t>(y * out.width + x)] = static_cast<float>(row[x]) / 255.0f;
  }
  FT_Done_Glyph(glyph);
  return out;
}

// The union of a stroked ring and the fill: the fill grown by the radius.
Coverage grown(FT_Glyph source, FT_Library library, float radius, const Coverage& fill) {
  FT_Stroker stroker = nullptr;
  check(FT_Stroker_New(library, &stroker), "creating a stroker");
  // The stroker takes its radius in 1/64 pixel: 2.5 becomes 160.
  FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(radius * 64)), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph copy = nullptr;
  check(FT_Glyph_Copy(source, &copy), "copying a glyph");
  check(FT_Glyph_Stroke(&copy, stroker, 1), "stroking a glyph");
  FT_Stroker_Done(stroker);
  Coverage ring = rasterise(copy);
  for (int y = 0; y < ring.height; ++y)
    for (int x = 0; x < ring.width; ++x) {
      float& a = ring.alpha[static_cast<std::size_t>(y * ring.width + x)];
      // The two maps have different corners, so the position goes through pen coordinates. With
      // ring.left -1 and fill.left 1, ring column 3 is fill column 1. Outside the fill, at() gives
      // 0 and the ring's value stays.
      a = std::max(a, fill.at(ring.left + x - fill.left, ring.top + y - fill.top));
    }
  return ring;
}

}  // namespace

Face::Face(const std::string& path, int cellHeight) {
  check(FT_Init_FreeType(&library_), "starting FreeType");
  check(FT_New_Face(library_, path.c_str(), 0, &face_), "opening " + path);
  const double span = face_->ascender - face_->descender;
  // The descender is negative, so the span is a sum. With 1000 units per em, ascender 900,
  // descender -300 and a cell of 48, the span is 1200, the em 40 pixels and the base 36.
  const double em = cellHeight * face_->units_per_EM / span;
  // At 72 dpi a point equals a pixel, and the size is given in 1/64 points.
  check(FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(std::lround(em * 64)), 72, 72), "sizing " + path);
  const double pxPerUnit = em / face_->units_per_EM;
  metrics_.base = static_cast<int>(std::lround(face_->ascender * pxPerUnit));
  metrics_.lineHeight = static_cast<int>(std::lround(std::max<double>(face_->height, span) * pxPerUnit));
  // Needs the size set above. Without an "H" the height stays 0, and Gradient::at then uses its
  // middle colour.
  if (const auto h = shapes(U'H', 0)) metrics_.capHeight = static_cast<float>(-h->fill.top);
}

Face::~Face() {
  // The face goes first, because closing the library also destroys the faces still open in it.
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

bool Face::isBold() const { return (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

bool Face::has(char32_t cp) const { return glyphIndex(face_, cp) != 0; }

std::optional<GlyphShapes> Face::shapes(char32_t cp, float outlineRadius) const {
  const FT_UInt index = glyphIndex(face_, cp);
  if (index == 0) return std::nullopt;
  check(FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "loading a glyph");
  GlyphShapes out;
  // The linear advance is unhinted and in 16.16 fixed point, hence the division by 65536.
  out.advance = static_cast<float>(face_->glyph->linearHoriAdvance) / 65536.0f;
  FT_Glyph glyph = nullptr;
  check(FT_Get_Glyph(face_->glyph, &glyph), "taking a glyph");
  // rasterise consumes its glyph, so it gets a copy and the original stays for the outline.
  FT_Glyph fillCopy = nullptr;
  check(FT_Glyph_Copy(glyph, &fillCopy), "copying a glyph");
  out.fill = rasterise(fillCopy);
  if (outlineRadius > 0 && out.fill.width > 0) out.outline = grown(glyph, library_, outlineRadius, out.fill);
  FT_Done_Glyph(glyph);
  return out;
}

}  // namespace fontbake
