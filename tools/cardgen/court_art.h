#pragma once

#include <cairo.h>

#include <string>

#include "svg_document.h"

namespace sol::cardgen {

// Court pictures taken from a free SVG deck whose cards have ids such as
// "club_king" and a framed portrait in the middle of each court card.
class CourtArt {
 public:
  explicit CourtArt(const std::string& deckPath) : deck_(deckPath) {}

  // Fills `target` with the upper part of the portrait of the court card
  // `value` ('J', 'Q' or 'K') of `suit`, as much as its width allows.
  void drawPortrait(cairo_t* cr, char suit, char value, const Box& target) const;

 private:
  SvgDocument deck_;
};

}  // namespace sol::cardgen
