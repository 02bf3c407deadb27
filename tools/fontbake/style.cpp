/*
 * Defines the looks by name and turns a glyph's coverage maps into a finished picture. A canvas is
 * sized for all layers, the layers are painted from the bottom up in premultiplied floats, and the
 * result is converted to straight bytes at the end. The picture keeps the canvas's corner, so its
 * position relative to the pen survives.
 */
#include "style.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fontbake {
namespace {

Colour mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f};
}

Style whiteStyle() {
  Style s;
  s.fill = {rgb(255, 255, 255), rgb(255, 255, 255), rgb(226, 232, 238)};
  s.outlineRadius = 2.0f;
  s.outline = rgb(24, 30, 40);
  s.outlineOpacity = 0.85f;
  // Layer values run colour, opacity, dx, dy, blur radius: half-opaque black, 2 pixels down,
  // blurred by 2.
  s.shadow = {rgb(0, 0, 0), 0.5f, 0, 2, 2};
  s.extraAdvance = 2;
  return s;
}

Style brownStyle() {
  Style s;
  s.fill = {rgb(112, 64, 26), rgb(96, 52, 20), rgb(74, 38, 12)};
  // Unblurred and 2 pixels lower than the fill, which is painted over it, so it shows only where
  // the fill leaves it uncovered.
  s.highlight = {rgb(255, 240, 200), 0.45f, 0, 2, 0};
  return s;
}

Style goldStyle() {
  Style s;
  s.fill = {rgb(255, 248, 196), rgb(255, 208, 64), rgb(206, 128, 18)};
  s.outlineRadius = 2.5f;
  s.outline = rgb(72, 36, 6);
  s.outlineOpacity = 1.0f;
  s.shadow = {rgb(0, 0, 0), 0.55f, 0, 3, 2};
  s.extraAdvance = 2;
  return s;
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

GlyphPicture unpremultiply(const Canvas& canvas) {
  GlyphPicture out{canvas.width, canvas.height, canvas.left, canvas.top, {}};
  out.rgba.reserve(canvas.pixels.size() * 4);
  for (const auto& px : canvas.pixels) {
    const float a = px[3];
    // Divides the alpha back out: a stored 0.25 at alpha 0.5 is a straight 0.5, written as 128.
    // Clear pixels become all zeros and avoid a division by zero.
    const float inv = a > 0 ? 1.0f / a : 0.0f;
    out.rgba.push_back(a > 0 ? toByte(px[0] * inv) : 0);
    out.rgba.push_back(a > 0 ? toByte(px[1] * inv) : 0);
    out.rgba.push_back(a > 0 ? toByte(px[2] * inv) : 0);
    out.rgba.push_back(toByte(a));
  }
  return out;
}

// Smallest canvas that holds every layer, with one clear pixel around it.
Canvas canvasFor(const Coverage& shape, const Style& style) {
  int left = shape.left, top = shape.top, right = shape.right(), bottom = shape.bottom();
  for (const Layer* layer : {&style.shadow, &style.highlight}) {
    if (layer->opacity <= 0) continue;
    // Matches the reach of blur's two passes. For a shape from -28 to 0 with a shadow 2 down and
    // blur 2, the layers run from -30 to 6, and the canvas starts at -31 and is 38 high.
    const int spread = 2 * layer->blurRadius;
    left = std::min(left, shape.left + layer->dx - spread);
    top = std::min(top, shape.top + layer->dy - spread);
    right = std::max(right, shape.right() + layer->dx + spread);
    bottom = std::max(bottom, shape.bottom() + layer->dy + spread);
  }
  return Canvas(left - 1, top - 1, right - left + 2, bottom - top + 2);
}

void paintLayer(Canvas& canvas, const Coverage& shape, const Layer& layer) {
  if (layer.opacity <= 0) return;
  // Padding must come before the blur, which would otherwise cut the soft edge off at the shape's
  // box.
  Coverage soft = padded(shape, 2 * layer.blurRadius);
  blur(soft, layer.blurRadius);
  paint(canvas, soft, layer.dx, layer.dy, layer.opacity, [&](int) { return layer.colour; });
}

}  // namespace

// With capitals 28 high, y -28 gives the top colour, -14 the middle and 0 the bottom. Accents
// above and descenders below are clamped to the end colours.
Colour Gradient::at(float y, float capHeight) const {
  // t runs from 0 at the top of the capitals to 1 on the baseline.
  const float t = capHeight > 0 ? std::clamp((y + capHeight) / capHeight, 0.0f, 1.0f) : 0.5f;
  return t < 0.5f ? mix(top, middle, t * 2) : mix(middle, bottom, (t - 0.5f) * 2);
}

Style styleNamed(const std::string& name) {
  if (name == "white") return whiteStyle();
  if (name == "brown") return brownStyle();
  if (name == "gold") return goldStyle();
  throw std::runtime_error("unknown style \"" + name + "\" (white, brown or gold)");
}

GlyphPicture compose(const GlyphShapes& shapes, const Style& style, float capHeight) {
  const bool outlined = style.outlineRadius > 0 && shapes.outline.width > 0;
  // The shadow and the canvas follow the outer silhouette: the outline when there is one, else the
  // fill.
  const Coverage& body = outlined ? shapes.outline : shapes.fill;
  Canvas canvas = canvasFor(body, style);
  paintLayer(canvas, body, style.shadow);
  paintLayer(canvas, shapes.fill, style.highlight);
  // The outline map includes the glyph's inside, so it must be painted before the fill, which then
  // covers its centre.
  if (outlined)
    paint(canvas, shapes.outline, 0, 0, style.outlineOpacity, [&](int) { return style.outline; });
  // The added half samples the gradient at the middle of the pixel row.
  paint(canvas, shapes.fill, 0, 0, 1.0f,
        [&](int y) { return style.fill.at(static_cast<float>(y) + 0.5f, capHeight); });
  return unpremultiply(canvas);
}

}  // namespace fontbake
