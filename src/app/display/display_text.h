#pragma once

// A bitmap-font text on the display list. Its `raw` group holds one image per
// drawn character, placed as the glyph layout says; every write re-lays the
// glyphs out as far as it needs to and mirrors them into the group. Copies
// are handles to the same text. Once the group is removed, writes still
// update the layout but draw nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/glyphkit/bitmap_text.h"
#include "platform/display/image_sheet.h"
#include "platform/display/stage.h"

namespace sol {

// A font with one image sheet per page, the glyph rectangles as its frames.
struct FontImages {
  std::shared_ptr<const BitmapFont> font;  // null when the font could not be read
  std::vector<std::shared_ptr<const platform::ImageSheet>> pages;
};

class DisplayText {
 public:
  // No text at all: raw() is a dead handle and every write does nothing.
  DisplayText() = default;
  // Creates the group in `parent` (null: a new top-level layer) at the
  // options' position and draws the text.
  DisplayText(platform::Stage& stage, platform::DisplayObject parent, std::shared_ptr<const FontImages> font,
              const TextOptions& options);

  platform::DisplayObject raw() const;
  // The layout as it stands (null for a default-made text).
  const BitmapText* layout() const;

  std::optional<std::string> text() const;
  double x() const;
  double y() const;
  int numChildren() const;

  void setText(std::optional<std::string> text);
  void setFontSize(double fontSize);
  void setWidth(std::optional<double> width);
  void setAlign(TextAlign align);
  void setAnchorX(double share);
  void setAnchorY(double share);
  void setX(double x);
  void setY(double y);
  void setPosition(double x, double y);

 private:
  struct State;
  template <typename Change>
  void relayout(Change&& change);
  void redrawGlyphs() const;

  std::shared_ptr<State> state_;
};

}  // namespace sol
