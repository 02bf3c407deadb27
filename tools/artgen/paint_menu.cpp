// Main-menu and award art: the menu cards, their shadow, ribbon and info tab,
// stars, padlock, icon plates, the winning crest and firework particles.

#include <cmath>
#include <numbers>

#include "painters.h"
#include "suits.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// The frame and the face share a corner centre, because the inner radius is reduced by the rim
// width. The card is the background for the bands, wells and drawings of its callers, so it has to
// be painted before them.
void cardBody(cairo_t* cr, double w, double h, const char* top, const char* bottom) {
  const double r = w * 0.09, rim = w * 0.035;
  roundRect(cr, 0.5, 0.5, w - 1, h - 1, r);
  fillWith(cr, goldGradient(0, h));
  roundRect(cr, rim, rim, w - 2 * rim, h - 2 * rim, r - rim);
  fillWith(cr, linear(0, 0, 0, h, {{0, hex(top)}, {1, hex(bottom)}}));
  // The fill has used up the path, so the same outline is built again for the dark line along the
  // inner edge of the frame.
  roundRect(cr, rim, rim, w - 2 * rim, h - 2 * rim, r - rim);
  setColour(cr, Rgba{0, 0, 0, 0.35});
  cairo_set_line_width(cr, rim * 0.5);
  cairo_stroke(cr);
  // The clip keeps the sheen inside the rounded face. The restore lifts it again; otherwise
  // whatever the caller draws next would be clipped too.
  cairo_save(cr);
  roundRect(cr, rim, rim, w - 2 * rim, h - 2 * rim, r - rim);
  cairo_clip(cr);
  // The ellipse is centred above the card and reaches down to 0.23 h, which is also where its
  // gradient ends.
  ellipse(cr, w * 0.5, -h * 0.05, w * 0.9, h * 0.28);
  fillWith(cr, linear(0, 0, 0, h * 0.23, {{0, Rgba{1, 1, 1, 0.14}}, {1, Rgba{1, 1, 1, 0.02}}}));
  cairo_restore(cr);
}

// The left edge and width repeat the 0.035 w rim of cardBody, so the band fills the face from side
// to side. If the rim changes there, these numbers must follow.
void titleBand(cairo_t* cr, double w, double y, double h) {
  cairo_rectangle(cr, w * 0.035, y, w * 0.93, h);
  fillWith(cr, linear(0, y, 0, y + h, {{0, Rgba{0, 0, 0, 0.05}}, {0.5, Rgba{0, 0, 0, 0.3}}, {1, Rgba{0, 0, 0, 0.05}}}));
}

// Here side is the size of the icon to be placed; the well is 12 percent larger and centred on cy,
// leaving 0.06 of side around it.
void iconWell(cairo_t* cr, double w, double h, double cy, double side) {
  roundRect(cr, w / 2 - side * 0.56, cy - side * 0.56, side * 1.12, side * 1.12, side * 0.18);
  setColour(cr, Rgba{1, 1, 1, 0.1});
  cairo_fill_preserve(cr);
  setColour(cr, Rgba{1, 1, 1, 0.18});
  cairo_set_line_width(cr, w * 0.008);
  cairo_stroke(cr);
  (void)h;
}

// Game card: stars along the top, title at 0.325 of the height, icon below.
void gameCard(cairo_t* cr, double w, double h) {
  cardBody(cr, w, h, "#2a86c2", "#0d3359");
  // The band runs from 0.25 h to 0.40 h, so its middle is the title height of 0.325 h.
  titleBand(cr, w, h * 0.25, h * 0.15);
  const double side = 0.55 * w;
  // The well is anchored to the bottom edge. With w = 200, side is 110, the centre lies 96.25
  // above the bottom and the well ends 34.65 above it, whatever the height.
  iconWell(cr, w, h, h - 0.875 * side, side);
}

void continueCard(cairo_t* cr, double w, double h) {
  cardBody(cr, w, h, "#f0873a", "#8c2a0c");
  // The cream strip is opaque and covers the sheen of the card at the top, while the title band
  // sits near the bottom. The well between them is placed by height, unlike on the game card.
  const double y = h * 0.035, bh = h * 0.14;
  cairo_rectangle(cr, w * 0.035, y, w * 0.93, bh);
  fillWith(cr, linear(0, y, 0, y + bh, {{0, hex("#fff4c8")}, {1, hex("#f0c45a")}}));
  titleBand(cr, w, h * 0.78, h * 0.13);
  iconWell(cr, w, h, h * 0.45, 0.55 * w);
}

