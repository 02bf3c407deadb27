// The 32 game icons and the general one: a coloured tile with a few
// miniature cards in the game's own layout, or the motif its name evokes.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "painters.h"
#include "suits.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
// Black and red suits alternate in this order, so consecutive indices give the alternating colours
// of a built-down column. Callers also use fixed positions, such as 1 for the heart, so reordering
// would change their cards.
constexpr Suit kSuits[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};

// Every icon calls this first, because the tile covers the whole background. Three rounded squares
// are stacked: a shadow 0.02 w lower, the gold frame and the coloured face, whose inset leaves the
// frame visible. Everything is in units of w, which assumes a square icon.
void tile(cairo_t* cr, double w, const char* top, const char* bottom) {
  roundRect(cr, w * 0.04, w * 0.05, w * 0.92, w * 0.92, w * 0.2);
  setColour(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  roundRect(cr, w * 0.04, w * 0.03, w * 0.92, w * 0.92, w * 0.2);
  fillWith(cr, goldGradient(0, w));
  roundRect(cr, w * 0.075, w * 0.06, w * 0.85, w * 0.85, w * 0.17);
  fillWith(cr, radial(w * 0.5, w * 0.3, w * 0.05, w * 0.75, {{0, hex(top)}, {1, hex(bottom)}}));
}

// The position is the card's centre. The suit index wraps modulo 4, so callers can pass running
// sums like i + k, but it must not be negative. Cards start unrotated, and callers that need a
// tilt set the angle on the result.
MiniCard face(double x, double y, double cw, int suit, const char* rank = nullptr) {
  return {x, y, cw, MiniKind::Face, kSuits[suit % 4], rank, 0};
}
MiniCard back(double x, double y, double cw) { return {x, y, cw, MiniKind::Back, Suit::Spade, nullptr, 0}; }

// Columns of fanned cards; hidden[i] backs then shown[i] faces per column.
void columns(cairo_t* cr, double w, int n, double top, const std::vector<int>& hidden,
             const std::vector<int>& shown, double step = 0.07, double left = 0.16, double right = 0.84) {
  // A card takes 86 percent of its column's pitch, capped at 0.17 w. With the default margins,
  // five columns have a pitch of 0.136 w and cards of about 0.117 w, while three would give 0.195
  // w and hit the cap.
  const double span = (right - left) * w, cw = std::min(w * 0.17, span / n * 0.86);
  for (int i = 0; i < n; ++i) {
    const double x = w * left + span * (i + 0.5) / n;
    // Lists shorter than n repeat, so {1, 2} over four columns means 1, 2, 1, 2 and {1} means the
    // same count everywhere. Neither list may be empty, because its size is the divisor.
    const int h = hidden[static_cast<std::size_t>(i) % hidden.size()];
    const int s = shown[static_cast<std::size_t>(i) % shown.size()];
    for (int k = 0; k < h + s; ++k) {
      // Cards are placed by their centre, so the offset of 0.68 card widths moves the column down
      // from top in proportion to the card size.
      const double y = w * top + k * w * step + cw * 0.68;
      // Drawing from k = 0 downwards lets each card cover the one above except for a strip of one
      // step. The first h cards are backs, and i + k shifts the suit by one per row and per
      // column.
      drawMiniCard(cr, k < h ? back(x, y, cw) : face(x, y, cw, i + k));
    }
  }
}

void spiderShape(cairo_t* cr, double cx, double cy, double s, Rgba colour) {
  setColour(cr, colour);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s * 0.07);
  // Each leg is two segments, from the body up to a knee and down to a foot. With s = 100, the top
  // right leg goes to a knee at (35, -39) from the centre and a foot at (55, -7). The term with a
  // shifts the foot by about one unit at most.
  for (int side = -1; side <= 1; side += 2) {
    for (int leg = 0; leg < 4; ++leg) {
      const double a = (-0.5 + leg * 0.33) * side;
      const double kx = cx + side * s * 0.35, ky = cy + (leg - 1.5) * s * 0.16;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, kx, ky - s * 0.15);
      cairo_line_to(cr, kx + side * s * 0.2, ky + s * 0.18 + a * 0.02 * s);
      cairo_stroke(cr);
    }
  }
  // The body ovals come after the legs to hide the point where the legs meet.
  ellipse(cr, cx, cy + s * 0.06, s * 0.16, s * 0.2);
  cairo_fill(cr);
  ellipse(cr, cx, cy - s * 0.2, s * 0.1, s * 0.09);
  cairo_fill(cr);
}

