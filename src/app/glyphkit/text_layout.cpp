/*
 * Turns a text into positioned glyph images in three steps. placeGlyphs walks a pen over the
 * characters in font pixels and scales the result, anchorGlyphs moves the whole block relative to
 * the origin, and justifyGlyphs shifts each line inside a box. The steps must run in that order:
 * anchoring restarts from the placed positions and so discards an earlier alignment, while
 * alignment works from the anchored ones.
 */
#include "app/glyphkit/text_layout.h"

#include <algorithm>

#include "app/glyphkit/utf8.h"

namespace sol {
namespace {

// Pen state of one pass over the text, in font pixels.
struct Pen {
  double x = 0;
  double y = 0;
  std::size_t line = 0;
  std::optional<char32_t> previousDrawn;  // kept across line breaks
};

GlyphImage makeImage(const BitmapFont& font, const FontChar& ch, const Pen& pen, double scale) {
  const GlyphSprite& sprite = font.sprites.at(ch.id);
  GlyphImage image;
  image.chr = ch.id;
  image.page = sprite.page;
  image.source = ch.rect;
  image.line = pen.line;
  image.scale = scale;
  // Every glyph is raised by a quarter of the height of "Z".
  image.placedX = scale * (ch.xoffset + pen.x);
  // With a "Z" 16 high at scale 1, a yoffset of 2 on the first line gives 2 - 4 = -2.
  image.placedY = scale * (ch.yoffset + pen.y) - scale * font.zHeight() * 0.25;
  image.x = image.placedX;
  image.y = image.placedY;
  return image;
}

void drawCharacter(const BitmapFont& font, const FontChar& ch, const PlacementStyle& style, double scale, Pen& pen,
                   std::vector<GlyphImage>& out) {
  if (ch.hasPicture()) {
    // Only characters with a picture update previousDrawn, so in "A V" the pair A and V is still
    // kerned across the space.
    if (pen.previousDrawn) pen.x += font.kerning(*pen.previousDrawn, ch.id);
    pen.x += style.spacing;
    // The star is drawn back over what precedes it.
    if (ch.id == U'*') pen.x -= ch.xadvance + font.spaceAdvance();
    out.push_back(makeImage(font, ch, pen, scale));
    pen.previousDrawn = ch.id;
  }
  // This runs for the star as well, which leaves the pen one space advance behind where it was.
  // With no spacing or kerning, pen 8, star advance 7 and space 5: the star is drawn from 8 - 12 =
  // -4 and the pen ends at 3.
  pen.x += ch.xadvance;
}

double shiftFor(TextAlign align, double boxWidth, Anchor anchor, const GlyphImage& last, double firstHeight) {
  const double boxLeft = -boxWidth * anchor.x;
  switch (align) {
    case TextAlign::Left:
      return 0;
    case TextAlign::Right:
      // The line's last glyph ends on the right edge of the box.
      return boxLeft + boxWidth - (last.x + last.width());
    case TextAlign::Center:
      // Centres the span from the box's left edge to the last glyph, the
      // first glyph's height standing in for the last glyph's width.
      return boxLeft + boxWidth * 0.5 - (boxLeft + last.x + firstHeight) * 0.5;
  }
  return 0;
}

}  // namespace

TextAlign parseAlign(std::string_view name) {
  if (name == "center") return TextAlign::Center;
  if (name == "right") return TextAlign::Right;
  return TextAlign::Left;
}

std::vector<GlyphImage> placeGlyphs(const BitmapFont& font, std::string_view text, const PlacementStyle& style) {
  std::vector<GlyphImage> out;
  // Guards the division by the font size.
  if (font.size == 0) return out;
  const double scale = style.fontSize / font.size;
  Pen pen;
  for (char32_t cp : utf8::codePoints(text)) {
    if (cp == U'\n') {
      // Cancels the spacing added before the next glyph, so later lines begin at pen 0. The first
      // line has no such correction: with spacing 3 its first glyph starts from pen 3.
      pen.x = -style.spacing;
      pen.y += font.lineHeight * (1 + style.linespacing);
      ++pen.line;
    } else if (const FontChar* ch = font.findChar(cp)) {
      drawCharacter(font, *ch, style, scale, pen, out);
    }
  }
  return out;
}

GlyphBounds glyphBounds(const std::vector<GlyphImage>& glyphs) {
  if (glyphs.empty()) return {};
  // Starting from the first glyph and not from zeros keeps the origin out of a box that lies away
  // from it.
  GlyphBounds box{glyphs.front().x, glyphs.front().y, glyphs.front().x, glyphs.front().y};
  for (const GlyphImage& g : glyphs) {
    box.left = std::min(box.left, g.x);
    box.top = std::min(box.top, g.y);
    box.right = std::max(box.right, g.x + g.width());
    box.bottom = std::max(box.bottom, g.y + g.height());
  }
  return box;
}

void anchorGlyphs(std::vector<GlyphImage>& glyphs, std::optional<double> boxWidth, Anchor anchor) {
  for (GlyphImage& g : glyphs) {
    // Starting afresh lets the block be anchored repeatedly without the offsets adding up.
    g.x = g.placedX;
    g.y = g.placedY;
  }
  const GlyphBounds box = glyphBounds(glyphs);
  const double w = boxWidth.value_or(box.width());
  const double h = box.height();
  for (GlyphImage& g : glyphs) {
    g.x -= w * anchor.x;
    g.y -= h * anchor.y;
  }
}

void justifyGlyphs(std::vector<GlyphImage>& glyphs, std::optional<double> boxWidth, TextAlign align, Anchor anchor) {
  if (!boxWidth || glyphs.empty()) return;
  // Taken from the first glyph of the whole text, so the centring of each line uses the same
  // height.
  const double firstHeight = glyphs.front().height();
  std::size_t start = 0;
  // A line is a run of neighbouring glyphs with equal line numbers, which holds because
  // placeGlyphs emits them in text order. Lines without glyphs are simply skipped.
  while (start < glyphs.size()) {
    std::size_t end = start;
    while (end + 1 < glyphs.size() && glyphs[end + 1].line == glyphs[start].line) ++end;
    const double d = shiftFor(align, *boxWidth, anchor, glyphs[end], firstHeight);
    for (std::size_t i = start; i <= end; ++i) glyphs[i].x += d;
    start = end + 1;
  }
}

}  // namespace sol
