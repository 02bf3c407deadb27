#pragma once

#include <cairo.h>

#include <string>

typedef struct _RsvgHandle RsvgHandle;

namespace sol::cardgen {

struct Box {
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;
};

// An SVG file (plain or gzipped) read with librsvg.
class SvgDocument {
 public:
  explicit SvgDocument(const std::string& path);  // throws std::runtime_error
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  // Draws the whole document fitted into `target`.
  void render(cairo_t* cr, const Box& target) const;

  // The logical box (shapes without their strokes, references resolved) of
  // the element with this id, in document units; throws when it is missing.
  Box elementBox(const std::string& id) const;

  // Draws one element, the document scaled by `scale` and its origin put at
  // (originX, originY).
  void renderElement(cairo_t* cr, const std::string& id, double originX, double originY,
                     double scale) const;

 private:
  std::string path_;
  RsvgHandle* handle_ = nullptr;
  Box document_;
};

}  // namespace sol::cardgen
