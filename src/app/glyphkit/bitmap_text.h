#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/glyphkit/bitmap_font.h"
#include "app/glyphkit/text_layout.h"

namespace sol {

// The options of newText. Absent ones take the defaults given here.
struct TextOptions {
  std::optional<std::string> text = std::nullopt;  // UTF-8; "\n" starts a new line
  double x = 0;                     // position of the anchor point
  double y = 0;
  std::optional<double> width = std::nullopt;  // box for anchoring and alignment
  std::string font = "default";
  double fontSize = 24;             // design units
  TextAlign align = TextAlign::Left;
  double spacing = 0;               // font pixels
  double linespacing = 0;           // share of the font's lineHeight
};

// A text drawn from a bitmap font: one glyph image per drawn character, in
// text order, in the text's local design units around its position. Each
// write redoes exactly the layout it affects, then tells the change listener,
// through which the display binding mirrors the glyphs into its group.
class BitmapText {
 public:
  using ChangeListener = std::function<void(const BitmapText&)>;

  // A null font draws nothing (its load failed and was reported).
  BitmapText(std::shared_ptr<const BitmapFont> font, const TextOptions& options);

  const std::optional<std::string>& text() const { return text_; }
  double fontSize() const { return style_.fontSize; }
  TextAlign align() const { return align_; }
  const std::optional<double>& boxWidth() const { return width_; }
  double x() const { return x_; }
  double y() const { return y_; }
  Anchor anchor() const { return anchor_; }
  const BitmapFont* bitmapFont() const { return font_.get(); }
  const std::vector<GlyphImage>& glyphs() const { return glyphs_; }
  std::size_t numChildren() const { return glyphs_.size(); }
  // Size of the glyph images where they stand, design units.
  double width() const { return glyphBounds(glyphs_).width(); }
  double height() const { return glyphBounds(glyphs_).height(); }

  void setText(std::optional<std::string> text);
  void setFontSize(double fontSize);
  void setWidth(std::optional<double> width);
  void setAlign(TextAlign align);
  void setAnchorX(double share);
  void setAnchorY(double share);
  void setX(double x);
  void setY(double y);

  void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

 private:
  void render();
  void place();
  void changed() const;

  std::shared_ptr<const BitmapFont> font_;
  std::optional<std::string> text_;
  PlacementStyle style_;
  TextAlign align_ = TextAlign::Left;
  std::optional<double> width_;
  double x_ = 0;
  double y_ = 0;
  Anchor anchor_;
  std::vector<GlyphImage> glyphs_;
  ChangeListener listener_;
};

}  // namespace sol
