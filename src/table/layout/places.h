#pragma once

// Evaluation of a game's layout row: the layout quantities and the centre of
// every place the game's template has, whatever the deal record holds.

#include <array>
#include <string_view>
#include <vector>

#include "table/layout/layout_vocabulary.h"
#include "table/layout/table_layout.h"

namespace sol::layout {

struct Quantities {
  double cW = 0;
  double cH = 0;
  double W = 0;   // usable width
  double L = 0;   // left edge of the band
  double g0 = 0;  // starting gap
  double w = 0;
  double g = 0;
  double h = 0;
};

Quantities workOutQuantities(const WidthRule& rule, int columns, const LayoutInputs& inputs);

struct Place {
  Box box;  // card-sized, times the group's scale
  std::string_view frame;
  bool hidden = false;
  int group = 0;  // index of its group within its zone
  int first = 1;  // first index of its group
};

using PlaceTable = std::array<std::vector<Place>, kZoneKindCount>;
using ZoneCounts = std::array<int, kZoneKindCount>;

// How many places of each zone the game has: the template's columns,
// foundations, wastes and cells, and the reserve and stock places its row names.
ZoneCounts placeCounts(const GameLayout& layout, int columns, int foundations, int wastes,
                       int cells);

// Works the places out zone by zone. A row whose groups do not cover each of
// its zone's places exactly once, or that refers to a place not yet worked
// out, is a fault of the table and throws std::logic_error.
PlaceTable workOutPlaces(const GameLayout& layout, const ZoneCounts& counts, const Quantities& q);

platform::Point evaluatePoint(const Expr& x, const Expr& y, const Quantities& q,
                              const PlaceTable& places);

}  // namespace sol::layout
