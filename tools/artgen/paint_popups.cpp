// Popup frame pieces. Each base is one panel cut in three: the caps carry the
// rounded ends, the centre piece only varies from top to bottom, so eight of
// them laid overlapping join without a seam.

#include <string>

#include "painters.h"

namespace artgen {

namespace {

void panel(cairo_t* cr, double w, double h) {
  const double unit = h / 480.0;  // the pieces are drawn at two pixels per unit of a 240-high popup
  const double r = 30 * unit, border = 5 * unit, bevel = 4 * unit;
  roundRect(cr, 0, 0, w, h, r);
  setColour(cr, hex("#111318"));
  cairo_fill(cr);
  roundRect(cr, border, border, w - 2 * border, h - 2 * border, r - border);
  fillWith(cr, linear(0, 0, 0, h, {{0, hex("#b7bcc7")}, {0.5, hex("#6c7280")}, {1, hex("#3c414b")}}));
  const double in = border + bevel;
  roundRect(cr, in, in, w - 2 * in, h - 2 * in, r - in);
  fillWith(cr, linear(0, in, 0, h - in, {{0, hex("#555c6a")}, {0.12, hex("#424854")}, {1, hex("#23262d")}}));
  const double line = in + 9 * unit;
  roundRect(cr, line, line, w - 2 * line, h - 2 * line, r - line * 0.6);
  setColour(cr, withAlpha(hex("#e8bf5a"), 0.55));
  cairo_set_line_width(cr, 2 * unit);
  cairo_stroke(cr);
  roundRect(cr, in, in, w - 2 * in, h - 2 * in, r - in);
  fillWith(cr, linear(0, in, 0, in + 40 * unit, {{0, Rgba{1, 1, 1, 0.1}}, {1, Rgba{1, 1, 1, 0}}}));
}

enum class Piece { Left, Centre, Right };

// The whole panel is as wide as ten caps; each piece shows its own slice.
Painter piece(Piece which) {
  return [which](cairo_t* cr, double w, double h) {
    const double panelWidth = which == Piece::Centre ? w * 8 : w * 10;
    double offset = 0;
    if (which == Piece::Centre) offset = panelWidth / 2 - w / 2;
    if (which == Piece::Right) offset = panelWidth - w;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_translate(cr, -offset, 0);
    panel(cr, panelWidth, h);
    cairo_restore(cr);
  };
}

}  // namespace

void addPopupArt(Registry& r) {
  for (const char* base : {"popup_grey_240x240", "popup_grey_240x265", "popup_grey_360x240"}) {
    r[std::string(base) + "_left"] = piece(Piece::Left);
    r[std::string(base) + "_center"] = piece(Piece::Centre);
    r[std::string(base) + "_right"] = piece(Piece::Right);
  }
}

}  // namespace artgen
