/*
 * A text's layout is kept up to date here in two stages: render() places the glyphs anew, and
 * place() anchors and aligns those already there. Each setter stores its value, runs the stage it
 * needs and ends with changed(), so the listener sees the finished layout.
 */
#include "app/glyphkit/bitmap_text.h"

namespace sol {

BitmapText::BitmapText(std::shared_ptr<const BitmapFont> font, const TextOptions& options)
    : font_(std::move(font)),
      text_(options.text),
      style_{options.fontSize, options.spacing, options.linespacing},
      align_(options.align),
      width_(options.width),
      x_(options.x),
      y_(options.y) {
  // No listener can be set yet, so nobody is told of this first layout.
  render();
}

void BitmapText::render() {
  glyphs_.clear();
  if (font_ && text_) glyphs_ = placeGlyphs(*font_, *text_, style_);
  place();
}

// Anchoring returns every glyph to its placed position, so alignment is
// always worked out afresh and repeated writes never add up.
void BitmapText::place() {
  anchorGlyphs(glyphs_, width_, anchor_);
  // Must follow anchoring, which would undo the alignment.
  justifyGlyphs(glyphs_, width_, align_, anchor_);
}

void BitmapText::changed() const {
  if (listener_) listener_(*this);
}

void BitmapText::setText(std::optional<std::string> text) {
  text_ = std::move(text);
  render();
  changed();
}

void BitmapText::setFontSize(double fontSize) {
  style_.fontSize = fontSize;
  render();
  changed();
}

void BitmapText::setWidth(std::optional<double> width) {
  width_ = width;
  render();
  changed();
}

void BitmapText::setAlign(TextAlign align) {
  align_ = align;
  place();
  changed();
}

void BitmapText::setAnchorX(double share) {
  anchor_.x = share;
  place();
  changed();
}

void BitmapText::setAnchorY(double share) {
  anchor_.y = share;
  place();
  changed();
}

void BitmapText::setX(double x) {
  // Glyphs are placed relative to the position, so they stay as they are.
  x_ = x;
  changed();
}

void BitmapText::setY(double y) {
  y_ = y;
  changed();
}

}  // namespace sol
