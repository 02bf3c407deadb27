// Buttons: square and wide glossy buttons with idle and pressed frames, the
// paging arrows, the credits button, tick boxes and the icons laid on buttons.

#include <cmath>
#include <numbers>
#include <string>

#include "painters.h"
#include "suits.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// The members point at hex colour strings and don't own them. Painters copy this struct into their
// captures, so the strings must outlive the painters; the string literals used here do.
struct ButtonColours {
  const char* top;
  const char* bottom;
  const char* rim;
};

// A glossy rounded body; pressed buttons are darker, flatter and sit lower.
void glossyBody(cairo_t* cr, double x, double y, double w, double h, double r, ButtonColours c, bool pressed) {
  // The drop is given back as extra body height below, so with h = 100 the idle body runs from 0
  // to 90 and the pressed one from 4 to 98.
  const double drop = pressed ? h * 0.04 : 0;
  // The dark base is painted first and ends at y + h in both states. With h = 100 it spans 6 to
  // 100, so the body painted over it leaves a lip of 10 when idle and 2 when pressed; that
  // shrinking lip is what makes the button look pushed in.
  roundRect(cr, x, y + h * 0.06, w, h * 0.94, r);
  setColour(cr, shade(hex(c.rim), 0.7));
  cairo_fill(cr);
  const double bodyH = h * 0.94 - (pressed ? 0 : h * 0.04);
  roundRect(cr, x, y + drop, w, bodyH, r);
  setColour(cr, hex(c.rim));
  cairo_fill(cr);
  // Taking the shorter side keeps the rim equally thick on wide and square buttons. The face
  // radius below is r - inset, so a caller's radius has to stay larger than this inset.
  const double inset = std::min(w, h) * 0.05;
  const double f = pressed ? 0.82 : 1.0;
  roundRect(cr, x + inset, y + drop + inset, w - 2 * inset, bodyH - 2 * inset, r - inset);
  // The gradient runs over the shifted body, so the shading travels down with a pressed button.
  // The stop at 0.55 is a blend weighted by 0.6, and the factor f dims the three stops alike.
  fillWith(cr, linear(0, y + drop, 0, y + drop + bodyH,
                      {{0, shade(hex(c.top), f)}, {0.55, shade(mix(hex(c.top), hex(c.bottom), 0.6), f)},
                       {1, shade(hex(c.bottom), f)}}));
  gloss(cr, x + inset, y + drop + inset, w - 2 * inset, bodyH - 2 * inset, r - inset, pressed ? 0.45 : 1.0);
}

constexpr ButtonColours kSquare{"#62b4ff", "#1c5bb8", "#123a78"};
constexpr ButtonColours kGreen{"#b4ea62", "#4c9a1c", "#2c5e0c"};
constexpr ButtonColours kRed{"#ffa07c", "#d7402a", "#7e1c10"};
constexpr ButtonColours kGoldButton{"#ffe88e", "#dc9c22", "#81520c"};

// The state is captured by value, so the two frames are independent painters that share one
// geometry and differ only in what glossyBody does with the flag.
Painter squareButton(bool pressed) {
  return [pressed](cairo_t* cr, double w, double h) {
    glossyBody(cr, w * 0.03, h * 0.03, w * 0.94, h * 0.94, w * 0.22, kSquare, pressed);
  };
}

// The corner radius comes from the height, not the width: 0.42 h against a body 0.94 h high is
// nearly half, which gives almost semicircular ends however long the button is.
Painter wideButton(ButtonColours colours, bool pressed) {
  return [colours, pressed](cairo_t* cr, double w, double h) {
    glossyBody(cr, w * 0.01, h * 0.03, w * 0.98, h * 0.94, h * 0.42, colours, pressed);
  };
}

// The box stops a tenth short of each edge, which leaves a margin for the soft falloff around it.
// It needs no state and so has the painter signature itself, with no factory around it.
void squareShadow(cairo_t* cr, double w, double h) {
  softRoundShadow(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.8, w * 0.2, w * 0.08, 0.45);
}

