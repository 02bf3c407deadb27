#pragma once

// Small helpers over the card pictures of the last redraw, shared by the
// animation and the touch input.

#include "records/table_configuration.h"
#include "table/view/table_engine.h"

namespace sol {

inline constexpr const char* kCardTag = "cardTag";

// The picture of a card: its face and number, whether shown or face down.
CardImage* findCardImage(TablePictures& pictures, Card face, int number);
// Does the picture show one of these cards?
bool showsOneOf(const CardImage& image, const CardList& cards);

// Replaces a card's picture by one of its face, `width` wide, in the moving
// layer where the old one was; the old one is hidden. The new picture takes
// the old one's place in the picture list.
platform::DisplayObject replaceByFace(TableEngine& engine, CardImage& image, double width);

// Reshapes a column's fan shadow to cover its first `cards` cards (hidden
// for none), on the geometry of the last redraw.
void coverColumnCards(TableEngine& engine, int column, int cards);

}  // namespace sol
