#include "court_art.h"

#include <algorithm>

namespace sol::cardgen {

namespace {

std::string deckCardId(char suit, char value) {
  const char* suitName = suit == 'D' ? "diamond" : suit == 'H' ? "heart" : suit == 'S' ? "spade"
                                                                                       : "club";
  const char* valueName = value == 'J' ? "jack" : value == 'Q' ? "queen" : "king";
  return std::string(suitName) + "_" + valueName;
}

// The portrait frame inside a court card of the deck, as fractions of the
// card's box, just inside the frame's own line.
constexpr double kFrameLeft = 0.163;
constexpr double kFrameRight = 0.834;
constexpr double kFrameTop = 0.106;
constexpr double kFrameBottom = 0.891;

}  // namespace

void CourtArt::drawPortrait(cairo_t* cr, char suit, char value, const Box& target) const {
  const std::string id = deckCardId(suit, value);
  const Box card = deck_.elementBox(id);
  const double frameX = card.x + kFrameLeft * card.width;
  const double frameY = card.y + kFrameTop * card.height;
  const double frameWidth = (kFrameRight - kFrameLeft) * card.width;
  const double frameHeight = (kFrameBottom - kFrameTop) * card.height;
  // Fill the width and crop from the bottom; a target taller than the whole
  // portrait is filled by height instead, centred across.
  const double scale = std::max(target.width / frameWidth, target.height / frameHeight);
  const double left = target.x + (target.width - frameWidth * scale) / 2.0;

  cairo_save(cr);
  cairo_rectangle(cr, target.x, target.y, target.width, target.height);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_paint(cr);
  deck_.renderElement(cr, id, left - frameX * scale, target.y - frameY * scale, scale);
  cairo_restore(cr);
}

}  // namespace sol::cardgen
