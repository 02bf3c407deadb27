/*
 * Paints one card face with cairo, with the origin at the card's top-left corner. paintFace splits
 * the name into value and suit, lays down the blank card, sets the suit's colour, and then adds
 * the corner marks and a body: a portrait, one large symbol or a pattern of pips. The colour
 * travels as the current source of the cairo context. The helpers for marks and pips do not set
 * it, so it has to be set after the blank card and before them.
 */
#include "face_painter.h"

#include <numbers>
#include <utility>
#include <vector>

#include "suitshapes/suit_shapes.h"

namespace sol::cardgen {

using suits::appendSuitPath;
using suits::isRedSuit;
using suits::suitAspect;

namespace {

struct Colour {
  double r;
  double g;
  double b;
};

constexpr Colour kRed{0.80, 0.07, 0.12};
constexpr Colour kBlack{0.08, 0.08, 0.10};
constexpr Colour kPaper{1.0, 0.995, 0.975};
constexpr Colour kEdge{0.55, 0.55, 0.58};

void setColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Only builds the path; the caller fills or strokes it. The four arcs run clockwise from the
// top-right corner, and cairo joins each to the one before with a straight line, which makes the
// sides. The new sub-path keeps a line from being drawn from an earlier current point.
void roundedRectangle(cairo_t* cr, const Box& box, double radius) {
  constexpr double kQuarter = std::numbers::pi / 2.0;
  const double right = box.x + box.width;
  const double bottom = box.y + box.height;
  cairo_new_sub_path(cr);
  cairo_arc(cr, right - radius, box.y + radius, radius, -kQuarter, 0.0);
  cairo_arc(cr, right - radius, bottom - radius, radius, 0.0, kQuarter);
  cairo_arc(cr, box.x + radius, bottom - radius, radius, kQuarter, 2.0 * kQuarter);
  cairo_arc(cr, box.x + radius, box.y + radius, radius, 2.0 * kQuarter, 3.0 * kQuarter);
  cairo_close_path(cr);
}

// A stroke is centred on its path, so the path is inset by half the border: with a border of 2 it
// runs 1 px inside the edge and the line covers the outer 2 px. Leaves kEdge as the current
// colour.
void paintBlank(cairo_t* cr, const FaceStyle& style) {
  const double inset = style.border / 2.0;
  const Box card{inset, inset, style.width - style.border, style.height - style.border};
  roundedRectangle(cr, card, style.cornerRadius);
  setColour(cr, kPaper);
  // Keeps the path, which the stroke below needs again.
  cairo_fill_preserve(cr);
  setColour(cr, kEdge);
  cairo_set_line_width(cr, style.border);
  cairo_stroke(cr);
}

// Fills with the current colour, which the caller must have set. The fill also clears the path, so
// the next symbol starts afresh.
void fillSuit(cairo_t* cr, char suit, double cx, double cy, double height, bool upsideDown) {
  appendSuitPath(cr, suit, cx, cy, height, upsideDown);
  cairo_fill(cr);
}

void paintCornerMarks(cairo_t* cr, const std::string& value, char suit, const FaceStyle& s,
                      const FaceArtwork& art, bool withFoot) {
  // Two digits are drawn a little lower than one so that narrowing them into
  // the strip keeps them legible.
  const double valueHeight = value.size() > 1 ? s.valueHeight * s.twoDigitHeight : s.valueHeight;
  art.font.fillText(cr, value, s.margin, s.margin, valueHeight, s.valueMaxWidth);
  // Symbols are placed by their centre, so half the width is taken off to bring the right edge to
  // the margin.
  const double suitWidth = s.cornerSuitHeight * suitAspect(suit);
  fillSuit(cr, suit, s.width - s.margin - suitWidth / 2.0, s.margin + s.cornerSuitHeight / 2.0,
           s.cornerSuitHeight, false);
  if (!withFoot || s.footValueHeight <= 0.0) {
    return;
  }
  // The same mark turned round in the bottom-right corner, as on a real deck.
  cairo_save(cr);
  // From the bottom-right corner, turned by half a circle, x runs left and y runs up, so the
  // margins below are measured from that corner.
  cairo_translate(cr, s.width, s.height);
  cairo_rotate(cr, std::numbers::pi);
  // The suit is centred on the strip kept for the value. With a foot height of 24 the strip is
  // 25.2 wide and the suit is 19.2 high, starting 31.2 below the margin, which leaves 7.2 under
  // the value.
  const double footSuit = s.footValueHeight * 0.8;
  const double footWidth = s.footValueHeight * 1.05;
  art.font.fillText(cr, value, s.margin, s.margin, s.footValueHeight, footWidth);
  fillSuit(cr, suit, s.margin + footWidth / 2.0, s.margin + s.footValueHeight * 1.3 + footSuit / 2.0,
           footSuit, false);
  cairo_restore(cr);
}

// Pip places of the number cards: across 0 (left), 0.5, 1 (right); down 0
// (top row) to 1 (bottom row). Pips below the middle are turned round.
std::vector<std::pair<double, double>> pipPlaces(int count) {
  using P = std::vector<std::pair<double, double>>;
  const P corners{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  const P sides{{0, 0.5}, {1, 0.5}};
  const P centre{{0.5, 0.5}};
  // The first list is taken by value, so the shared lists stay unchanged when pips are appended.
  auto join = [](P a, const P& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  switch (count) {
    case 2: return {{0.5, 0}, {0.5, 1}};
    case 3: return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4: return corners;
    case 5: return join(corners, centre);
    case 6: return join(corners, sides);
    case 7: return join(join(corners, sides), {{0.5, 0.25}});
    case 8: return join(join(corners, sides), {{0.5, 0.25}, {0.5, 0.75}});
    default: break;
  }
  // Two columns of four serve both 9 and 10. The extra pips of the 10 sit midway between the outer
  // two rows at each end: 1/6 lies halfway between 0 and 1/3. Any count not handled earlier ends
  // up here too, so callers must pass 2 to 10.
  const P columns{{0, 0}, {0, 1.0 / 3}, {0, 2.0 / 3}, {0, 1}, {1, 0}, {1, 1.0 / 3}, {1, 2.0 / 3}, {1, 1}};
  if (count == 9) {
    return join(columns, centre);
  }
  return join(columns, {{0.5, 1.0 / 6}, {0.5, 5.0 / 6}});
}

// The side margin is also kept at the bottom. For the big face it is 11.2, which gives a body of
// 177.6 x 189.8 starting at (11.2, 64).
Box bodyBox(const FaceStyle& s) {
  const double side = s.margin * 1.4;
  return {side, s.bodyTop, s.width - 2.0 * side, s.height - s.bodyTop - side};
}

// Pip centres span 0.3 to 0.7 of the card's width. Down the card the span is shortened by one pip
// height so that the outer rows stay inside the body: on the big face the centres run from 82 to
// 235.8. A pip exactly in the middle stays upright.
void paintPips(cairo_t* cr, char suit, int count, const FaceStyle& s) {
  const Box body = bodyBox(s);
  const double left = s.width * 0.3;
  const double across = s.width * 0.4;
  const double top = body.y + s.pipHeight / 2.0;
  const double down = body.height - s.pipHeight;
  for (const auto& [u, v] : pipPlaces(count)) {
    fillSuit(cr, suit, left + u * across, top + v * down, s.pipHeight, v > 0.5);
  }
}

// The frame line is stroked after the portrait so that it covers the picture's cut edges.
void paintCourt(cairo_t* cr, char value, char suit, const FaceStyle& s, const FaceArtwork& art) {
  const Box body = bodyBox(s);
  art.courts.drawPortrait(cr, suit, value, body);
  cairo_rectangle(cr, body.x, body.y, body.width, body.height);
  setColour(cr, isRedSuit(suit) ? kRed : kBlack);
  cairo_set_line_width(cr, s.border * 1.2);
  cairo_stroke(cr);
}

}  // namespace

// Width and height must equal the face size of the big sheet layout, since the sheet painter picks
// a style by exact size.
FaceStyle bigFaceStyle() {
  return {.width = 200.0, .height = 265.0, .cornerRadius = 13.0, .border = 2.0, .margin = 8.0,
          .valueHeight = 40.0, .valueMaxWidth = 37.0, .twoDigitHeight = 0.9, .cornerSuitHeight = 38.0,
          .bodyTop = 64.0, .footValueHeight = 24.0, .pipHeight = 36.0, .pips = true, .aceHeight = 96.0};
}

// With pips off, every number card gets the one big symbol, so pipHeight is not read; a foot
// height of 0 leaves out the turned mark.
FaceStyle smallFaceStyle() {
  return {.width = 160.0, .height = 196.0, .cornerRadius = 11.0, .border = 2.0, .margin = 7.0,
          .valueHeight = 34.0, .valueMaxWidth = 30.0, .twoDigitHeight = 0.9, .cornerSuitHeight = 34.0,
          .bodyTop = 56.0, .footValueHeight = 0.0, .pipHeight = 0.0, .pips = false, .aceHeight = 96.0};
}

// The name must have the full form: "c10_D" has five characters, so two are taken from index 1,
// giving "10".
void paintFace(cairo_t* cr, const std::string& cardName, const FaceStyle& style,
               const FaceArtwork& art) {
  // "c" + value + "_" + suit letter.
  const std::string value = cardName.substr(1, cardName.size() - 3);
  const char suit = cardName.back();
  cairo_save(cr);
  paintBlank(cr, style);
  // Must follow paintBlank, which leaves the edge colour set.
  setColour(cr, isRedSuit(suit) ? kRed : kBlack);
  const char first = value.front();
  const bool court = first == 'J' || first == 'Q' || first == 'K';
  // A portrait reaches the bottom corner, so courts carry the top marks only.
  paintCornerMarks(cr, value, suit, style, art, !court);
  if (court) {
    paintCourt(cr, first, suit, style, art);
  } else {
    const Box body = bodyBox(style);
    // The ace counts as 1 and so takes the big symbol in either style. For other values std::stoi
    // throws if the text does not start with a number.
    const int count = first == 'A' ? 1 : std::stoi(value);
    if (count == 1 || !style.pips) {
      fillSuit(cr, suit, style.width / 2.0, body.y + body.height / 2.0, style.aceHeight, false);
    } else {
      paintPips(cr, suit, count, style);
    }
  }
  cairo_restore(cr);
}

}  // namespace sol::cardgen
