/*
 * Draws a bitmap-font text as a display group with one image per glyph. The layout works out the
 * glyph places, and the group's children are rebuilt from it. Changes to text, size, width,
 * alignment or anchor go through relayout, which updates the layout and then redraws; moving only
 * shifts the group. Without a state the getters return empty or zero values and the setters do
 * nothing.
 */
#include "app/display/display_text.h"

#include "app/glyphkit/utf8.h"

namespace sol {

struct DisplayText::State {
  // Held by reference, so the stage must outlive the state and every redraw.
  platform::Stage& stage;
  std::shared_ptr<const FontImages> font;
  BitmapText layout;
  platform::DisplayObject group;
};

DisplayText::DisplayText(platform::Stage& stage, platform::DisplayObject parent, std::shared_ptr<const FontImages> font,
                         const TextOptions& options) {
  platform::DisplayObject group = stage.newGroup(std::move(parent));
  group.setPosition(options.x, options.y);
  // Reads the font before the next line moves it away. Without a font the layout gets a null
  // pointer and no glyph images are drawn.
  BitmapText layout(font ? font->font : nullptr, options);
  state_ = std::make_shared<State>(State{stage, std::move(font), std::move(layout), std::move(group)});
  redrawGlyphs();
}

platform::DisplayObject DisplayText::raw() const { return state_ ? state_->group : platform::DisplayObject{}; }

const BitmapText* DisplayText::layout() const { return state_ ? &state_->layout : nullptr; }

std::optional<std::string> DisplayText::text() const { return state_ ? state_->layout.text() : std::nullopt; }
double DisplayText::x() const { return state_ ? state_->layout.x() : 0; }
double DisplayText::y() const { return state_ ? state_->layout.y() : 0; }
int DisplayText::numChildren() const { return raw().numChildren(); }

// The group's children are rebuilt from the layout: one image per glyph,
// anchored at its top-left corner and scaled like the text.
void DisplayText::redrawGlyphs() const {
  platform::DisplayObject& group = state_->group;
  // The group can be removed from outside, for example with its parent. The layout still takes the
  // change then, but nothing is drawn.
  if (!group.alive()) return;
  while (group.numChildren() > 0) group.child(group.numChildren() - 1).removeSelf();
  // Comes after the old images are removed, so a text without a font ends up empty.
  if (!state_->font || !state_->font->font) return;
  const FontImages& font = *state_->font;
  for (const GlyphImage& glyph : state_->layout.glyphs()) {
    const auto sprite = font.font->sprites.find(glyph.chr);
    // A glyph with no sprite, or on a page that has no image, is left out and the rest are still
    // drawn.
    if (sprite == font.font->sprites.end() || glyph.page >= font.pages.size()) continue;
    // Sprite frames count from 0 and the image call takes them from 1, so stored frame 0 is passed
    // as 1.
    platform::DisplayObject image =
        state_->stage.newImage(group, font.pages[glyph.page], static_cast<int>(sprite->second.frame) + 1,
                               glyph.source.width, glyph.source.height);
    image.setAnchor(0, 0);
    image.setScale(glyph.scale, glyph.scale);
    image.setPosition(glyph.x, glyph.y);
    image.setName(utf8::fromCodePoint(glyph.chr));
  }
}

// Makes the state check for all the layout setters, since redrawGlyphs uses state_ without one.
template <typename Change>
void DisplayText::relayout(Change&& change) {
  if (!state_) return;
  change(state_->layout);
  redrawGlyphs();
}

void DisplayText::setText(std::optional<std::string> text) {
  // The text can be moved from inside the lambda because relayout calls it at most once.
  relayout([&](BitmapText& layout) { layout.setText(std::move(text)); });
}
void DisplayText::setFontSize(double fontSize) {
  relayout([&](BitmapText& layout) { layout.setFontSize(fontSize); });
}
void DisplayText::setWidth(std::optional<double> width) {
  relayout([&](BitmapText& layout) { layout.setWidth(width); });
}
void DisplayText::setAlign(TextAlign align) {
  relayout([&](BitmapText& layout) { layout.setAlign(align); });
}
void DisplayText::setAnchorX(double share) {
  relayout([&](BitmapText& layout) { layout.setAnchorX(share); });
}
void DisplayText::setAnchorY(double share) {
  relayout([&](BitmapText& layout) { layout.setAnchorY(share); });
}

// Moving a text moves its group; the glyphs keep their own places.
void DisplayText::setX(double x) {
  if (!state_) return;
  // The layout keeps its own position, which x() reports, so it is updated together with the
  // group.
  state_->layout.setX(x);
  state_->group.setX(x);
}

void DisplayText::setY(double y) {
  if (!state_) return;
  state_->layout.setY(y);
  state_->group.setY(y);
}

void DisplayText::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

}  // namespace sol