void comingSoonCard(cairo_t* cr, double w, double h) {
  cardBody(cr, w, h, "#6a6f8e", "#25283a");
  titleBand(cr, w, h * 0.25, h * 0.15);
  // The hourglass is one closed outline of half-width s and half-height 1.3 s, narrowing to 0.15 s
  // at cy. With w = 200, s is 40 and the neck is 12 wide.
  const double cx = w / 2, cy = h * 0.7, s = w * 0.2;
  cairo_move_to(cr, cx - s, cy - s * 1.3);
  cairo_line_to(cr, cx + s, cy - s * 1.3);
  cairo_curve_to(cr, cx + s, cy - s * 0.4, cx + s * 0.15, cy - s * 0.2, cx + s * 0.15, cy);
  cairo_curve_to(cr, cx + s * 0.15, cy + s * 0.2, cx + s, cy + s * 0.4, cx + s, cy + s * 1.3);
  cairo_line_to(cr, cx - s, cy + s * 1.3);
  cairo_curve_to(cr, cx - s, cy + s * 0.4, cx - s * 0.15, cy + s * 0.2, cx - s * 0.15, cy);
  cairo_curve_to(cr, cx - s * 0.15, cy - s * 0.2, cx - s, cy - s * 0.4, cx - s, cy - s * 1.3);
  cairo_close_path(cr);
  setColour(cr, Rgba{1, 1, 1, 0.22});
  cairo_set_line_width(cr, w * 0.025);
  cairo_stroke(cr);
}

void softShadow(cairo_t* cr, double w, double h) {
  // The margins are taken from w on both axes, so they are equally wide on the four sides of a
  // tall card.
  softRoundShadow(cr, w * 0.06, w * 0.06, w * 0.88, h - w * 0.12, w * 0.1, w * 0.05, 0.55);
}

void ribbon(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w * 0.12, 0);
  cairo_line_to(cr, w * 0.88, 0);
  cairo_line_to(cr, w * 0.88, h * 0.97);
  // The tails reach 0.97 h and the notch rises to 0.78 h in the middle, giving the swallow-tail
  // end.
  cairo_line_to(cr, w * 0.5, h * 0.78);
  cairo_line_to(cr, w * 0.12, h * 0.97);
  cairo_close_path(cr);
  // The last argument keeps the path after filling, so the gold trim can be stroked along the same
  // outline.
  fillWith(cr, linear(0, 0, w, 0, {{0, hex("#8e0f1a")}, {0.45, hex("#e8323c")}, {1, hex("#8e0f1a")}}), true);
  strokeWith(cr, goldGradient(0, h), w * 0.06);
  starPath(cr, w * 0.5, h * 0.42, w * 0.28, w * 0.12);
  fillWith(cr, goldGradient(h * 0.25, h * 0.6), true);
  setColour(cr, hex("#6a3a08"));
  cairo_set_line_width(cr, w * 0.025);
  cairo_stroke(cr);
}

// Sits in the card's lower left corner: square corner radii there match the
// card's, the top right is rounded wide.
void infoTab(cairo_t* cr, double w, double h) {
  // The outline runs clockwise from the left side. The two left corners use the small radius and
  // the top right the big one; the bottom right stays square. The two top radii together take 0.72
  // w, so they fit beside each other.
  const double small = w * 0.22, big = w * 0.5;
  cairo_move_to(cr, 0, small);
  cairo_arc(cr, small, small, small, kPi, 1.5 * kPi);
  cairo_line_to(cr, w - big, 0);
  cairo_arc(cr, w - big, big, big, 1.5 * kPi, 2 * kPi);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, small, h);
  cairo_arc(cr, small, h - small, small, 0.5 * kPi, kPi);
  cairo_close_path(cr);
  fillWith(cr, goldGradient(0, h));
  const double cx = w * 0.45, cy = h * 0.52, r = w * 0.27;
  ellipse(cr, cx, cy, r, r);
  fillWith(cr, radial(cx, cy - r * 0.4, r * 0.1, r, {{0, hex("#3f6fc0")}, {1, hex("#102a66")}}));
  fillText(cr, "i", cx, cy, r * 1.3, Face::SerifBold, hex("#ffffff"));
}