// Paging arrow: a round golden button with a brown triangle. The pressed
// frames are smaller and leave the outer columns clear (the right one sits
// in its left 42 columns).
Painter arrow(bool right, bool pressed) {
  return [right, pressed](cairo_t* cr, double w, double h) {
    // Worked at w = 48: the pressed diameter is 41.28, so the right arrow covers 0.5 to 41.78 and
    // stays within 42 columns, while the left one covers 6.22 to 47.5. Idle arrows are centred
    // with a diameter of 45.12.
    const double d = pressed ? w * 0.86 : w * 0.94;
    const double cx = pressed ? (right ? d / 2 + 0.5 : w - d / 2 - 0.5) : w / 2, cy = h / 2;
    // A square box with a radius of half its side turns the rounded body into a disc.
    glossyBody(cr, cx - d / 2, cy - d / 2, d, d, d / 2, kGoldButton, pressed);
    // The sign in dir mirrors the triangle, so one path serves both directions. With d = 100 the
    // tip lies 26.4 ahead of cx and the flat side 15.4 behind it, which keeps the triangle
    // visually centred although its tip reaches further.
    const double s = d * 0.22, dir = right ? 1 : -1, ty = cy - d * 0.02;
    cairo_move_to(cr, cx + dir * s * 1.2, ty);
    cairo_line_to(cr, cx - dir * s * 0.7, ty - s * 1.2);
    cairo_line_to(cr, cx - dir * s * 0.7, ty + s * 1.2);
    cairo_close_path(cr);
    setColour(cr, hex("#5a3206"));
    cairo_fill(cr);
  };
}

// The radius is half the body width, so on a square canvas this is a disc. Its dark face and gold
// rim are given inline because no other button shares them.
Painter creditsButton(bool pressed) {
  return [pressed](cairo_t* cr, double w, double h) {
    glossyBody(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.46, {"#3c4a78", "#141b36", "#b78a2a"}, pressed);
  };
}

Painter tickBox(bool ticked) {
  return [ticked](cairo_t* cr, double w, double h) {
    // The shadow has the same size as the gold frame painted next but starts 0.03 h lower, so just
    // a sliver shows beneath it.
    roundRect(cr, w * 0.06, h * 0.08, w * 0.88, h * 0.88, w * 0.2);
    setColour(cr, Rgba{0, 0, 0, 0.35});
    cairo_fill(cr);
    roundRect(cr, w * 0.06, h * 0.05, w * 0.88, h * 0.88, w * 0.2);
    fillWith(cr, linear(0, 0, w, h, {{0, hex("#fff0b0")}, {0.5, hex("#e0b04a")}, {1, hex("#9a6a18")}}));
    roundRect(cr, w * 0.14, h * 0.13, w * 0.72, h * 0.72, w * 0.13);
    fillWith(cr, linear(0, h * 0.13, 0, h * 0.85, {{0, hex("#2a2f3a")}, {1, hex("#474e5e")}}));
    // Both frames have painted the identical box by this point; the empty one stops here, so
    // swapping the frames changes nothing but the tick.
    if (!ticked) return;
    // Round caps and joins soften the ends and the elbow of the tick. They are context state and
    // are not restored here, so they remain set on cr afterwards.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, w * 0.27, h * 0.5);
    cairo_line_to(cr, w * 0.45, h * 0.68);
    cairo_line_to(cr, w * 0.8, h * 0.22);
    setColour(cr, Rgba{0, 0, 0, 0.4});
    cairo_set_line_width(cr, w * 0.17);
    // The path is kept so that the green stroke follows the same line. The widths 0.17 w and 0.11
    // w leave a dark border of 0.03 w on each side.
    cairo_stroke_preserve(cr);
    strokeWith(cr, linear(0, h * 0.2, 0, h * 0.7, {{0, hex("#c8ff7a")}, {1, hex("#43b01c")}}), w * 0.11);
  };
}

// Icons are white shapes with a soft dark edge, drawn inside the middle of
// the button face.
void iconInk(cairo_t* cr, double w) {
  // The caller must have built the complete icon outline as the current path. The edge is stroked
  // first and the path preserved, then the fill covers the inner half of the stroke, leaving about
  // 0.025 w of dark edge outside the shape.
  setColour(cr, Rgba{0, 0, 0, 0.3});
  cairo_set_line_width(cr, w * 0.05);
  cairo_stroke_preserve(cr);
  fillWith(cr, linear(0, w * 0.25, 0, w * 0.75, {{0, hex("#ffffff")}, {1, hex("#dbe8ff")}}));
}

