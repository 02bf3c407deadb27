#pragma once

// Where everything of a deal lies on the card table, worked out from the deal
// record alone: the layout quantities, every place (slot), every card with its
// shadow, the fan shadows and the lifted selection. No display objects; the
// redraw, touch input, animation and hints read the result.

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"
#include "records/table_configuration.h"
#include "table/layout/layout_vocabulary.h"

namespace sol {

// Share of the design width kept free for the in-game buttons, half at each
// side of the card band. The side buttons are 28.8 units wide (144 px at 0.2):
// the left margin must be at least 1.15 of that (33.1) and the right one the
// larger of 1.25 of the undo button (36) and 0.75 of it plus half the bonus
// counter plate (about 34.7). 0.16 leaves 38.4 units at each side.
inline constexpr double kPlaceForSideHud = 0.16;

// Offset of every shadow to the right of and below its picture, in design
// units; lifted and moving cards use twice this. A narrow rim beside cards
// that are 31 to 47 units wide.
inline constexpr double kCardShadowDepth = 1.5;

// Share of a card's height, from its top edge, that shows its value (the
// corner index of the card sheets made by tools/cardgen, with a little
// room). A column squeezed below it is gathered instead (fans.h). A tight
// step still shows each gathered card's edge.
inline constexpr double kBigFaceIndexBand = 0.19;
inline constexpr double kSmallFaceIndexBand = 0.22;
inline constexpr double kGatheredStepShare = 0.04;

// A picture's place: its centre and size.
struct Box {
  platform::Point centre;
  double width = 0;
  double height = 0;

  double left() const { return centre.x - width / 2; }
  double right() const { return centre.x + width / 2; }
  double top() const { return centre.y - height / 2; }
  double bottom() const { return centre.y + height / 2; }
  platform::Rect rect() const { return {left(), top(), width, height}; }
  // True when the interiors overlap; boxes that only touch do not.
  bool overlaps(const Box& other) const;
};

Box boxFromRect(const platform::Rect& rect);

struct LayoutInputs {
  double cW = 480;
  double cH = 320;
  double actualWidth = 480;   // the screen in design units, bars included
  double actualHeight = 320;
  double cardHR = 1.325;      // card height / width (large cards)
  double cardOverlap = 0.2;   // fan step as a share of the card height
  double placeForSideHud = kPlaceForSideHud;
  double cardShadowDepth = kCardShadowDepth;
  double indexBand = kBigFaceIndexBand;  // of the card sheet in use
};

struct ShadowGeometry {
  Box box;
  bool visible = false;
  double opacity = 1;  // card shadows are drawn at 0.5
  int z = 0;
};

// A place of the table: column, foundation, waste, free cell, reserve or stock.
struct SlotGeometry {
  ZoneKind zone = ZoneKind::column;
  int index = 0;  // from 1, within its zone; entry `index` of the deal's list
  Box box;        // as drawn (blackhole's foundation and montana's stock are larger)
  std::string_view frame;
  std::string_view name;  // "column", "base", "empty", "reserve", montana's stock "pile"
  bool visible = true;
  int columnNumber = 0;       // montana: the place's index
  int row = 0;                // greatpyramid: pyramid row, 1 (top) to 5
  std::vector<int> children;  // greatpyramid: the two places covering this one
  // The step from one card of the zone to the next (compressed when the
  // zone's cards would otherwise leave the room they have).
  platform::Point fanStep;
  // A long column keeps a readable index strip on its upper cards: its
  // bottom `gatheredSteps` steps are only `gatheredStep` long.
  int gatheredSteps = 0;
  platform::Point gatheredStep;
  bool hasFanShadow = false;  // columns and the reserve
  ShadowGeometry fanShadow;
  int z = 0;
};

// One card of the deal at rest.
struct CardGeometry {
  Card face;
  int number = 0;
  ZoneKind zone = ZoneKind::column;
  int zoneIndex = 1;    // which column, foundation, ...
  int indexInZone = 1;  // from 1, the bottom card first
  Box box;
  bool showsFace = true;
  std::string_view position;  // "pile" for stock cards, "reserve" for reserve cards
  ShadowGeometry shadow;
  bool selected = false;
  double scale = 1;  // selected cards are enlarged
  int z = 0;         // drawing order over the whole table; larger lies above
};

struct TableLayout {
  bool known = false;      // false: the deal names no game; nothing is laid out
  double oneSpaceWidth = 0;  // w
  double gap = 0;            // g
  double cardHeight = 0;     // h
  double bandLeft = 0;       // L
  double bandWidth = 0;      // W
  std::vector<SlotGeometry> slots;  // columns, foundations, wastes, cells, reserve, stock
  std::vector<CardGeometry> cards;  // columns, foundations, stock, wastes, cells, reserve
  // What in the record could not be laid out, one message each.
  std::vector<std::string> problems;

  const SlotGeometry* slot(ZoneKind zone, int index) const;
  const CardGeometry* card(Card face, int number) const;
};

inline constexpr double kSelectionScale = 1.1;

TableLayout computeTableLayout(const TableConfiguration& deal, const LayoutInputs& inputs);

// The fan shadow of a column or reserve place under its first `cards` cards:
// from the place's top-left corner, offset by the shadow depth, to the last
// of those cards.
// How far from the slot's centre a card lies `steps` steps along its fan.
platform::Point fanOffset(const SlotGeometry& slot, int steps);
Box fanShadowBox(const SlotGeometry& slot, int cards, double cardWidth, double cardHeight,
                 double depth);

// The legal-destination marker over a picture shown at `target`.
Box hintMarkerBox(const Box& target);

}  // namespace sol
