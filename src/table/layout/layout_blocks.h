#pragma once

// The building blocks the games' tables are written with: the layout
// quantities as expressions, rows and stacks of places, and the tables that
// several games share.

#include <string_view>

#include "table/layout/layout_vocabulary.h"

namespace sol::layout::blocks {

using layout::ColumnMarks;
using layout::fanDown;
using layout::fanRightByOverlap;
using layout::fanRightPairs;
using layout::fanRightReserve;
using layout::fanRightRuns;
using layout::fanRightWindow;

inline constexpr Expr zero{};
inline constexpr Expr L{.L = 1};
inline constexpr Expr cW{.cW = 1};
inline constexpr Expr cH{.cH = 1};
inline constexpr Expr g{.g = 1};
inline constexpr Expr w{.w = 1};
inline constexpr Expr h{.h = 1};
inline constexpr Expr top = 0.533 * h;  // the top row of most games

constexpr Expr ref(ZoneKind zone, bool y, int index) {
  return {.refZone = zone, .refY = y, .refIndex = index, .refFactor = 1};
}
constexpr Expr colX(int i) { return ref(ZoneKind::column, false, i); }
constexpr Expr colY(int i) { return ref(ZoneKind::column, true, i); }
constexpr Expr baseX(int i) { return ref(ZoneKind::foundation, false, i); }
constexpr Expr baseY(int i) { return ref(ZoneKind::foundation, true, i); }
constexpr Expr wasteX(int i) { return ref(ZoneKind::waste, false, i); }
constexpr Expr wasteY(int i) { return ref(ZoneKind::waste, true, i); }
constexpr Expr cellX(int i) { return ref(ZoneKind::cell, false, i); }
constexpr Expr cellY(int i) { return ref(ZoneKind::cell, true, i); }

// Centre x of the k-th place of a row starting at the band's left edge.
constexpr Expr P(double k) { return L + (k - 1) * (g + w) + 0.5 * w; }

inline PlaceGroup single(Expr x, Expr y) { return {.x = x, .y = y}; }
inline PlaceGroup spaced(int first, int last, Expr x, Expr y, Expr dx, Expr dy) {
  return {.first = first, .last = last, .x = x, .y = y, .dx = dx, .dy = dy};
}
// One place further on per index: to the right, to the left or downward.
inline PlaceGroup rightward(int first, int last, Expr x, Expr y) {
  return spaced(first, last, x, y, g + w, zero);
}
inline PlaceGroup leftward(int first, int last, Expr x, Expr y) {
  return spaced(first, last, x, y, -(g + w), zero);
}
inline PlaceGroup downward(int first, int last, Expr x, Expr y, Expr dy) {
  return spaced(first, last, x, y, zero, dy);
}

inline PlaceGroup stockTopLeft() { return single(L + 0.5 * w, top); }
inline PlaceGroup stockLeftOfWaste() { return single(wasteX(1) - w - g, top); }

// Eight columns one place in from the left; fourtyandeight and congress.
inline Places eightInnerColumns() { return {rightward(1, 8, P(2), top + 1.25 * 1.066 * h)}; }

// Foundations 1-4 stacked left of column 1, 5-8 right of column `right`.
inline Places flankingFoundations(int right, std::string_view rightFrame = {}) {
  PlaceGroup rightStack = downward(5, 8, colX(right) + g + w, colY(1), 1.2 * h);
  if (!rightFrame.empty()) {
    rightStack = rightStack.framed(rightFrame);
  }
  return {downward(1, 4, colX(1) - g - w, colY(1), 1.2 * h), rightStack};
}

// The tables several games share.
inline GameLayout klondikeTable() {
  return {.width = {7, 8, 7, 6},
          .columns = {rightward(1, 7, P(1), top + 1.066 * h)},
          .foundations = {leftward(1, 4, colX(7), top)},
          .wastes = {single(colX(2), top)},
          .stock = {single(L + 0.5 * w, top)}};
}

inline GameLayout spiderTable() {
  return {.columns = {rightward(1, 10, P(1), top + 1.1 * 1.066 * h)},
          .foundations = {single(colX(1), top).hide()},
          .foundationFan = fanRightRuns,
          .looseStock = single(colX(10), top)};
}

inline GameLayout alaskaTable() {
  return {.width = {7, 8},
          .columns = {rightward(1, 7, P(1), top)},
          .foundations = {downward(1, 4, colX(7) + g + w, top, 1.2 * h)}};
}

inline GameLayout acmeTable() {
  return {.width = {8, 8},
          .columns = {leftward(1, 4, cW - 1.5 * w, top + 1.1 * 1.066 * h)},
          .foundations = {rightward(1, 4, colX(4), top)},
          .wastes = {single(L + 2 * g + 1.5 * w, top)},
          .reserve = {single(wasteX(1) + 0.5 * w, top + 1.5 * w)},
          .stock = {single(wasteX(1) - w - g, wasteY(1))},
          .reserveFan = fanDown};
}

inline GameLayout stonewallTable() {
  return {.width = {6, 8, 7, 6},
          .columns = {rightward(1, 6, P(1), top + 1.066 * h)},
          .foundations = {downward(1, 4, colX(6) + g + w, top, 1.2 * h)},
          .reserve = {single(colX(1), top)},
          .reserveFan = fanRightReserve};
}

}  // namespace sol::layout::blocks