// Both axes are measured in w, as in the other icons, so the canvas is expected to be square. The
// door is a notch in the single outline, between 0.43 w and 0.57 w, and therefore shows the button
// face through it.
void homeIcon(cairo_t* cr, double w, double) {
  cairo_move_to(cr, w * 0.5, w * 0.22);
  cairo_line_to(cr, w * 0.8, w * 0.48);
  cairo_line_to(cr, w * 0.71, w * 0.48);
  cairo_line_to(cr, w * 0.71, w * 0.76);
  cairo_line_to(cr, w * 0.57, w * 0.76);
  cairo_line_to(cr, w * 0.57, w * 0.6);
  cairo_line_to(cr, w * 0.43, w * 0.6);
  cairo_line_to(cr, w * 0.43, w * 0.76);
  cairo_line_to(cr, w * 0.29, w * 0.76);
  cairo_line_to(cr, w * 0.29, w * 0.48);
  cairo_line_to(cr, w * 0.2, w * 0.48);
  cairo_close_path(cr);
  iconInk(cr, w);
}

// The text is turned into a path rather than painted, which lets iconInk treat a character like a
// drawn shape. The size is a fraction of w.
void glyphIcon(cairo_t* cr, double w, const char* glyph, Face face, double size) {
  textPath(cr, glyph, w / 2, w / 2, w * size, face);
  iconInk(cr, w);
}

void questionIcon(cairo_t* cr, double w, double) { glyphIcon(cr, w, "?", Face::SansBold, 0.5); }

// It repeats the stroke-then-fill order of iconInk with a thinner edge, because iconInk has its
// white ramp built in.
void infoGoldIcon(cairo_t* cr, double w, double) {
  textPath(cr, "i", w / 2, w / 2, w * 0.5, Face::SerifBold);
  setColour(cr, Rgba{0, 0, 0, 0.35});
  cairo_set_line_width(cr, w * 0.04);
  cairo_stroke_preserve(cr);
  fillWith(cr, linear(0, w * 0.25, 0, w * 0.75, {{0, hex("#fff3c2")}, {1, hex("#d49a2a")}}));
}

void moreIcon(cairo_t* cr, double w, double) {
  // The chevrons start at 0.33 w and 0.53 w and their tips reach 0.50 w and 0.70 w. Both stay in
  // one path, so a single iconInk call edges and shades them together.
  for (int i = 0; i < 2; ++i) {
    const double x = w * (0.33 + i * 0.2);
    cairo_move_to(cr, x, w * 0.3);
    cairo_line_to(cr, x + w * 0.17, w * 0.5);
    cairo_line_to(cr, x, w * 0.7);
    cairo_line_to(cr, x - w * 0.07, w * 0.64);
    cairo_line_to(cr, x + w * 0.05, w * 0.5);
    cairo_line_to(cr, x - w * 0.07, w * 0.36);
    cairo_close_path(cr);
  }
  iconInk(cr, w);
}

// This adds a closed outline to the current path and leaves painting to the caller. It follows the
// outer arc from start to end, goes round the arrowhead and returns along the inner arc. The sweep
// has to be positive, since cairo_arc adds full turns to an end angle that is smaller than the
// start.
void circularArrow(cairo_t* cr, double cx, double cy, double r, double start, double sweep, double thick) {
  const double end = start + sweep;
  // Without a new sub-path cairo would draw a line from the previous current point, here the end
  // of an earlier arrow, to the start of this arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r + thick / 2, start, end);
  // (hx, hy) is the middle of the band at its end, n points outwards along the radius and t along
  // the direction of travel. The barbs sit 1.1 thick to either side, beyond the band's own 0.5,
  // and the tip lies 1.65 thick ahead.
  const double hx = cx + r * std::cos(end), hy = cy + r * std::sin(end);
  const double tx = -std::sin(end), ty = std::cos(end), nx = std::cos(end), ny = std::sin(end);
  const double head = thick * 1.1;
  cairo_line_to(cr, hx + nx * head, hy + ny * head);
  cairo_line_to(cr, hx + tx * head * 1.5, hy + ty * head * 1.5);
  cairo_line_to(cr, hx - nx * head, hy - ny * head);
  cairo_arc_negative(cr, cx, cy, r - thick / 2, end, start);
  cairo_close_path(cr);
}

