#pragma once

// The pictures of a redraw: a slot for every place of the deal, a card with
// its own shadow for every card, and a fan shadow under every column and the
// reserve, all made from the layout of the deal into the table layer.

#include "table/view/table_engine.h"

namespace sol {

// The frame of every shadow, stretched to its size.
inline constexpr const char* kShadowFrame = "hud_mainmenubutton_shadow";
inline constexpr double kCardShadowAlpha = 0.5;

// The card sheets name a card's face frame as the save file names the card.
std::string faceFrame(Card card);

// The picture list that holds the slots of a zone.
std::vector<SlotImage>& slotList(TablePictures& pictures, ZoneKind zone);
const std::vector<SlotImage>& slotList(const TablePictures& pictures, ZoneKind zone);

// Removes every slot picture with its fan shadow and empties the six lists.
void removeTableSlots(TableEngine& engine);
// Makes the slot pictures of `layout` into the table layer, zone by zone.
void createTableSlots(TableEngine& engine, const TableLayout& layout);
// Makes the fan shadows and the card pictures, zone by zone, each card above
// its own shadow and above everything made before it.
void createCardImages(TableEngine& engine, const TableLayout& layout);

// A shadow picture over `box` in the table layer.
platform::DisplayObject newShadowPicture(App& app, const Box& box, bool visible, double alpha = 1);
// Moves and stretches a picture to `box`.
void placePicture(platform::DisplayObject& picture, const Box& box);

}  // namespace sol
