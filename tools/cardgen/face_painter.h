#pragma once

#include <cairo.h>

#include <string>

#include "court_art.h"
#include "outline_font.h"

namespace sol::cardgen {

// How a face is laid out, in pixels of the face picture. The top band holds
// the value at the left and the suit at the right, big enough to read when
// the card lies under others in a fanned column where only that band shows.
// The value also fits the narrowest strip a sideways fan shows (a quarter of
// the card's width, road's rows), "10" included; the table layout's index
// band (table/layout/table_layout.h) covers margin + valueHeight.
struct FaceStyle {
  double width = 0.0;
  double height = 0.0;
  double cornerRadius = 0.0;
  double border = 0.0;
  double margin = 0.0;           // from the edges to the corner marks
  double valueHeight = 0.0;      // capital height of the value
  double valueMaxWidth = 0.0;    // "10" is narrowed to this
  double twoDigitHeight = 1.0;   // "10" is this share of valueHeight
  double cornerSuitHeight = 0.0;
  double bodyTop = 0.0;          // the body lies below the top band
  double footValueHeight = 0.0;  // the turned mark at the bottom right; 0: none
  double pipHeight = 0.0;
  bool pips = true;  // numbers show their pips; else one big symbol
  double aceHeight = 0.0;
};

FaceStyle bigFaceStyle();    // 200 x 265
FaceStyle smallFaceStyle();  // 160 x 196, bolder and simpler

struct FaceArtwork {
  const OutlineFont& font;
  const CourtArt& courts;
};

// Paints the face named like "c10_D" with its top-left corner at the origin.
void paintFace(cairo_t* cr, const std::string& cardName, const FaceStyle& style,
               const FaceArtwork& art);

}  // namespace sol::cardgen