Painter mediumStar(bool earned) {
  return [earned](cairo_t* cr, double w, double h) {
    // The centre is slightly below the middle because a star reaches further up from its centre
    // than down.
    const double cx = w / 2, cy = h * 0.53, outer = h * 0.5, inner = outer * 0.48;
    starPath(cr, cx, cy, outer, inner);
    if (earned) {
      fillWith(cr, linear(0, 0, 0, h, {{0, hex("#fff7b0")}, {0.5, hex("#ffc81e")}, {1, hex("#d87a06")}}), true);
      setColour(cr, hex("#7a4204"));
    } else {
      // An unearned star has a translucent dark fill and a pale outline, so it reads as an empty
      // slot. The shape is the same as for an earned one, and the two frames line up.
      fillWith(cr, linear(0, 0, 0, h, {{0, hex("#2c3344cc")}, {1, hex("#151a26cc")}}), true);
      setColour(cr, Rgba{1, 1, 1, 0.55});
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, h * 0.06);
    cairo_stroke(cr);
    if (earned) {
      starPath(cr, cx, cy - h * 0.05, outer * 0.5, inner * 0.5);
      setColour(cr, Rgba{1, 1, 1, 0.35});
      cairo_fill(cr);
    }
  };
}

void padlock(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  // Clearing the path matters because cairo_arc would otherwise join its start to any leftover
  // current point.
  cairo_new_path(cr);
  cairo_arc(cr, cx, h * 0.4, w * 0.22, kPi, 2 * kPi);
  cairo_line_to(cr, cx + w * 0.22, h * 0.5);
  cairo_set_line_width(cr, w * 0.1);
  setColour(cr, hex("#5a5f6a"));
  cairo_stroke_preserve(cr);
  cairo_move_to(cr, cx - w * 0.22, h * 0.4);
  cairo_line_to(cr, cx - w * 0.22, h * 0.5);
  cairo_stroke(cr);
  // The shackle is built a second time for the metal stroke. It is 0.06 w wide over the dark 0.1
  // w, which leaves an edge of 0.02 w on both sides.
  cairo_new_path(cr);
  cairo_arc(cr, cx, h * 0.4, w * 0.22, kPi, 2 * kPi);
  cairo_line_to(cr, cx + w * 0.22, h * 0.5);
  cairo_move_to(cr, cx - w * 0.22, h * 0.4);
  cairo_line_to(cr, cx - w * 0.22, h * 0.5);
  strokeWith(cr, linear(0, 0, w, 0, {{0, hex("#c9ced8")}, {0.5, hex("#ffffff")}, {1, hex("#8d93a0")}}), w * 0.06);
  // The body starts at 0.46 h while the legs end at 0.5 h, so it has to be painted after the
  // shackle to cover their ends.
  roundRect(cr, w * 0.14, h * 0.46, w * 0.72, h * 0.48, w * 0.1);
  fillWith(cr, goldGradient(h * 0.46, h * 0.94), true);
  setColour(cr, hex("#6a4208"));
  cairo_set_line_width(cr, w * 0.03);
  cairo_stroke(cr);
  ellipse(cr, cx, h * 0.64, w * 0.07, w * 0.07);
  cairo_move_to(cr, cx - w * 0.035, h * 0.66);
  cairo_line_to(cr, cx + w * 0.035, h * 0.66);
  cairo_line_to(cr, cx + w * 0.05, h * 0.82);
  cairo_line_to(cr, cx - w * 0.05, h * 0.82);
  cairo_close_path(cr);
  setColour(cr, hex("#3a2404"));
  cairo_fill(cr);
}

void iconPlate(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.03, h * 0.04, w * 0.94, h * 0.94, h * 0.2);
  setColour(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  roundRect(cr, w * 0.03, h * 0.02, w * 0.94, h * 0.92, h * 0.2);
  fillWith(cr, goldGradient(0, h), true);
  // The gold fill kept its path, so it must be dropped here; otherwise the dark centre would be
  // filled over the gold frame as well.
  cairo_new_path(cr);
  roundRect(cr, w * 0.08, h * 0.08, w * 0.84, h * 0.8, h * 0.15);
  fillWith(cr, radial(w / 2, h * 0.4, h * 0.05, w * 0.6, {{0, hex("#2d3f66")}, {1, hex("#101828")}}));
}

void achievementRing(cairo_t* cr, double w, double) {
  const double c = w / 2;
  // The ring is made of two full discs: the dark one, 0.07 w smaller in radius, covers the middle
  // of the gold one.
  ellipse(cr, c, c, w * 0.47, w * 0.47);
  fillWith(cr, goldGradient(0, w));
  ellipse(cr, c, c, w * 0.4, w * 0.4);
  fillWith(cr, radial(c, c * 0.8, w * 0.05, w * 0.45, {{0, hex("#3a4a70")}, {1, hex("#0f1626")}}));
}

