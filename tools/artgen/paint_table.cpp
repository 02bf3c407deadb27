// Table art: felt backgrounds, golden slot frames, the legal-move marker, the
// faint suit symbols, the light sweep and the card backs of the settings picker.

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

#include <librsvg/rsvg.h>

#include "painters.h"
#include "suits.h"

namespace artgen {

namespace {

// The pointers refer to string literals, so the copy of a Felt that a painter captures stays valid
// for as long as the painter does.
struct Felt {
  const char* name;
  const char* centre;
  const char* edge;
  unsigned seed;
};

constexpr Felt kFelts[] = {
    {"black", "#34373d", "#0b0c0f", 11}, {"blue", "#2f74b8", "#0c2750", 12},
    {"green", "#2f9449", "#0c3a1c", 13}, {"red", "#c0262d", "#450709", 14},
    {"reddish", "#a9563c", "#3b150d", 15}, {"violet", "#7440aa", "#241040", 16},
};

// Drawn as seen on a 3:2 screen: the frame is stretched to the screen, so the
// vignette and the felt grain are laid out in screen proportions.
Painter felt(const Felt& f) {
  return [f](cairo_t* cr, double w, double h) {
    const Rgba centre = hex(f.centre), edge = hex(f.edge);
    // x and y are measured in frame heights, x being widened by 1.5 for the 3:2 screen, so the
    // vignette is round once stretched. Its centre sits a little above the middle. At a lower
    // corner (u = 0, v = 1), x = -0.75 and y = 0.55 give a distance of 0.93, so d is about 0.98
    // and the colour is almost the full edge colour.
    paintPixels(cr, w, h, [&](double u, double v) {
      const double x = (u - 0.5) * 1.5, y = (v - 0.45);
      const double d = std::min(1.0, std::sqrt(x * x + y * y) / 0.95);
      const double vignette = std::pow(d, 1.8);
      // 90 by 60 noise cells are square at 3:2. Subtracting 0.5 makes the noise lighten as well as
      // darken the felt.
      const double grain = fractalNoise(u * 90, v * 60, f.seed, 3) - 0.5;
      // Adding 7 gives the cloud seeds 18 to 23, clear of the grain seeds 11 to 16, so no two
      // noise fields in the table share a seed.
      const double cloud = fractalNoise(u * 5, v * 3.5, f.seed + 7, 3) - 0.5;
      Rgba c = mix(centre, edge, vignette);
      return shade(c, 1.0 + grain * 0.07 + cloud * 0.08);
    });
  };
}

const Rgba kGold = hex("#f3cf6b");

void goldStroke(cairo_t* cr, double w, double h, double width) {
  strokeWith(cr, linear(0, 0, w, h, {{0, hex("#fff0b0")}, {0.45, hex("#e0b04a")}, {1, hex("#a8761e")}}), width, true);
}

// Base layer of every slot painter here, so it must run first or it would cover their symbols. All
// sizes except the height follow the width, which keeps borders and corners even on a tall frame.
void slotFrame(cairo_t* cr, double w, double h) {
  const double inset = w * 0.045, r = w * 0.1;
  roundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
  setColour(cr, Rgba{0, 0, 0, 0.18});
  // The outline has to survive the fill because goldStroke strokes the current path.
  cairo_fill_preserve(cr);
  goldStroke(cr, w, h, w * 0.035);
  // Drops any outline still current, so that the thin inner line is stroked on its own.
  cairo_new_path(cr);
  roundRect(cr, inset * 2.4, inset * 2.4, w - 4.8 * inset, h - 4.8 * inset, r * 0.6);
  setColour(cr, withAlpha(kGold, 0.35));
  cairo_set_line_width(cr, w * 0.01);
  cairo_stroke(cr);
}

// The dark stroke goes down first and the gradient fill then covers its inner half, leaving a soft
// rim of 0.04 of the size around the letter.
void goldGlyph(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
  textPath(cr, text, cx, cy, size, Face::SerifBold);
  setColour(cr, Rgba{0, 0, 0, 0.25});
  cairo_set_line_width(cr, size * 0.08);
  cairo_stroke_preserve(cr);
  fillWith(cr, linear(0, cy - size / 2, 0, cy + size / 2, {{0, hex("#fff3c2")}, {1, hex("#c8922a")}}));
}

Painter letterSlot(std::string letter) {
  return [letter](cairo_t* cr, double w, double h) {
    slotFrame(cr, w, h);
    goldGlyph(cr, letter, w / 2, h / 2, w * 0.5);
  };
}

void freeCellSlot(cairo_t* cr, double w, double h) {
  slotFrame(cr, w, h);
  const double s = w * 0.2;
  for (int i = 0; i < 4; ++i) {
    // i runs through the Suit values in order: diamond top left, heart top right, spade bottom
    // left, club bottom right. Centres lie 0.248w apart and symbols are 0.2w wide, so they don't
    // touch. Reordering Suit would rearrange them.
    const double x = w / 2 + (i % 2 == 0 ? -1 : 1) * s * 0.62, y = h / 2 + (i < 2 ? -1 : 1) * s * 0.62;
    drawSuit(cr, static_cast<Suit>(i), x, y, s, withAlpha(kGold, 0.8));
  }
}

void redealSlot(cairo_t* cr, double w, double h) {
  slotFrame(cr, w, h);
  const double cx = w / 2, cy = h / 2, r = w * 0.22, pi = std::numbers::pi;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int half = 0; half < 2; ++half) {
    // Angles grow clockwise because y points down. The arcs run from -0.95 pi to -0.23 pi and from
    // 0.05 pi to 0.77 pi, leaving gaps of 0.28 pi for the arrowheads.
    const double start = -pi * 0.95 + half * pi, end = start + pi * 0.72;
    // cairo_arc draws a line from the current point if there is one, so the path must be empty
    // here.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, start, end);
    setColour(cr, kGold);
    cairo_set_line_width(cr, w * 0.06);
    cairo_stroke(cr);
    const double ax = cx + r * std::cos(end), ay = cy + r * std::sin(end);
    const double tx = -std::sin(end), ty = std::cos(end);  // direction of travel
    const double nx = std::cos(end), ny = std::sin(end);
    const double s = w * 0.09;
    // The tip lies 0.117w ahead of the arc's end along the tangent, and the base spans 0.09w to
    // either side along the radius, wide enough to hide the arc's round cap.
    cairo_move_to(cr, ax + tx * s * 1.3, ay + ty * s * 1.3);
    cairo_line_to(cr, ax + nx * s, ay + ny * s);
    cairo_line_to(cr, ax - nx * s, ay - ny * s);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void emptyStockSlot(cairo_t* cr, double w, double h) {
  slotFrame(cr, w, h);
  const double cx = w / 2, cy = h / 2, r = w * 0.24, pi = std::numbers::pi;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * pi);
  setColour(cr, withAlpha(kGold, 0.8));
  cairo_set_line_width(cr, w * 0.035);
  cairo_stroke(cr);
  ellipse(cr, cx - r * 0.38, cy - r * 0.25, r * 0.1, r * 0.14);
  ellipse(cr, cx + r * 0.38, cy - r * 0.25, r * 0.1, r * 0.14);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The arc passes over the top of a small circle centred below the eyes, so its ends hang lower
  // than its middle and the mouth turns down.
  cairo_arc(cr, cx, cy + r * 0.62, r * 0.45, pi * 1.2, pi * 1.8);
  cairo_stroke(cr);
}

void validMarker(cairo_t* cr, double w, double h) {
  // The target card covers the middle 1/1.1 by 1/1.075 of the frame.
  const double cw = w / 1.1, ch = h / 1.075, x = (w - cw) / 2, y = (h - ch) / 2, r = cw * 0.08;
  // The rings are 0.15x apart but 0.5x wide, so about three overlap at a point. Three layers of
  // 0.07 build up to roughly 0.2 opacity, which thins out towards the outermost ring and gives a
  // glow.
  for (int i = 6; i >= 1; --i) {
    const double grow = i * (x * 0.9) / 6;
    roundRect(cr, x - grow, y - grow, cw + 2 * grow, ch + 2 * grow, r + grow);
    setColour(cr, Rgba{1, 0.93, 0.35, 0.07});
    cairo_set_line_width(cr, x * 0.5);
    cairo_stroke(cr);
  }
  roundRect(cr, x, y, cw, ch, r);
  setColour(cr, Rgba{1, 0.95, 0.45, 0.95});
  cairo_set_line_width(cr, w * 0.03);
  // The path is kept so that the same outline can take the faint fill over the card area.
  cairo_stroke_preserve(cr);
  setColour(cr, Rgba{1, 1, 0.85, 0.12});
  cairo_fill(cr);
  roundRect(cr, x + w * 0.02, y + w * 0.02, cw - w * 0.04, ch - w * 0.04, r * 0.8);
  setColour(cr, Rgba{1, 1, 1, 0.5});
  cairo_set_line_width(cr, w * 0.008);
  cairo_stroke(cr);
}

Painter tableSymbol(Suit suit) {
  return [suit](cairo_t* cr, double w, double h) {
    drawSuit(cr, suit, w / 2, h / 2, std::min(w, h) * 0.92, hex("#fff8e6"));
  };
}

void lightBand(cairo_t* cr, double w, double h) {
  paintPixels(cr, w, h, [](double u, double v) {
    // The band leans: its centre moves from u = 0.65 at the top to 0.35 at the bottom. With a
    // half-width of 0.3 it stays between 0.05 and 0.95, so it fades out before the left and right
    // edges.
    const double centre = 0.5 + (0.5 - v) * 0.3;
    const double d = std::abs(u - centre) / 0.3;
    // Squared cosine falloff: 1 at the centre, 0.5 halfway out (d = 0.5) and 0 at the rim, with no
    // visible edge. The test for d >= 1 is needed because the cosine would rise again further out.
    const double a = d >= 1 ? 0 : std::pow(std::cos(d * std::numbers::pi / 2), 2);
    return Rgba{1, 1, 0.95, a};
  });
}

// n must be 1 to 4, as it indexes the colour table without a check.
void placeholderBack(cairo_t* cr, double w, double h, int n) {
  static constexpr const char* kColours[] = {"#b8262d", "#2a5fb8", "#2f8a45", "#6b3aa0"};
  roundRect(cr, 0, 0, w, h, w * 0.08);
  fillWith(cr, linear(0, 0, 0, h, {{0, shade(hex(kColours[n - 1]), 1.2)}, {1, hex(kColours[n - 1])}}), true);
  setColour(cr, hex("#ffffff"));
  cairo_set_line_width(cr, w * 0.05);
  cairo_stroke(cr);
}

Painter cardBack(const PaintContext& context, int n) {
  const std::string path = context.cardBacksDir + "/rev_default_" + std::to_string(n) + ".svg";
  // Shared by all copies of the painter, since copying a std::function copies its captures. The
  // missing-file warning therefore appears once per card back, however often it is drawn.
  auto warned = std::make_shared<bool>(false);
  return [path, n, warned](cairo_t* cr, double w, double h) {
    // The file is loaded at each draw, not at registration, so a missing one costs nothing until
    // its frame is painted.
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
      if (!*warned) std::fprintf(stderr, "artgen: warning: card back %s is not available (%s); drawing a placeholder\n",
                   path.c_str(), error ? error->message : "unknown error");
      *warned = true;
      // Must follow the message above, which still reads the error's text.
      if (error) g_error_free(error);
      placeholderBack(cr, w, h, n);
      return;
    }
    gdouble iw = 0, ih = 0;
    // Without a usable pixel size the scale below would divide by zero or a meaningless number, so
    // a 2:3 card of 160 x 240 is assumed.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &iw, &ih) || iw <= 0 || ih <= 0) {
      iw = 160;
      ih = 240;
    }
    cairo_save(cr);
    cairo_scale(cr, w / iw, h / ih);  // stretched to the card like every card picture
    const RsvgRectangle viewport{0, 0, iw, ih};
    // error is still null here because loading succeeded, so it can be reused. A failed draw is
    // reported but doesn't stop the run.
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
      std::fprintf(stderr, "artgen: warning: card back %s failed to draw\n", path.c_str());
      if (error) g_error_free(error);
    }
    cairo_restore(cr);
    g_object_unref(handle);
  };
}

}  // namespace

