#include "outline_font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace sol::cardgen {

namespace {

FT_Library freetype() {
  // One library for the whole tool run; it lives until the process ends.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) {
      throw std::runtime_error("cannot start FreeType");
    }
    return made;
  }();
  return library;
}

const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

}  // namespace

OutlineFont::OutlineFont(const std::string& path) {
  FT_Face ftFace = nullptr;
  if (FT_New_Face(freetype(), path.c_str(), 0, &ftFace) != 0) {
    throw std::runtime_error("cannot read font " + path);
  }
  face_ = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
  if (cairo_font_face_set_user_data(face_, &kFaceKey, ftFace, releaseFace) !=
      CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face_);
    FT_Done_Face(ftFace);
    throw std::runtime_error("cannot use font " + path);
  }
}

OutlineFont::~OutlineFont() { cairo_font_face_destroy(face_); }

void OutlineFont::fillText(cairo_t* cr, const std::string& text, double x, double y,
                           double capHeight, double maxWidth, bool alignRight) const {
  cairo_save(cr);
  cairo_set_font_face(cr, face_);
  cairo_set_font_size(cr, 100.0);
  cairo_text_extents_t cap{};
  cairo_text_extents(cr, "H", &cap);
  cairo_text_extents_t ink{};
  cairo_text_extents(cr, text.c_str(), &ink);
  // A tail below the line (the Q) is kept inside the box: the box bottom is
  // often all that shows of a card lying under another.
  const double size = 100.0 * capHeight / std::max(cap.height, ink.height);
  cairo_set_font_size(cr, size);
  cairo_text_extents(cr, text.c_str(), &ink);
  const double squeeze = std::min(1.0, maxWidth / ink.width);
  const double left = alignRight ? x - ink.width * squeeze : x;
  cairo_translate(cr, left, y);
  cairo_scale(cr, squeeze, 1.0);
  cairo_move_to(cr, -ink.x_bearing, -ink.y_bearing);
  cairo_text_path(cr, text.c_str());
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace sol::cardgen
