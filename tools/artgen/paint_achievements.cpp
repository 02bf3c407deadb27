// Achievement badges: a medal whose metal rises with the tier, the group's
// emblem (stars, wins, games won, level, high score) and the tier's target.

#include <cmath>
#include <string>

#include "painters.h"
#include "suits.h"

namespace artgen {

namespace {


// Colour codes for hex, used from top to bottom of the medal's gradient; the target plate uses
// light and dark only.
struct Metal {
  const char* light;
  const char* mid;
  const char* dark;
};

// The order matters: badge indexes this array with a zero-based tier.
constexpr Metal kTiers[] = {
    {"#ffd9b0", "#c07a3a", "#6a3a10"},  // bronze
    {"#ffffff", "#b8c0cc", "#5a6270"},  // silver
    {"#fff4b8", "#e6b030", "#8a5a08"},  // gold
    {"#d8fff8", "#4ac8c0", "#0c5a60"},  // jade
    {"#ffd0f0", "#c83a8a", "#5a0a3a"},  // ruby
};

// All sizes are fractions of the width. For w = 100 the disc has radius 40 around (50, 46), so it
// spans y 6 to 86, and the ribbon tails reach down to 99. The ribbons come first so that the disc
// covers their upper ends.
void medal(cairo_t* cr, double w, const Metal& m) {
  const double c = w / 2, r = w * 0.4;
  // side is -1 then 1, which mirrors one ribbon outline about the centre line.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, c + side * w * 0.08, c + r * 0.6);
    cairo_line_to(cr, c + side * w * 0.3, w * 0.97);
    cairo_line_to(cr, c + side * w * 0.18, w * 0.9);
    cairo_line_to(cr, c + side * w * 0.1, w * 0.99);
    cairo_line_to(cr, c - side * w * 0.04, c + r * 0.6);
    cairo_close_path(cr);
    setColour(cr, side < 0 ? hex("#2a64c8") : hex("#c8283a"));
    cairo_fill(cr);
  }
  // The same disc in translucent black, 0.02 w lower, shows below the rim as a shadow.
  ellipse(cr, c, c * 0.92 + w * 0.02, r, r);
  setColour(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  // Sixteen points with the inner radius at 0.9 of the outer give a toothed edge instead of a
  // pointed star.
  starPath(cr, c, c * 0.92, r, r * 0.9, 16);
  fillWith(cr, linear(0, c * 0.92 - r, 0, c * 0.92 + r, {{0, hex(m.light)}, {0.5, hex(m.mid)}, {1, hex(m.dark)}}));
  ellipse(cr, c, c * 0.92, r * 0.74, r * 0.74);
  fillWith(cr, radial(c, c * 0.8, w * 0.02, r, {{0, hex("#3a4a78")}, {1, hex("#0e1630")}}));
}

// Like the other emblems, takes the centre and a size s that scales every offset, so badge can
// call them all through one function type.
void emblemStar(cairo_t* cr, double c, double cy, double s) {
  starPath(cr, c, cy, s, s * 0.45);
  fillWith(cr, linear(0, cy - s, 0, cy + s, {{0, hex("#fff7b0")}, {1, hex("#f0a010")}}));
}

void emblemCup(cairo_t* cr, double c, double cy, double s) {
  cairo_move_to(cr, c - s * 0.6, cy - s * 0.7);
  cairo_line_to(cr, c + s * 0.6, cy - s * 0.7);
  cairo_curve_to(cr, c + s * 0.6, cy, c + s * 0.3, cy + s * 0.2, c + s * 0.1, cy + s * 0.25);
  cairo_line_to(cr, c + s * 0.1, cy + s * 0.5);
  cairo_line_to(cr, c + s * 0.4, cy + s * 0.7);
  cairo_line_to(cr, c - s * 0.4, cy + s * 0.7);
  cairo_line_to(cr, c - s * 0.1, cy + s * 0.5);
  cairo_line_to(cr, c - s * 0.1, cy + s * 0.25);
  cairo_curve_to(cr, c - s * 0.3, cy + s * 0.2, c - s * 0.6, cy, c - s * 0.6, cy - s * 0.7);
  cairo_close_path(cr);
  fillWith(cr, linear(0, cy - s, 0, cy + s, {{0, hex("#fff7b0")}, {1, hex("#e09a10")}}));
}

// i - 1 runs through -1, 0 and 1, spreading the cards evenly about c with the heart between two
// spades.
void emblemCards(cairo_t* cr, double c, double cy, double s) {
  for (int i = 0; i < 3; ++i) {
    MiniCard card{c + (i - 1) * s * 0.35, cy + s * 0.1, s * 0.75, MiniKind::Face,
                  i == 1 ? Suit::Heart : Suit::Spade, nullptr, (i - 1) * 0.35};
    drawMiniCard(cr, card);
  }
}

// The three chevrons form one path filled once, so a single gradient runs over the whole stack.
// Each is 0.18 s thick and they sit 0.42 s apart, which leaves gaps of 0.24 s.
void emblemLevel(cairo_t* cr, double c, double cy, double s) {
  for (int i = 0; i < 3; ++i) {
    const double y = cy + s * 0.45 - i * s * 0.42;
    cairo_move_to(cr, c - s * 0.6, y + s * 0.2);
    cairo_line_to(cr, c, y - s * 0.25);
    cairo_line_to(cr, c + s * 0.6, y + s * 0.2);
    cairo_line_to(cr, c + s * 0.6, y + s * 0.02);
    cairo_line_to(cr, c, y - s * 0.43);
    cairo_line_to(cr, c - s * 0.6, y + s * 0.02);
    cairo_close_path(cr);
  }
  fillWith(cr, linear(0, cy - s, 0, cy + s, {{0, hex("#d8ffa0")}, {1, hex("#4ab01c")}}));
}

void emblemCrown(cairo_t* cr, double c, double cy, double s) {
  cairo_move_to(cr, c - s * 0.7, cy + s * 0.5);
  cairo_line_to(cr, c - s * 0.8, cy - s * 0.45);
  cairo_line_to(cr, c - s * 0.35, cy);
  cairo_line_to(cr, c, cy - s * 0.7);
  cairo_line_to(cr, c + s * 0.35, cy);
  cairo_line_to(cr, c + s * 0.8, cy - s * 0.45);
  cairo_line_to(cr, c + s * 0.7, cy + s * 0.5);
  cairo_close_path(cr);
  fillWith(cr, linear(0, cy - s, 0, cy + s, {{0, hex("#fff7b0")}, {1, hex("#e09a10")}}));
  // The jewels are painted after the crown's fill, which would otherwise hide them; only the
  // middle one is red.
  for (int i = -1; i <= 1; ++i) {
    ellipse(cr, c + i * s * 0.35, cy + s * 0.25, s * 0.09, s * 0.09);
    setColour(cr, i == 0 ? hex("#e8283a") : hex("#2a8ae8"));
    cairo_fill(cr);
  }
}

using Emblem = void (*)(cairo_t*, double, double, double);

// Captures by value because the painter is stored and runs long after this call returns. The
// height is ignored, so everything scales with the width.
Painter badge(Emblem emblem, int tier, std::string target) {
  return [emblem, tier, target](cairo_t* cr, double w, double) {
    medal(cr, w, kTiers[tier]);
    const double c = w / 2, cy = c * 0.92;
    // Raised a little above the disc's centre to leave room for the target plate.
    emblem(cr, c, cy - w * 0.05, w * 0.2);
    // The plate widens with the text: "5" gives 0.23 w, "135" or "70%" gives 0.37 w.
    const double bw = w * (0.16 + 0.07 * static_cast<double>(target.size())), by = cy + w * 0.2;
    roundRect(cr, c - bw / 2, by - w * 0.08, bw, w * 0.16, w * 0.05);
    fillWith(cr, linear(0, by - w * 0.08, 0, by + w * 0.08, {{0, hex(kTiers[tier].light)}, {1, hex(kTiers[tier].dark)}}));
    fillText(cr, target, c, by, w * 0.12, Face::SansBold, hex("#1a1004"));
  };
}

}  // namespace

void addAchievementIcons(Registry& r) {
  const char* stars[] = {"5", "20", "45", "85", "135"};
  const char* wins[] = {"10", "30", "60", "100", "150"};
  const char* levels[] = {"2", "5", "9", "14", "20"};
  // t indexes both the metals and the target lists, while frame names count from 1: t = 2 makes
  // "hud_icon_achievement_1_3" in gold with target "45". Each list needs five entries.
  for (int t = 0; t < 5; ++t) {
    const std::string tier = std::to_string(t + 1);
    r["hud_icon_achievement_1_" + tier] = badge(emblemStar, t, stars[t]);
    r["hud_icon_achievement_2_" + tier] = badge(emblemCup, t, wins[t]);
    r["hud_icon_achievement_4_" + tier] = badge(emblemLevel, t, levels[t]);
  }
  // Groups 3 and 5 have a single badge, so their metal is picked directly: index 2 is gold, 4 is
  // ruby.
  r["hud_icon_achievement_3_1"] = badge(emblemCards, 2, "15");
  r["hud_icon_achievement_5_1"] = badge(emblemCrown, 4, "70%");
}

}  // namespace artgen
