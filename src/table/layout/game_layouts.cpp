#include "table/layout/game_layouts.h"

#include <utility>

namespace sol::layout {
namespace {

constexpr Expr zero{};
constexpr Expr L{.L = 1};
constexpr Expr cW{.cW = 1};
constexpr Expr cH{.cH = 1};
constexpr Expr g{.g = 1};
constexpr Expr w{.w = 1};
constexpr Expr h{.h = 1};
constexpr Expr top = 0.533 * h;  // the top row of most games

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

PlaceGroup single(Expr x, Expr y) { return {.x = x, .y = y}; }
PlaceGroup spaced(int first, int last, Expr x, Expr y, Expr dx, Expr dy) {
  return {.first = first, .last = last, .x = x, .y = y, .dx = dx, .dy = dy};
}
// One place further on per index: to the right, to the left or downward.
PlaceGroup rightward(int first, int last, Expr x, Expr y) {
  return spaced(first, last, x, y, g + w, zero);
}
PlaceGroup leftward(int first, int last, Expr x, Expr y) {
  return spaced(first, last, x, y, -(g + w), zero);
}
PlaceGroup downward(int first, int last, Expr x, Expr y, Expr dy) {
  return spaced(first, last, x, y, zero, dy);
}

// Row q (from 1) of greatpyramid's five-row pyramid of places.
PlaceGroup pyramidRow(int q) {
  const int first = q * (q - 1) / 2 + 1;
  const double below = q - 1;
  return spaced(first, first + q - 1, 0.5 * cW - below * 0.6 * w,
                1.75 * h + below * 0.3 * 1.066 * h, 1.2 * w, zero)
      .hide();
}

// Row q (from 1) of montana's four rows of eleven places.
PlaceGroup montanaRow(int q) {
  return rightward(11 * (q - 1) + 1, 11 * q, P(1), 0.3 * cH + (q - 1) * 1.25 * h);
}

GameLayout klondike() {
  return {.width = {7, 8, 7, 6},
          .columns = {rightward(1, 7, P(1), top + 1.066 * h)},
          .foundations = {leftward(1, 4, colX(7), top)},
          .wastes = {single(colX(2), top)},
          .stock = {single(L + 0.5 * w, top)}};
}

GameLayout spider() {
  return {.columns = {rightward(1, 10, P(1), top + 1.1 * 1.066 * h)},
          .foundations = {single(colX(1), top).hide()},
          .foundationFan = fanRightRuns,
          .looseStock = single(colX(10), top)};
}

GameLayout alaska() {
  return {.width = {7, 8},
          .columns = {rightward(1, 7, P(1), top)},
          .foundations = {downward(1, 4, colX(7) + g + w, top, 1.2 * h)}};
}

GameLayout acme() {
  return {.width = {8, 8},
          .columns = {leftward(1, 4, cW - 1.5 * w, top + 1.1 * 1.066 * h)},
          .foundations = {rightward(1, 4, colX(4), top)},
          .wastes = {single(L + 2 * g + 1.5 * w, top)},
          .reserve = {single(wasteX(1) + 0.5 * w, top + 1.5 * w)},
          .stock = {single(wasteX(1) - w - g, wasteY(1))},
          .reserveFan = fanDown};
}

GameLayout stonewall() {
  return {.width = {6, 8, 7, 6},
          .columns = {rightward(1, 6, P(1), top + 1.066 * h)},
          .foundations = {downward(1, 4, colX(6) + g + w, top, 1.2 * h)},
          .reserve = {single(colX(1), top)},
          .reserveFan = fanRightReserve};
}

// Eight columns one place in from the left; fourtyandeight and congress.
Places eightInnerColumns() { return {rightward(1, 8, P(2), top + 1.25 * 1.066 * h)}; }

// Foundations 1-4 stacked left of column 1, 5-8 right of column `right`.
Places flankingFoundations(int right, std::string_view rightFrame = {}) {
  PlaceGroup rightStack = downward(5, 8, colX(right) + g + w, colY(1), 1.2 * h);
  if (!rightFrame.empty()) {
    rightStack = rightStack.framed(rightFrame);
  }
  return {downward(1, 4, colX(1) - g - w, colY(1), 1.2 * h), rightStack};
}

using Row = std::pair<std::string_view, GameLayout>;

// Every game's table, one row per game in type order.
std::vector<Row> buildLayouts() {
  const PlaceGroup stockTopLeft = single(L + 0.5 * w, top);
  const PlaceGroup stockLeftOfWaste = single(wasteX(1) - w - g, top);
  return {
      {"klondike_hard", klondike()},
      {"freecell_2suits",
       {.columns = {rightward(1, 8, P(1), top + 1.066 * h)},
        .foundations = {leftward(1, 4, colX(8), top)},
        .cells = {rightward(1, 4, colX(1), top)}}},
      {"spider_1suit", spider()},
      {"klondike_medium", klondike()},
      {"spider_2suit", spider()},
      {"alaska", alaska()},
      {"yukon", alaska()},
      {"acme", acme()},
      {"allinrow",
       {.width = {12, 8},
        .columns = {rightward(1, 7, P(1), h + 3 * w), rightward(8, 13, P(1), h)},
        .foundations = {single(cW - h, h)}}},
      {"blackhole",
       {.width = {16, 7},
        .columns = {rightward(1, 6, L + 1.5 * w, top),
                    rightward(7, 9, L + g + 0.5 * w, top + 2.25 * w),
                    rightward(10, 12, L + 4 * g + 5.5 * w, top + 2.25 * w),
                    rightward(13, 17, L + g + 2 * w, top + 4.5 * w)},
        .foundations = {single(0.5 * cW, 0.5 * cH).scaled(1.05)}}},
      {"acme_2", acme()},
      {"stonewall", stonewall()},
      {"flowergarden", stonewall()},
      {"tournament",
       {.width = {10, 10, 10, 9},
        .columns = {rightward(1, 6, L + g + 2.5 * w, 0.8 * w + 1.8 * w)},
        .foundations = flankingFoundations(6, "vy_goldenFieldFrame_K"),
        .cells = {rightward(1, 8, colX(1) - g - 0.5 * w, top)},
        .stock = {single(cellX(1) - g - w, cellY(1))}}},
      {"fourteenout",
       {.width = {9, 9, 6, 7},
        .columns = {rightward(1, 6, P(1) + g, top + 1.25 * 1.066 * h),
                    rightward(7, 12, P(1) + g, top + 3.5 * h)},
        .foundations = {single(colX(1) - 0.5 * g - 0.5 * w, top).hide()},
        .foundationFan = fanRightPairs}},
      {"ants",
       {.width = {8, 8},
        .columns = {leftward(1, 4, cW - 3 * g - 3.5 * w, top + 1.25 * 1.066 * h)},
        .foundations = {rightward(1, 4, colX(4) + 2 * w + 2 * g, top)},
        .stock = {single(baseX(1) - 3 * w - 3 * g, baseY(1))}}},
      {"spiderette",
       {.width = {7, 8, 7, 6},
        .columns = {rightward(1, 7, P(1), top + 1.1 * 1.066 * h)},
        .foundations = {single(colX(1), top).hide()},
        .stock = {single(colX(1), baseY(1))}}},
      {"fourtyandeight",
       {.width = {10, 10, 10, 9},
        .columns = eightInnerColumns(),
        .foundations = {rightward(1, 8, colX(1) + w + g, top)},
        .wastes = {single(colX(1), top)},
        .stock = {stockLeftOfWaste}}},
      {"spider_4suit", spider()},
      {"congress",
       {.width = {10, 10, 10, 9},
        .columns = eightInnerColumns(),
        .foundations = flankingFoundations(8),
        .wastes = {single(colX(1), top)},
        .stock = {stockLeftOfWaste},
        .wasteFan = fanRightWindow(30)}},
      {"aceofhearts",
       {.width = {7, 8, 7, 6},
        .columns = {rightward(1, 7, P(1), top + 1.066 * h)},
        .foundations = {single(colX(7), top)},
        .stock = {stockTopLeft}}},
      {"canister",
       {.columns = {rightward(1, 8, P(1), top + 1.066 * h)},
        .foundations = {rightward(1, 4, colX(3) + g + 0.5 * w, top)}}},
      {"penguin",
       {.width = {10, 10, 9, 8},
        .columns = {rightward(1, 7, L - g + 1.5 * w, 0.8 * w + 1.8 * w)},
        .foundations = {downward(1, 4, colX(7) + g + w, colY(7), 1.2 * h)},
        .cells = {rightward(1, 7, colX(1), top)}}},
      {"unlimited",
       {.width = {10, 10, 10, 9},
        .columns = {rightward(1, 7, L + 2 * g + 2 * w, top + 1.25 * 1.066 * h)},
        .foundations = flankingFoundations(7),
        .wastes = {single(colX(1), top)},
        .stock = {stockLeftOfWaste}}},
      {"checker",
       {.width = {9, 9, 9, 9},
        .columns = {rightward(1, 8, L + 2 * g + w, top + 1.25 * 1.066 * h)},
        .foundations = {single(colX(1), top).hide()},
        .cells = {rightward(1, 4, colX(5), top)}}},
      {"greatpyramid",
       {.width = {8, 8, 8, 8},
        .columns = {pyramidRow(1), pyramidRow(2), pyramidRow(3), pyramidRow(4), pyramidRow(5)},
        .foundations = {single(L, top).hide()},
        .wastes = {spaced(1, 3, baseX(1) + 2 * w + 2 * g, cH - 0.8 * h, 0.25 * cW, zero)},
        .stock = {single(baseX(1) + g + w, wasteY(1))},
        .foundationFan = fanRightPairs,
        .marks = ColumnMarks::pyramid}},
      {"bigforty",
       {.columns = {rightward(1, 10, P(1), top + 1.1 * 1.066 * h)},
        .foundations = {leftward(1, 4, colX(10), top)},
        .wastes = {single(colX(2), top)},
        .stock = {stockTopLeft},
        .wasteFan = fanRightWindow(20)}},
      {"blockade",
       {.columns = {rightward(1, 10, P(1), top + 1.1 * 1.066 * h)},
        .foundations = {leftward(1, 8, colX(10), top)},
        .stock = {stockTopLeft}}},
      {"captivequeens",
       {.width = {8, 8, 6, 6},
        .foundations = {rightward(1, 4, L + g + 2 * w, 0.7 * h + 1.066 * h).framed("vy_goldenFieldFrame_5"),
                        rightward(5, 8, L + g + 2 * w, 0.8 * h + 2 * 1.066 * h).framed("vy_goldenFieldFrame_6"),
                        rightward(9, 12, L + g + 2 * w, 0.9 * h + 3 * 1.066 * h).framed("vy_goldenFieldFrame_Q")},
        .wastes = {single(baseX(1) - 0.5 * w, top)},
        .stock = {stockTopLeft},
        .wasteFan = fanRightWindow(20)}},
      {"carpet",
       {.width = {10, 10, 10, 10},
        .columns = {rightward(1, 10, P(1), top + 1.066 * h),
                    rightward(11, 20, P(1), 0.8 * h + 2 * 1.066 * h)},
        .foundations = {rightward(1, 4, colX(7), top)},
        .wastes = {single(colX(2), top)},
        .stock = {single(colX(1), baseY(1))},
        .wasteFan = fanRightWindow(15)}},
      {"road",
       {.columns = {downward(1, 4, 0.15 * cW, 0.125 * cH, 1.25 * h),
                    downward(5, 8, 0.65 * cW, 0.125 * cH, 1.25 * h)},
        .foundations = {downward(1, 4, 0.5 * cW, 0.15 * cH, 1.15 * h)},
        .columnFan = fanRightByOverlap}},
      {"montana",
       {.width = {11, 11, 11, 11},
        .columns = {montanaRow(1), montanaRow(2), montanaRow(3), montanaRow(4)},
        .stock = {single(colX(10) + 0.5 * (g + w), 0.115 * cH).scaled(1.25)},
        .marks = ColumnMarks::numbered,
        .stockName = "pile"}},
  };
}

}  // namespace

const GameLayout* findGameLayout(std::string_view key) {
  static const std::vector<Row> rows = buildLayouts();
  for (const auto& [rowKey, layout] : rows) {
    if (rowKey == key) {
      return &layout;
    }
  }
  return nullptr;
}

}  // namespace sol::layout
