/*
 * Checks where computeTableLayout puts the places of an empty table and how it marks them. Centres
 * worked out by hand are compared for a sample of games with differing arrangements, and columns
 * counted from the right edge get a test of their own. The remaining tests cover frames, names,
 * enlarged places, pyramid rows with their covering places, and which zones go undrawn. Each test
 * starts from a game's empty table, so no card affects the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "table/layout/layout_test_support.h"
#include "table/layout/table_layout.h"

namespace sol {
namespace {

// A place's centre, worked out by hand from the quantities of the width rule
// at 480 x 320 with large cards.
struct PlaceCase {
  std::string key;
  ZoneKind zone;
  int index;
  double x;
  double y;
};

// Builds names such as klondike_medium_column_7. The order of kZones must match the numbers
// zoneSlot returns, or the cases would be labelled with the wrong zone. Key, zone and index
// together keep the names unique, which gtest requires.
std::string caseName(const ::testing::TestParamInfo<PlaceCase>& row) {
  static constexpr const char* kZones[] = {"column", "foundation", "waste", "cell", "reserve", "stock"};
  return row.param.key + "_" + kZones[zoneSlot(row.param.zone)] + std::to_string(row.param.index);
}

class ZonePosition : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ZonePosition, LiesWhereTheGameSays) {
  const auto& [key, zone, index, x, y] = GetParam();
  const TableLayout table = computeTableLayout(testing::emptyTable(key), LayoutInputs{});
  const SlotGeometry* slot = table.slot(zone, index);
  // The assertion is fatal because the next lines dereference the pointer.
  ASSERT_NE(slot, nullptr);
  // The tolerance is wider than in the width tests because the table's literals are rounded, for
  // example 120.9416667.
  EXPECT_NEAR(slot->box.centre.x, x, 1e-6);
  EXPECT_NEAR(slot->box.centre.y, y, 1e-6);
}

using Z = ZoneKind;

// Column 1 is centred at L + w / 2, so klondike_medium gives 38.4 + 23.0125 = 61.4125. Its
// foundations run leftwards from the last column: 418.5875 - 3 x 59.5291667 = 240 for the fourth.
// Greatpyramid moves each row's first place 0.6 w to the left, so place 11 in row 5 lies at 240 -
// 4 x 27.24 = 131.04. Montana has 11 places to a row, so place 12 starts the second row beneath
// place 1. Captivequeens has four foundations to a row, so foundation 9 shares its x with
// foundation 1.
INSTANTIATE_TEST_SUITE_P(
    HandComputed, ZonePosition,
    ::testing::Values(
        // w 46.025, g 13.5041667, h 60.983125; P(k) = 61.4125 + (k - 1) 59.5291667.
        PlaceCase{"klondike_medium", Z::column, 1, 61.4125, 97.512016875},
        PlaceCase{"klondike_medium", Z::column, 7, 418.5875, 97.512016875},
        PlaceCase{"klondike_medium", Z::foundation, 1, 418.5875, 32.504005625},
        PlaceCase{"klondike_medium", Z::foundation, 4, 240.0, 32.504005625},
        PlaceCase{"klondike_medium", Z::waste, 1, 120.9416667, 32.504005625},
        PlaceCase{"klondike_medium", Z::stock, 1, 61.4125, 32.504005625},
        // w 35.82, g 5, h 47.4615.
        PlaceCase{"spider_1suit", Z::column, 1, 56.31, 80.9503344},
        PlaceCase{"spider_1suit", Z::column, 10, 423.69, 80.9503344},
        PlaceCase{"spider_1suit", Z::foundation, 1, 56.31, 25.2969795},
        // w 46.025, g 5: foundation 1 over column 8, foundation 4 over column 5.
        PlaceCase{"freecell_2suits", Z::column, 8, 418.5875, 97.512016875},
        PlaceCase{"freecell_2suits", Z::foundation, 4, 265.5125, 32.504005625},
        PlaceCase{"freecell_2suits", Z::cell, 1, 61.4125, 32.504005625},
        PlaceCase{"freecell_2suits", Z::cell, 4, 214.4875, 32.504005625},
        // w 45.4, g 5, h 60.155: place 1 at (240, 1.75 h), rows 0.3 x 1.066 h apart.
        PlaceCase{"greatpyramid", Z::column, 1, 240, 105.27125},
        PlaceCase{"greatpyramid", Z::column, 2, 212.76, 124.508819},
        PlaceCase{"greatpyramid", Z::column, 11, 131.04, 182.221526},
        PlaceCase{"greatpyramid", Z::column, 15, 348.96, 182.221526},
        PlaceCase{"greatpyramid", Z::foundation, 1, 38.4, 32.062615},
        PlaceCase{"greatpyramid", Z::waste, 1, 139.2, 271.876},
        PlaceCase{"greatpyramid", Z::waste, 3, 379.2, 271.876},
        PlaceCase{"greatpyramid", Z::stock, 1, 88.8, 271.876},
        // w 31.6545, g 5, h 41.9423: rows at 0.3 cH + (q - 1) 1.25 h.
        PlaceCase{"montana", Z::column, 1, 54.2272727, 96},
        PlaceCase{"montana", Z::column, 12, 54.2272727, 148.4278409},
        PlaceCase{"montana", Z::column, 44, 420.7727273, 253.2835227},
        PlaceCase{"montana", Z::stock, 1, 402.4454545, 36.8},
        // w 46.025, h 60.983125.
        PlaceCase{"road", Z::column, 1, 72, 40}, PlaceCase{"road", Z::column, 4, 72, 268.6867187},
        PlaceCase{"road", Z::column, 5, 312, 40}, PlaceCase{"road", Z::foundation, 1, 240, 48},
        PlaceCase{"road", Z::foundation, 4, 240, 258.3917812},
        // w 45.4, g 21.8, h 60.155.
        PlaceCase{"captivequeens", Z::foundation, 1, 151, 106.23373},
        PlaceCase{"captivequeens", Z::foundation, 8, 352.6, 176.37446},
        PlaceCase{"captivequeens", Z::foundation, 9, 151, 246.51519},
        PlaceCase{"captivequeens", Z::waste, 1, 128.3, 32.062615},
        PlaceCase{"captivequeens", Z::stock, 1, 61.1, 32.062615}),
    caseName);

// The ordering check catches a layout mirrored by mistake, and the exact values then pin acme
// down. Column 1 is at 480 - 1.5 x 45.4 = 411.9, and the reserve is two card steps into the band:
// 38.4 + 2 x 50.4 = 139.2.
TEST(ZonePosition, AcmeAndAntsCountTheirColumnsFromTheRightEdge) {
  for (const char* key : {"acme", "ants"}) {
    SCOPED_TRACE(key);
    const TableLayout table = computeTableLayout(testing::emptyTable(key), LayoutInputs{});
    EXPECT_GT(table.slot(Z::column, 1)->box.centre.x, table.slot(Z::column, 4)->box.centre.x);
  }
  // acme: w 45.4, g 5; column 1 at cW - 1.5 w.
  const TableLayout acme = computeTableLayout(testing::emptyTable("acme"), LayoutInputs{});
  EXPECT_NEAR(acme.slot(Z::column, 1)->box.centre.x, 411.9, 1e-9);
  EXPECT_NEAR(acme.slot(Z::reserve, 1)->box.centre.x, 139.2, 1e-9);
  EXPECT_NEAR(acme.slot(Z::reserve, 1)->box.centre.y, 0.533 * 60.155 + 1.5 * 45.4, 1e-9);
}

// Picks places on both sides of a change of frame, such as tournament's foundations 4 and 5, where
// the letter turns from A to K. An off-by-one in the index would show there. An empty name is also
// part of the expected result, as for the captivequeens waste.
TEST(SlotPictures, CarryTheFramesNamesAndMarksOfTheirGame) {
  const TableLayout tournament = computeTableLayout(testing::emptyTable("tournament"), LayoutInputs{});
  EXPECT_EQ(tournament.slot(Z::foundation, 4)->frame, "vy_goldenFieldFrame_A");
  EXPECT_EQ(tournament.slot(Z::foundation, 5)->frame, "vy_goldenFieldFrame_K");
  EXPECT_EQ(tournament.slot(Z::cell, 1)->frame, "vy_goldenFieldFrame_E");
  EXPECT_EQ(tournament.slot(Z::cell, 1)->name, "empty");
  EXPECT_EQ(tournament.slot(Z::stock, 1)->frame, "vy_goldenFieldFrame_x");  // 3 recycles

  const TableLayout queens = computeTableLayout(testing::emptyTable("captivequeens"), LayoutInputs{});
  EXPECT_EQ(queens.slot(Z::foundation, 1)->frame, "vy_goldenFieldFrame_5");
  EXPECT_EQ(queens.slot(Z::foundation, 8)->frame, "vy_goldenFieldFrame_6");
  EXPECT_EQ(queens.slot(Z::foundation, 12)->frame, "vy_goldenFieldFrame_Q");
  EXPECT_EQ(queens.slot(Z::waste, 1)->frame, "vy_goldenFieldFrame");
  EXPECT_EQ(queens.slot(Z::waste, 1)->name, "");

  const TableLayout hard = computeTableLayout(testing::emptyTable("klondike_hard"), LayoutInputs{});
  EXPECT_EQ(hard.slot(Z::stock, 1)->frame, "vy_goldenFieldFrame_sad");
  EXPECT_EQ(hard.slot(Z::stock, 1)->name, "");

  const TableLayout montana = computeTableLayout(testing::emptyTable("montana"), LayoutInputs{});
  EXPECT_EQ(montana.slot(Z::stock, 1)->name, "pile");
  // Montana's stock is drawn a quarter wider than a card: 1.25 x 31.6545 is about 39.57.
  EXPECT_NEAR(montana.slot(Z::stock, 1)->box.width, 1.25 * 348.2 / 11, 1e-9);
  EXPECT_EQ(montana.slot(Z::column, 23)->columnNumber, 23);

  const TableLayout blackhole = computeTableLayout(testing::emptyTable("blackhole"), LayoutInputs{});
  // The foundation is 1.05 card widths wide, yet its centre must stay exactly on the middle of the
  // 480 unit table.
  EXPECT_NEAR(blackhole.slot(Z::foundation, 1)->box.width, 1.05 * 323.2 / 7, 1e-9);
  EXPECT_EQ(blackhole.slot(Z::foundation, 1)->box.centre.x, 240);
}

// A place p in row r is covered by places p + r and p + r + 1 of the next row. Place 3 in row 2
// therefore has 5 and 6, and place 10 in row 4 has 14 and 15. Place 11 begins the bottom row,
// which nothing covers, so its list is empty. The samples take in the top, both kinds of row end
// and the bottom.
TEST(SlotPictures, GreatpyramidPlacesKnowTheirRowAndTheTwoCoveringThem) {
  const TableLayout table = computeTableLayout(testing::emptyTable("greatpyramid"), LayoutInputs{});
  struct Expected {
    int place;
    int row;
    std::vector<int> children;
  };
  for (const auto& [place, row, children] : {Expected{1, 1, {2, 3}}, Expected{3, 2, {5, 6}},
                                             Expected{10, 4, {14, 15}}, Expected{11, 5, {}}}) {
    const SlotGeometry* slot = table.slot(Z::column, place);
    EXPECT_EQ(slot->row, row) << place;
    EXPECT_EQ(slot->children, children) << place;
    EXPECT_FALSE(slot->visible);
  }
}

// The comparison works in both directions: a listed zone must be hidden and any other zone must be
// visible. The empty list for klondike_medium therefore demands that its whole table is drawn.
TEST(SlotPictures, HiddenPlacesAreTheGamesUndrawnOnes) {
  struct Hidden {
    const char* key;
    std::vector<ZoneKind> zones;
  };
  for (const auto& [key, zones] :
       {Hidden{"spider_1suit", {Z::foundation}}, Hidden{"spiderette", {Z::foundation}},
        Hidden{"checker", {Z::foundation}}, Hidden{"fourteenout", {Z::foundation}},
        Hidden{"greatpyramid", {Z::foundation, Z::column}}, Hidden{"klondike_medium", {}}}) {
    const TableLayout table = computeTableLayout(testing::emptyTable(key), LayoutInputs{});
    for (const SlotGeometry& slot : table.slots) {
      const bool hidden = std::find(zones.begin(), zones.end(), slot.zone) != zones.end();
      EXPECT_EQ(slot.visible, !hidden) << key << " " << slot.index;
    }
  }
}

}  // namespace
}  // namespace sol