// The two measures differ in kind: cy is an absolute position that callers multiply by w, while
// size is a fraction of w multiplied here. The dark outline is stroked first, so the fill keeps
// the letters at full weight.
void label(cairo_t* cr, double w, const char* text, double cy, double size, Rgba colour = hex("#fff3c2")) {
  textPath(cr, text, w / 2, cy, w * size, Face::SansBold);
  setColour(cr, Rgba{0, 0, 0, 0.5});
  cairo_set_line_width(cr, w * 0.03);
  cairo_stroke_preserve(cr);
  setColour(cr, colour);
  cairo_fill(cr);
}

using Icon = void (*)(cairo_t*, double);

void klondike(cairo_t* cr, double w) {
  tile(cr, w, "#3fae5a", "#145a28");
  // Hidden counts rising from 0 to 4 with one face card on each give the staircase of one to five
  // cards.
  columns(cr, w, 5, 0.2, {0, 1, 2, 3, 4}, {1}, 0.08);
}
void klondike2(cairo_t* cr, double w) {
  tile(cr, w, "#2f7a4a", "#0c3018");
  // The staircase is reversed, and the shown counts alternate 1, 2, 1, 2, 1, so the columns hold
  // 5, 5, 3, 3 and 1 cards.
  columns(cr, w, 5, 0.2, {4, 3, 2, 1, 0}, {1, 2}, 0.075);
}
// Three cards are fanned at -0.2, 0 and 0.2 radians around the middle, and the spider is painted
// last, above them.
void spiderBase(cairo_t* cr, double w, const char* top, const char* bottom, int suits) {
  tile(cr, w, top, bottom);
  const double cw = w * 0.2;
  for (int i = 0; i < 3; ++i) {
    MiniCard c = face(w * (0.36 + i * 0.14), w * 0.6, cw, (i * 2) % (2 * suits) / 2 * 1 + (suits == 2 ? i % 2 : 0));
    // These two lines override the computed index: with four suits the cards become heart, club
    // and diamond, and with one suit they are all spades.
    if (suits == 4) c.suit = kSuits[i + 1];
    if (suits == 1) c.suit = Suit::Spade;
    c.angle = (i - 1) * 0.2;
    drawMiniCard(cr, c);
  }
  spiderShape(cr, w * 0.5, w * 0.3, w * 0.42, hex("#15121c"));
}
void spider1(cairo_t* cr, double w) { spiderBase(cr, w, "#8d6ad8", "#351a6a", 1); }
void spider2(cairo_t* cr, double w) { spiderBase(cr, w, "#b05ac8", "#4a1660", 2); }
void spider4(cairo_t* cr, double w) { spiderBase(cr, w, "#d8506a", "#5a1024", 4); }
void spiderette(cairo_t* cr, double w) {
  tile(cr, w, "#5a8ad8", "#16306a");
  // Starting the columns at 0.42 keeps the upper part of the tile free for the spider.
  columns(cr, w, 4, 0.42, {1, 2}, {1});
  spiderShape(cr, w * 0.5, w * 0.26, w * 0.3, hex("#15121c"));
}
void redcell(cairo_t* cr, double w) {
  tile(cr, w, "#e05050", "#6a1010");
  for (int i = 0; i < 4; ++i) {
    roundRect(cr, w * (0.17 + i * 0.17), w * 0.16, w * 0.14, w * 0.19, w * 0.02);
    setColour(cr, Rgba{1, 0.9, 0.6, 0.7});
    cairo_set_line_width(cr, w * 0.015);
    cairo_stroke(cr);
  }
  // The ace of hearts fills the second cell: that cell spans 0.34 w to 0.48 w, so its centre is
  // 0.41 w, and 0.255 w is the middle of its height. Moving the cells means moving this card too.
  drawMiniCard(cr, face(w * 0.41, w * 0.255, w * 0.13, 1, "A"));
  columns(cr, w, 4, 0.42, {0}, {2, 3});
}
void alaska(cairo_t* cr, double w) {
  tile(cr, w, "#8fd0f0", "#1c5a88");
  columns(cr, w, 4, 0.22, {1, 2}, {3, 2});
  setColour(cr, hex("#ffffff"));
  cairo_set_line_width(cr, w * 0.025);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Three full-length strokes 60 degrees apart cross at one point and make a six-armed snowflake.
  // They form one path that is stroked once, over the cards.
  for (int i = 0; i < 3; ++i) {
    const double a = i * kPi / 3;
    cairo_move_to(cr, w * 0.76 + std::cos(a) * w * 0.1, w * 0.22 + std::sin(a) * w * 0.1);
    cairo_line_to(cr, w * 0.76 - std::cos(a) * w * 0.1, w * 0.22 - std::sin(a) * w * 0.1);
  }
  cairo_stroke(cr);
}
void acmeBase(cairo_t* cr, double w, const char* top, const char* bottom, const char* mark) {
  tile(cr, w, top, bottom);
  // The pile on the left is three backs at 0.30, 0.37 and 0.44 w followed by a king at 0.51 w, the
  // next place in the same spacing. The columns start at 0.42 w to keep clear of it.
  for (int k = 0; k < 4; ++k) drawMiniCard(cr, k < 3 ? back(w * 0.24, w * (0.3 + k * 0.07), w * 0.17) : face(w * 0.24, w * 0.51, w * 0.17, 1, "K"));
  columns(cr, w, 3, 0.2, {0}, {3, 2, 3}, 0.09, 0.42, 0.86);
  label(cr, w, mark, w * 0.8, 0.16);
}
void acme1(cairo_t* cr, double w) { acmeBase(cr, w, "#e0a040", "#7a3a08", ""); }
void acme2(cairo_t* cr, double w) { acmeBase(cr, w, "#d07a30", "#5a2204", "2"); }
void yukon(cairo_t* cr, double w) {
  tile(cr, w, "#c0a060", "#5a3a10");
  // The shown list repeats as 4, 3, 4, 3 over hidden counts 0 to 3, so the columns hold 4, 4, 6
  // and 6 cards.
  columns(cr, w, 4, 0.16, {0, 1, 2, 3}, {4, 3}, 0.085);
}
void allinrow(cairo_t* cr, double w) {
  tile(cr, w, "#50c0b0", "#0c4a44");
  // The step of 0.1 w is less than the card width of 0.17 w, so each card hides part of its left
  // neighbour.
  for (int i = 0; i < 7; ++i) drawMiniCard(cr, face(w * (0.2 + i * 0.1), w * 0.5, w * 0.17, i));
}
void blackhole(cairo_t* cr, double w) {
  tile(cr, w, "#5a4a8a", "#120a24");
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    MiniCard c = face(w * 0.5 + std::cos(a) * w * 0.29, w * 0.5 + std::sin(a) * w * 0.26, w * 0.14, i);
    // The added quarter turn lays each card across its spoke, so the one at the top of the ring (i
    // = 6, three quarters of a turn) comes out upright after a full turn.
    c.angle = a + kPi / 2;
    drawMiniCard(cr, c);
  }
  // The disc is painted after the ring of cards. Its last colour stop has zero alpha, so the black
  // fades towards the rim instead of ending hard.
  ellipse(cr, w * 0.5, w * 0.5, w * 0.16, w * 0.16);
  fillWith(cr, radial(w * 0.5, w * 0.5, w * 0.02, w * 0.18, {{0, hex("#000000")}, {0.7, hex("#0a0614")}, {1, hex("#8a6ad800")}}));
}
void stonewall(cairo_t* cr, double w) {
  tile(cr, w, "#a0a4ac", "#3a3e48");
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 4; ++i) {
      const double x = w * (0.24 + i * 0.17), y = w * (0.28 + row * 0.13);
      // Even rows are backs and odd rows faces. Rows are drawn from the top, so each one overlaps
      // the row above.
      drawMiniCard(cr, row % 2 == 0 ? back(x, y, w * 0.15) : face(x, y, w * 0.15, i + row));
    }
  }
}
void flowergarden(cairo_t* cr, double w) {
  tile(cr, w, "#ff9ac8", "#8a1a5a");
  for (int i = 0; i < 6; ++i) {
    MiniCard c = face(w * 0.5, w * 0.58, w * 0.2, i);
    // The six angles run from -0.625 to 0.625 radians in steps of 0.25. Moving the centre by the
    // sine of the angle spreads the fan, by about 0.06 w at the outermost cards.
    c.angle = (i - 2.5) * 0.25;
    c.cx += std::sin(c.angle) * w * 0.1;
    drawMiniCard(cr, c);
  }
  // Five petals stand 72 degrees apart, and the yellow centre is painted after them to cover their
  // inner edges.
  for (int p = 0; p < 5; ++p) {
    const double a = p * 2 * kPi / 5;
    ellipse(cr, w * 0.5 + std::cos(a) * w * 0.07, w * 0.27 + std::sin(a) * w * 0.07, w * 0.06, w * 0.06);
    setColour(cr, hex("#fff0f6"));
    cairo_fill(cr);
  }
  ellipse(cr, w * 0.5, w * 0.27, w * 0.045, w * 0.045);
  setColour(cr, hex("#ffd23a"));
  cairo_fill(cr);
}
void tournament(cairo_t* cr, double w) {
  tile(cr, w, "#e8c040", "#7a4a04");
  for (int i = 0; i < 4; ++i) drawMiniCard(cr, face(w * (0.23 + i * 0.18), w * 0.32, w * 0.15, i, "A"));
  for (int i = 0; i < 4; ++i) drawMiniCard(cr, face(w * (0.23 + i * 0.18), w * 0.66, w * 0.15, i, "K"));
}
void fourteenout(cairo_t* cr, double w) {
  tile(cr, w, "#60a0e0", "#143a7a");
  // The ranks 6 and 8 add up to the 14 printed below, so the pair and the label have to change
  // together.
  MiniCard a = face(w * 0.36, w * 0.42, w * 0.26, 1, "6");
  a.angle = -0.2;
  MiniCard b = face(w * 0.62, w * 0.42, w * 0.26, 2, "8");
  b.angle = 0.2;
  drawMiniCard(cr, a);
  drawMiniCard(cr, b);
  label(cr, w, "14", w * 0.78, 0.22);
}
void ants(cairo_t* cr, double w) {
  tile(cr, w, "#b08a5a", "#4a2a10");
  columns(cr, w, 5, 0.24, {0}, {1, 2, 1, 3, 2}, 0.06);
  for (int i = 0; i < 3; ++i) {
    const double x = w * (0.3 + i * 0.2), y = w * 0.82;
    // The three ovals are 0.044 w wide but only 0.035 w apart, so they overlap into one segmented
    // body.
    for (int s = 0; s < 3; ++s) {
      ellipse(cr, x + (s - 1) * w * 0.035, y, w * 0.022, w * 0.016);
      setColour(cr, hex("#1a0c04"));
      cairo_fill(cr);
    }
  }
}
void fortyeight(cairo_t* cr, double w) {
  tile(cr, w, "#40b070", "#0c4a24");
  columns(cr, w, 4, 0.15, {0}, {2, 3, 2, 3}, 0.07);
  label(cr, w, "48", w * 0.75, 0.26);
}
void congress(cairo_t* cr, double w) {
  tile(cr, w, "#7a8ad8", "#1a2468");
  for (int i = 0; i < 4; ++i) {
    drawMiniCard(cr, face(w * 0.22, w * (0.2 + i * 0.19), w * 0.13, i));
    // The right column is one suit ahead of the left, so each row pairs a black card with a red
    // one.
    drawMiniCard(cr, face(w * 0.78, w * (0.2 + i * 0.19), w * 0.13, i + 1));
  }
  for (int i = 0; i < 2; ++i) {
    drawMiniCard(cr, face(w * 0.42, w * (0.34 + i * 0.3), w * 0.15, i, "A"));
    // With indices i and i + 2 the four aces show each suit once: spade and club above, heart and
    // diamond below.
    drawMiniCard(cr, face(w * 0.58, w * (0.34 + i * 0.3), w * 0.15, i + 2, "A"));
  }
}
void aceofhearts(cairo_t* cr, double w) {
  tile(cr, w, "#ff7a8a", "#7a0a1a");
  MiniCard c = face(w * 0.5, w * 0.5, w * 0.46, 1, "A");
  drawMiniCard(cr, c);
}
void canister(cairo_t* cr, double w) {
  tile(cr, w, "#70c8e0", "#104a60");
  columns(cr, w, 6, 0.2, {0}, {5}, 0.07);
}
void penguin(cairo_t* cr, double w) {
  tile(cr, w, "#9ad8f8", "#1a5a8a");
  // The cards go down first so that the bird stands in front; body, belly, eyes and beak then
  // follow from back to front.
  columns(cr, w, 3, 0.44, {0}, {2}, 0.07, 0.14, 0.86);
  ellipse(cr, w * 0.5, w * 0.42, w * 0.17, w * 0.24);
  setColour(cr, hex("#15161c"));
  cairo_fill(cr);
  ellipse(cr, w * 0.5, w * 0.48, w * 0.11, w * 0.17);
  setColour(cr, hex("#ffffff"));
  cairo_fill(cr);
  for (int s = -1; s <= 1; s += 2) {
    ellipse(cr, w * (0.5 + s * 0.045), w * 0.32, w * 0.022, w * 0.026);
    setColour(cr, hex("#ffffff"));
    cairo_fill(cr);
    ellipse(cr, w * (0.5 + s * 0.045), w * 0.325, w * 0.011, w * 0.013);
    setColour(cr, hex("#000000"));
    cairo_fill(cr);
  }
  cairo_move_to(cr, w * 0.47, w * 0.36);
  cairo_line_to(cr, w * 0.53, w * 0.36);
  cairo_line_to(cr, w * 0.5, w * 0.41);
  cairo_close_path(cr);
  setColour(cr, hex("#ff9a1a"));
  cairo_fill(cr);
}
void unlimited(cairo_t* cr, double w) {
  tile(cr, w, "#60d0a0", "#0c5a3a");
  columns(cr, w, 4, 0.42, {0}, {2, 1});
  label(cr, w, "\xe2\x88\x9e", w * 0.3, 0.42);
}
void checker(cairo_t* cr, double w) {
  tile(cr, w, "#e05a5a", "#3a0a0a");
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      cairo_rectangle(cr, w * (0.18 + c * 0.16), w * (0.17 + r * 0.16), w * 0.16, w * 0.16);
      setColour(cr, (r + c) % 2 == 0 ? hex("#1a1a20") : hex("#c81e2a"));
      cairo_fill(cr);
    }
  }
  drawMiniCard(cr, face(w * 0.5, w * 0.5, w * 0.24, 0, "K"));
}
void greatpyramid(cairo_t* cr, double w) {
  tile(cr, w, "#f0d080", "#8a5a14");
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i <= row; ++i) {
      // Dividing by 2.0 keeps the half steps that centre a row: the two cards of row 1 sit 0.08 w
      // either side of the middle. Integer division would push rows with an even number of cards
      // off centre.
      drawMiniCard(cr, face(w * (0.5 + (i - row / 2.0) * 0.16), w * (0.24 + row * 0.15), w * 0.15, row + i));
    }
  }
}
void bigforty(cairo_t* cr, double w) {
  tile(cr, w, "#8ab850", "#2a4a0c");
  columns(cr, w, 5, 0.2, {0}, {4}, 0.08);
  label(cr, w, "40", w * 0.8, 0.18);
}
void blockade(cairo_t* cr, double w) {
  tile(cr, w, "#d08050", "#5a220a");
  for (int i = 0; i < 6; ++i) drawMiniCard(cr, face(w * (0.19 + i * 0.124), w * 0.55, w * 0.115, i));
  cairo_rectangle(cr, w * 0.12, w * 0.25, w * 0.76, w * 0.06);
  fillWith(cr, linear(0, w * 0.25, 0, w * 0.31, {{0, hex("#ffe070")}, {1, hex("#b07a10")}}));
}
void captive(cairo_t* cr, double w) {
  tile(cr, w, "#c070d0", "#3a0a4a");
  drawMiniCard(cr, face(w * 0.5, w * 0.5, w * 0.28, 1, "Q"));
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 + kPi / 4;
    // Starting at 45 degrees puts the four cards in the corners around the queen, with fives and
    // sixes alternating.
    MiniCard c = face(w * 0.5 + std::cos(a) * w * 0.28, w * 0.5 + std::sin(a) * w * 0.26, w * 0.15, i, i % 2 ? "6" : "5");
    drawMiniCard(cr, c);
  }
}
void carpet(cairo_t* cr, double w) {
  tile(cr, w, "#d86a6a", "#5a0a28");
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) drawMiniCard(cr, face(w * (0.24 + c * 0.173), w * (0.27 + r * 0.23), w * 0.15, r + c));
  }
}
void road(cairo_t* cr, double w) {
  tile(cr, w, "#909090", "#2a2a2a");
  for (int r = 0; r < 3; ++r) {
    // The rows hold five, four and three overlapping cards and share their left edge.
    for (int k = 0; k < 5 - r; ++k) drawMiniCard(cr, face(w * (0.22 + k * 0.1), w * (0.27 + r * 0.23), w * 0.15, r + k));
  }
}
void montana(cairo_t* cr, double w) {
  tile(cr, w, "#e0a070", "#6a300c");
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      // Cells are numbered row by row, and numbers 3, 10 and 17 are left out. That makes gaps at
      // row 0 column 3, row 2 column 0 and row 3 column 2.
      if ((r * 5 + c) % 7 == 3) continue;
      drawMiniCard(cr, face(w * (0.21 + c * 0.145), w * (0.22 + r * 0.185), w * 0.12, r + c));
    }
  }
}
void general(cairo_t* cr, double w) {
  tile(cr, w, "#3fae5a", "#145a28");
  const char* ranks[] = {"K", "Q", "J", "A"};
  for (int i = 0; i < 4; ++i) {
    MiniCard c = face(w * 0.5, w * 0.56, w * 0.3, i, ranks[i]);
    // The angles are -0.45, -0.15, 0.15 and 0.45. The sine moves a card sideways and 1 - cosine
    // lowers it, so the outer cards sit about 0.07 w out and 0.02 w down and the fan follows an
    // arc.
    c.angle = (i - 1.5) * 0.3;
    c.cx += std::sin(c.angle) * w * 0.16;
    c.cy += (1 - std::cos(c.angle)) * w * 0.2;
    drawMiniCard(cr, c);
  }
}