void reshuffleIcon(cairo_t* cr, double w, double) {
  // The two starts differ by half a turn, so the arrows are each other's rotation. Each sweeps 126
  // degrees and leaves 54 before the next tail; the head takes about 33 of these, so a longer
  // sweep or thicker band soon closes the gap.
  circularArrow(cr, w / 2, w / 2, w * 0.2, -kPi * 0.9, kPi * 0.7, w * 0.08);
  circularArrow(cr, w / 2, w / 2, w * 0.2, kPi * 0.1, kPi * 0.7, w * 0.08);
  iconInk(cr, w);
}

void undoIcon(cairo_t* cr, double w, double) {
  // With w = 100 the band is 9 thick and its upper arm is centred on y = 37. The outline runs
  // round the right half-ring, squares off the lower arm at x = 36, comes back inside and ends in
  // a head with its tip at (22, 37) and barbs at 23.5 and 50.5.
  const double cx = w * 0.52, cy = w * 0.54, r = w * 0.17, t = w * 0.09;
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r + t / 2, -kPi / 2, kPi / 2);
  cairo_line_to(cr, w * 0.36, cy + r + t / 2);
  cairo_line_to(cr, w * 0.36, cy + r - t / 2);
  cairo_arc_negative(cr, cx, cy, r - t / 2, kPi / 2, -kPi / 2);
  cairo_line_to(cr, w * 0.42, cy - r + t / 2);
  cairo_line_to(cr, w * 0.42, cy - r + t * 1.5);
  cairo_line_to(cr, w * 0.22, cy - r);
  cairo_line_to(cr, w * 0.42, cy - r - t * 1.5);
  cairo_line_to(cr, w * 0.42, cy - r - t / 2);
  cairo_close_path(cr);
  iconInk(cr, w);
}

void gearIcon(cairo_t* cr, double w, double) {
  const double cx = w / 2, cy = w / 2, outer = w * 0.29, inner = w * 0.22;
  const int teeth = 8;
  // Sixteen steps of 22.5 degrees alternate between tooth (even, outer radius) and gap (odd, inner
  // radius). Trimming 0.08 radians off both ends of each arc leaves room for the slanted flanks
  // that join them.
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
    const double r = (i % 2 == 0) ? outer : inner;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a0 + 0.08), cy + r * std::sin(a0 + 0.08));
    cairo_arc(cr, cx, cy, r, a0 + 0.08, a1 - 0.08);
    const double next = (i % 2 == 0) ? inner : outer;
    // The flank ends exactly where the next step's arc begins. After the last step the next radius
    // is the outer one again, so the outline meets its own starting point.
    cairo_line_to(cr, cx + next * std::cos(a1 + 0.08), cy + next * std::sin(a1 + 0.08));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hole runs against the direction of the teeth. Under cairo's default winding rule the two
  // cancel inside it, so the fill leaves the centre open; an arc in the same direction would be
  // filled in.
  cairo_arc_negative(cr, cx, cy, w * 0.09, 2 * kPi, 0);
  cairo_close_path(cr);
  iconInk(cr, w);
}

void starIcon(cairo_t* cr, double w, double) {
  starPath(cr, w / 2, w * 0.52, w * 0.3, w * 0.13);
  setColour(cr, Rgba{0, 0, 0, 0.3});
  cairo_set_line_width(cr, w * 0.05);
  cairo_stroke_preserve(cr);
  fillWith(cr, linear(0, w * 0.22, 0, w * 0.8, {{0, hex("#fff6b0")}, {1, hex("#f0a818")}}));
}

