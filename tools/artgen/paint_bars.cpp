// Bars: the vertical bonus bar, the experience bar (also the loading bar and
// achievement progress), their fills, caps, flash and shadow, and the
// achievement notice plate.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "painters.h"

namespace artgen {

namespace {

// Measuring by the shorter side lets one routine serve both the vertical bonus bar and the
// horizontal experience bar.
void trough(cairo_t* cr, double w, double h) {
  const double r = std::min(w, h) * 0.45;
  roundRect(cr, 1, 1, w - 2, h - 2, r);
  fillWith(cr, linear(0, 0, 0, h, {{0, hex("#0c0f16e6")}, {1, hex("#262c3ae6")}}));
  // The fill consumed the path, so the outline has to be built again for the stroke.
  roundRect(cr, 1, 1, w - 2, h - 2, r);
  setColour(cr, Rgba{0, 0, 0, 0.5});
  cairo_set_line_width(cr, std::min(w, h) * 0.08);
  cairo_stroke(cr);
}

void goldRim(cairo_t* cr, double w, double h, double thickness) {
  const double r = std::min(w, h) * 0.45, t = thickness;
  // A stroke straddles its path, so the path is inset by half the thickness: with t = 6 it lies at
  // 3.5 and the gold covers 0.5 to 6.5. The thin dark line below then runs along that inner edge.
  roundRect(cr, t / 2 + 0.5, t / 2 + 0.5, w - t - 1, h - t - 1, r);
  strokeWith(cr, goldGradient(0, h), t, true);
  // The preserved path has to be dropped, or the dark stroke would trace the gold outline too.
  cairo_new_path(cr);
  roundRect(cr, t + 0.5, t + 0.5, w - 2 * t - 1, h - 2 * t - 1, r - t / 2);
  setColour(cr, Rgba{0, 0, 0, 0.35});
  cairo_set_line_width(cr, t * 0.35);
  cairo_stroke(cr);
}

void bonusBack(cairo_t* cr, double w, double h) { trough(cr, w, h); }

// The gradient runs across the bar, so the shading is the same at every height.
void bonusFill(cairo_t* cr, double w, double h) {
  roundRect(cr, 0, 0, w, h, w * 0.3);
  fillWith(cr, linear(0, 0, w, 0, {{0, hex("#c65a0a")}, {0.35, hex("#ffcf3a")}, {0.55, hex("#ffe47a")}, {1, hex("#c65a0a")}}));
}

// A soft glow: the sine fades it to nothing at both sides, the bell curve fades it above and below
// the middle. At the centre the product is 1.1, capped to 1; at v = 0.2 it is about 0.4.
void bonusFillEnd(cairo_t* cr, double w, double h) {
  paintPixels(cr, w, h, [](double u, double v) {
    const double across = std::sin(u * std::numbers::pi);
    const double along = std::exp(-std::pow((v - 0.5) / 0.3, 2));
    return Rgba{1, 0.98, 0.8, std::min(1.0, across * along * 1.1)};
  });
}

void bonusFrame(cairo_t* cr, double w, double h) {
  goldRim(cr, w, h, w * 0.12);
  roundRect(cr, w * 0.2, h * 0.03, w * 0.14, h * 0.94, w * 0.07);
  setColour(cr, Rgba{1, 1, 1, 0.16});
  cairo_fill(cr);
}

// Discs are stacked from back to front, each covering the middle of the last. With w = 100 the
// gold has radius 46 and the blue 38.6, leaving a rim about 7 wide.
void counterPlate(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w * 0.46;
  ellipse(cr, cx, cy + w * 0.02, r, r);
  setColour(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  ellipse(cr, cx, cy, r, r);
  fillWith(cr, goldGradient(0, h));
  ellipse(cr, cx, cy, r * 0.84, r * 0.84);
  fillWith(cr, radial(cx, cy - r * 0.3, r * 0.1, r, {{0, hex("#3a4a7a")}, {1, hex("#121a36")}}));
  ellipse(cr, cx, cy - r * 0.45, r * 0.6, r * 0.3);
  setColour(cr, Rgba{1, 1, 1, 0.12});
  cairo_fill(cr);
}

void expBack(cairo_t* cr, double w, double h) { trough(cr, w, h); }

void expFill(cairo_t* cr, double w, double h) {
  roundRect(cr, 0, 0, w, h, h * 0.4);
  // The close stops at 0.45 and 0.55 make a quick change halfway down that reads as a glassy edge.
  fillWith(cr, linear(0, 0, 0, h, {{0, hex("#d8ff86")}, {0.45, hex("#7fd232")}, {0.55, hex("#62b81e")}, {1, hex("#3c8410")}}));
  roundRect(cr, h * 0.2, h * 0.1, w - h * 0.4, h * 0.25, h * 0.12);
  setColour(cr, Rgba{1, 1, 1, 0.3});
  cairo_fill(cr);
}

// Returns a painter holding its own copy of spread, where smaller means narrower: 0.15 of the
// width off centre, the glow is about 0.78 for spread 0.3 and 0.63 for 0.22.
Painter glowColumn(double spread) {
  return [spread](cairo_t* cr, double w, double h) {
    paintPixels(cr, w, h, [spread](double u, double v) {
      const double across = std::exp(-std::pow((u - 0.5) / spread, 2));
      const double along = std::sin(v * std::numbers::pi);
      // The square root holds the brightness up longer towards the ends; the max keeps it from
      // seeing a negative value.
      return Rgba{1, 1, 0.92, across * std::sqrt(std::max(0.0, along))};
    });
  };
}

// Takes its proportions from the height, as the bar is long and flat, where bonusFrame uses the
// width.
void expFrame(cairo_t* cr, double w, double h) {
  goldRim(cr, w, h, h * 0.12);
  roundRect(cr, h * 0.35, h * 0.16, w - h * 0.7, h * 0.16, h * 0.08);
  setColour(cr, Rgba{1, 1, 1, 0.22});
  cairo_fill(cr);
}

void levelMarker(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  // The shadow star is slightly larger and lower than the gold one, so its edge stays visible
  // around it.
  starPath(cr, cx, cy + w * 0.02, w * 0.49, w * 0.4, 12);
  setColour(cr, Rgba{0, 0, 0, 0.3});
  cairo_fill(cr);
  starPath(cr, cx, cy, w * 0.48, w * 0.39, 12);
  fillWith(cr, goldGradient(0, h));
  ellipse(cr, cx, cy, w * 0.33, w * 0.33);
  fillWith(cr, radial(cx, cy - w * 0.12, w * 0.02, w * 0.36, {{0, hex("#5aa8ff")}, {1, hex("#123f94")}}));
  ellipse(cr, cx, cy - w * 0.15, w * 0.22, w * 0.12);
  setColour(cr, Rgba{1, 1, 1, 0.22});
  cairo_fill(cr);
}

// The blur of 0.1 h fits within the 0.14 h margins above and below, so the shadow is not cut off
// there.
void expShadow(cairo_t* cr, double w, double h) {
  softRoundShadow(cr, w * 0.06, h * 0.14, w * 0.88, h * 0.72, h * 0.36, h * 0.1, 0.4);
}

// Only the rim and a highlight are painted; the middle stays transparent so that what lies beneath
// shows through.
void achievementBarGlass(cairo_t* cr, double w, double h) {
  const double r = h * 0.45;
  roundRect(cr, 2, 2, w - 4, h - 4, r);
  strokeWith(cr, linear(0, 0, 0, h, {{0, hex("#ffffff")}, {1, hex("#8a93a6")}}), h * 0.08, true);
  cairo_new_path(cr);
  roundRect(cr, h * 0.3, h * 0.12, w - h * 0.6, h * 0.3, h * 0.15);
  setColour(cr, Rgba{1, 1, 1, 0.25});
  cairo_fill(cr);
}

void noticeSlider(cairo_t* cr, double w, double h) {
  const double r = h * 0.3;
  softRoundShadow(cr, w * 0.03, h * 0.1, w * 0.94, h * 0.82, r, h * 0.06, 0.35);
  roundRect(cr, w * 0.02, h * 0.06, w * 0.96, h * 0.84, r);
  // Keeps the path so the gold stroke follows the same outline; that stroke then clears it for the
  // highlight.
  fillWith(cr, linear(0, 0, 0, h, {{0, hex("#4b5366")}, {1, hex("#1e222c")}}), true);
  strokeWith(cr, goldGradient(0, h), h * 0.05);
  roundRect(cr, w * 0.05, h * 0.13, w * 0.9, h * 0.3, r * 0.8);
  setColour(cr, Rgba{1, 1, 1, 0.08});
  cairo_fill(cr);
}

}  // namespace

// Keys must match the names in the frame table, because buildFrames exits when a frame has no
// painter. The two glowColumn entries differ only in spread.
void addBarArt(Registry& r) {
  r["hud_bonusbar_bk"] = bonusBack;
  r["hud_bonusbar_fill"] = bonusFill;
  r["hud_bonusbar_fill_end"] = bonusFillEnd;
  r["hud_bonusbar_frame"] = bonusFrame;
  r["hud_bonusbar_counter"] = counterPlate;
  r["hud_expbar"] = expBack;
  r["hud_expbar_fill"] = expFill;
  r["hud_expbar_fill_end"] = glowColumn(0.3);
  r["hud_expbar_flash"] = glowColumn(0.22);
  r["hud_expbar_frame"] = expFrame;
  r["hud_expbar_levelmarker"] = levelMarker;
  r["hud_expbar_shadow"] = expShadow;
  r["hud_bar_achievements"] = achievementBarGlass;
  r["hud_slider_long"] = noticeSlider;
}

}  // namespace artgen