// Stores painters without drawing anything. An existing entry under the same name is replaced. The
// context is not needed afterwards, as cardBack builds its own path string from it.
void addTableArt(Registry& r, const PaintContext& context) {
  for (const auto& f : kFelts) r[std::string("hud_background_") + f.name] = felt(f);
  r["vy_goldenFieldFrame"] = slotFrame;
  for (const char* letter : {"5", "6", "A", "K", "Q"}) r[std::string("vy_goldenFieldFrame_") + letter] = letterSlot(letter);
  r["vy_goldenFieldFrame_E"] = freeCellSlot;
  r["vy_goldenFieldFrame_x"] = redealSlot;
  r["vy_goldenFieldFrame_sad"] = emptyStockSlot;
  r["vy_validcardmarker"] = validMarker;
  r["hud_symbol_DB_128x128"] = tableSymbol(Suit::Diamond);
  r["hud_symbol_HB_128x128"] = tableSymbol(Suit::Heart);
  r["hud_symbol_S_128x128"] = tableSymbol(Suit::Spade);
  r["hud_symbol_W_128x128"] = tableSymbol(Suit::Club);
  r["hud_effect_bklight"] = lightBand;
  for (int n = 1; n <= 4; ++n) r["hud_cardback_" + std::to_string(n)] = cardBack(context, n);
}

}  // namespace artgen