void statsIcon(cairo_t* cr, double w, double) {
  const double heights[] = {0.2, 0.34, 0.46};
  // Bars grow upwards from a common foot at 0.74 w. Each is 0.13 w wide at a pitch of 0.17 w, and
  // the base plate starts 0.01 w below them. They are gathered in one path with the plate and
  // inked together.
  for (int i = 0; i < 3; ++i) {
    const double x = w * (0.26 + i * 0.17), hh = w * heights[i];
    roundRect(cr, x, w * 0.74 - hh, w * 0.13, hh, w * 0.025);
  }
  roundRect(cr, w * 0.22, w * 0.75, w * 0.56, w * 0.05, w * 0.02);
  iconInk(cr, w);
}

void trophyIcon(cairo_t* cr, double w, double) {
  cairo_move_to(cr, w * 0.3, w * 0.24);
  cairo_line_to(cr, w * 0.7, w * 0.24);
  cairo_curve_to(cr, w * 0.7, w * 0.5, w * 0.6, w * 0.56, w * 0.54, w * 0.58);
  cairo_line_to(cr, w * 0.54, w * 0.67);
  cairo_line_to(cr, w * 0.64, w * 0.72);
  cairo_line_to(cr, w * 0.64, w * 0.78);
  cairo_line_to(cr, w * 0.36, w * 0.78);
  cairo_line_to(cr, w * 0.36, w * 0.72);
  cairo_line_to(cr, w * 0.46, w * 0.67);
  cairo_line_to(cr, w * 0.46, w * 0.58);
  cairo_curve_to(cr, w * 0.4, w * 0.56, w * 0.3, w * 0.5, w * 0.3, w * 0.24);
  cairo_close_path(cr);
  iconInk(cr, w);
  // The handles are open rings centred at 0.28 w and 0.72 w, stroked after the cup so that their
  // inner sides merge with its white body. They are stroked directly, because iconInk would fill
  // the rings.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    ellipse(cr, w * (0.5 + side * 0.22), w * 0.34, w * 0.08, w * 0.08);
    setColour(cr, hex("#ffffff"));
    cairo_set_line_width(cr, w * 0.045);
    cairo_stroke(cr);
  }
}

}  // namespace

// Nothing is painted here: each name receives a painter that draws when called with a context and
// a size. The names are lookup keys, so changing one cuts off whoever asks for it. Idle and
// pressed entries come from the same factory, which keeps their geometry in step.
void addButtonArt(Registry& r) {
  r["hud_button_square_idle"] = squareButton(false);
  r["hud_button_square_pressed"] = squareButton(true);
  r["hud_button_square_shadow"] = squareShadow;
  r["hud_button_wide_green_idle"] = wideButton(kGreen, false);
  r["hud_button_wide_green_pressed"] = wideButton(kGreen, true);
  r["hud_button_wide_red_idle"] = wideButton(kRed, false);
  r["hud_button_wide_red_pressed"] = wideButton(kRed, true);
  r["hud_button_wide_idle"] = wideButton(kGoldButton, false);
  r["hud_button_wide_pressed"] = wideButton(kGoldButton, true);
  r["hud_arrow_left_idle"] = arrow(false, false);
  r["hud_arrow_left_pressed"] = arrow(false, true);
  r["hud_arrow_right_idle"] = arrow(true, false);
  r["hud_arrow_right_pressed"] = arrow(true, true);
  r["hud_button_credits_idle"] = creditsButton(false);
  r["hud_button_credits_pressed"] = creditsButton(true);
  r["hud_tickbox_off"] = tickBox(false);
  r["hud_tickbox_on"] = tickBox(true);
  r["hud_button_icon_achiev"] = trophyIcon;
  r["hud_button_icon_home"] = homeIcon;
  r["hud_button_icon_info_gold"] = infoGoldIcon;
  r["hud_button_icon_more"] = moreIcon;
  r["hud_button_icon_questionm"] = questionIcon;
  r["hud_button_icon_reshuffle"] = reshuffleIcon;
  r["hud_button_icon_settings"] = gearIcon;
  r["hud_button_icon_star"] = starIcon;
  r["hud_button_icon_stats"] = statsIcon;
  r["hud_button_icon_undo"] = undoIcon;
}

}  // namespace artgen