struct Entry {
  const char* name;
  Icon icon;
};

// Each name is the ending of a registry key, so it has to match what the lookup uses. The order
// has no effect, but a repeated name would replace the earlier icon.
constexpr Entry kIcons[] = {
    {"klondike", klondike}, {"spider_1suit", spider1}, {"redcell", redcell}, {"klondike2", klondike2},
    {"alaska", alaska}, {"acme_1", acme1}, {"spider_2suit", spider2}, {"yukon", yukon},
    {"allinrow", allinrow}, {"acme_2", acme2}, {"blackhole", blackhole}, {"stonewall", stonewall},
    {"flowergarden", flowergarden}, {"tournament", tournament}, {"fourteenout", fourteenout}, {"ants", ants},
    {"spider_spiderette", spiderette}, {"48", fortyeight}, {"spider_4suit", spider4}, {"congress", congress},
    {"aceofhearts", aceofhearts}, {"canister", canister}, {"penguin", penguin}, {"unlimited", unlimited},
    {"checker", checker}, {"greatpyramid", greatpyramid}, {"bigforty", bigforty}, {"blockade", blockade},
    {"captive", captive}, {"carpet", carpet}, {"road", road}, {"montana", montana},
};

}  // namespace

void addGameIcons(Registry& r) {
  for (const auto& e : kIcons) {
    // The lambda captures a copy of the function pointer, so the stored painter doesn't depend on
    // the loop variable. It also drops the height, since the icon functions work from the width
    // alone.
    Icon icon = e.icon;
    r[std::string("hud_game_icons_big_") + e.name] = [icon](cairo_t* cr, double w, double) { icon(cr, w); };
  }
  r["hud_game_icons_general"] = [](cairo_t* cr, double w, double) { general(cr, w); };
}

}  // namespace artgen
