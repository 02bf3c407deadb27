#pragma once

#include <cairo.h>

#include <string>

namespace sol::cardgen {

// A font file loaded through FreeType. Text is drawn as filled outlines, so
// the result depends on the font file alone, not on hinting or system setup.
class OutlineFont {
 public:
  explicit OutlineFont(const std::string& path);  // throws std::runtime_error
  ~OutlineFont();
  OutlineFont(const OutlineFont&) = delete;
  OutlineFont& operator=(const OutlineFont&) = delete;

  // Fills `text` with its capitals `capHeight` tall and its ink inside the
  // box from (x, y) that high (ending at x with alignRight). Text wider than
  // maxWidth is narrowed to fit.
  void fillText(cairo_t* cr, const std::string& text, double x, double y, double capHeight,
                double maxWidth, bool alignRight = false) const;

 private:
  cairo_font_face_t* face_ = nullptr;
};

}  // namespace sol::cardgen