// The layers go down in order: a shadow 0.06 of the radius lower, the gold body, its outline and a
// half-size highlight. Every measure scales with outer, so one routine serves the single star and
// the crest.
void shinyStar(cairo_t* cr, double cx, double cy, double outer) {
  starPath(cr, cx, cy + outer * 0.06, outer, outer * 0.48);
  setColour(cr, Rgba{0, 0, 0, 0.3});
  cairo_fill(cr);
  starPath(cr, cx, cy, outer, outer * 0.48);
  fillWith(cr, linear(0, cy - outer, 0, cy + outer, {{0, hex("#fffbd0")}, {0.45, hex("#ffd02a")}, {1, hex("#d06a04")}}), true);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, hex("#8a4a04"));
  cairo_set_line_width(cr, outer * 0.07);
  cairo_stroke(cr);
  starPath(cr, cx, cy - outer * 0.1, outer * 0.5, outer * 0.24);
  setColour(cr, Rgba{1, 1, 1, 0.35});
  cairo_fill(cr);
}

void bigStar(cairo_t* cr, double w, double) { shinyStar(cr, w / 2, w * 0.53, w * 0.46); }

void winningCrest(cairo_t* cr, double w, double h) {
  ellipse(cr, w / 2, h * 0.55, w * 0.48, h * 0.45);
  fillWith(cr, radial(w / 2, h * 0.55, 0, w * 0.48, {{0, Rgba{1, 0.95, 0.6, 0.55}}, {1, Rgba{1, 0.9, 0.4, 0}}}));
  // The side stars come first and the larger middle star last, so it overlaps them. Positions
  // across use w but radii use h, so the amount of overlap depends on the canvas proportions.
  shinyStar(cr, w * 0.22, h * 0.6, h * 0.3);
  shinyStar(cr, w * 0.78, h * 0.6, h * 0.3);
  shinyStar(cr, w * 0.5, h * 0.46, h * 0.42);
}

Painter particle(const char* colour) {
  return [colour](cairo_t* cr, double w, double h) {
    // The colour is parsed once per call, before the pixel loop. The painter holds just the
    // pointer until then, so the string must outlive it.
    const Rgba c = hex(colour);
    paintPixels(cr, w, h, [c](double u, double v) {
      // The coordinates are remapped to run from -1 to 1 with the origin in the middle of the
      // sprite.
      const double x = (u - 0.5) * 2, y = (v - 0.5) * 2;
      const double d = std::sqrt(x * x + y * y);
      const double core = std::exp(-d * d * 9);
      // The product x * y is zero on both axes, so brightness stays full along them and falls off
      // quickly between, giving a four-pointed flare. The factor 1 - d fades it out at the edge,
      // and the max stops it going negative in the corners.
      const double rays = std::exp(-std::abs(x * y) * 40) * std::max(0.0, 1 - d);
      // In the centre the sum is 1 + 0.9, so it has to be capped at full opacity. The colour is
      // mixed up to 70 percent with white there and returns to the plain tint as the core fades.
      const double a = std::min(1.0, core + rays * 0.9);
      return Rgba{mix(c, Rgba{1, 1, 1, 1}, core * 0.7).r, mix(c, Rgba{1, 1, 1, 1}, core * 0.7).g,
                  mix(c, Rgba{1, 1, 1, 1}, core * 0.7).b, a};
    });
  };
}

}  // namespace

// Plain functions are stored directly, while mediumStar and particle are called here to produce
// painters with their variant fixed. One plate serves two names, so a change to iconPlate shows in
// both places.
void addMenuArt(Registry& r) {
  r["hud_mainmenubutton"] = gameCard;
  r["hud_mainmenubutton_cont"] = continueCard;
  r["hud_mainmenubutton_comsoon"] = comingSoonCard;
  r["hud_mainmenubutton_shadow"] = softShadow;
  r["hud_mainmenubutton_topribbon"] = ribbon;
  r["hud_button_main_info_integrated"] = infoTab;
  r["hud_single_star_medium"] = mediumStar(true);
  r["hud_single_star_medium_empty"] = mediumStar(false);
  r["hud_icon_lock"] = padlock;
  r["hud_info_gameico_placement"] = iconPlate;
  r["hud_info_gameico_placement_stats"] = iconPlate;
  r["hud_icon_achievement_frame"] = achievementRing;
  r["hud_icon_star_big"] = bigStar;
  r["hud_stars_winning"] = winningCrest;
  r["hud_particle_1"] = particle("#ffd23a");
  r["hud_particle_2"] = particle("#ff4a4a");
  r["hud_particle_3"] = particle("#5aff6a");
  r["hud_particle_4"] = particle("#4ab4ff");
  r["hud_particle_5"] = particle("#d27aff");
}

}  // namespace artgen
