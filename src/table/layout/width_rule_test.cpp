/*
 * Checks the card width, gap, card height and card band that computeTableLayout works out for a
 * game's table at the default 480 by 320 design size. One parameterised test runs over a table of
 * games with expected values derived by hand from the band width W and the base gap g0. Two plain
 * tests then cover the small card sheet and the room that the side margins leave for the buttons.
 */
#include <gtest/gtest.h>

#include <string>

#include "table/layout/layout_test_support.h"
#include "table/layout/table_layout.h"

namespace sol {
namespace {

// At cW 480 with 0.16 kept for the HUD: W = 403.2, L = 38.4, g0 = 5.
struct WidthCase {
  std::string key;
  double w;
  double g;
};

class WidthRule : public ::testing::TestWithParam<WidthCase> {};

TEST_P(WidthRule, GivesTheCardWidthAndGapOfTheGame) {
  const auto& [key, w, g] = GetParam();
  const TableLayout table = computeTableLayout(testing::emptyTable(key), LayoutInputs{});
  ASSERT_TRUE(table.known);
  EXPECT_NEAR(table.oneSpaceWidth, w, 1e-9);
  EXPECT_NEAR(table.gap, g, 1e-9);
  EXPECT_NEAR(table.cardHeight, w * 1.325, 1e-9);
  EXPECT_NEAR(table.bandLeft, 38.4, 1e-9);
  EXPECT_NEAR(table.bandWidth, 403.2, 1e-9);
}

constexpr double kSeven = 368.2 / 8;           // (W - 7 g0) / 8
constexpr double kSevenSpread = 81.025 / 6;    // (W - 7 w) / 6 with w = kSeven
constexpr double kTen = 35.32;                 // (W - 10 g0) / 10
constexpr double kTenSpread = 50.0 / 9;        // (W - 10 w) / 9

// The literals come from the same sums: 35.82 is (403.2 - 9 x 5) / 10 and 45.4 is (403.2 - 8 x 5)
// / 8. The key doubles as the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryGame, WidthRule,
    ::testing::Values(
        WidthCase{"freecell_2suits", 46.025, 5}, WidthCase{"canister", 46.025, 5},
        WidthCase{"road", 46.025, 5}, WidthCase{"spider_1suit", 35.82, 5},
        WidthCase{"spider_2suit", 35.82, 5}, WidthCase{"spider_4suit", 35.82, 5},
        WidthCase{"bigforty", 35.82, 5}, WidthCase{"blockade", 35.82, 5},
        WidthCase{"alaska", kSeven, 5}, WidthCase{"yukon", kSeven, 5},
        WidthCase{"klondike_hard", kSeven, kSevenSpread},
        WidthCase{"klondike_medium", kSeven, kSevenSpread},
        WidthCase{"spiderette", kSeven, kSevenSpread},
        WidthCase{"aceofhearts", kSeven, kSevenSpread}, WidthCase{"acme", 45.4, 5},
        WidthCase{"acme_2", 45.4, 5}, WidthCase{"ants", 45.4, 5},
        WidthCase{"allinrow", 42.9, 5}, WidthCase{"blackhole", 323.2 / 7, 5},
        WidthCase{"stonewall", 46.65, 12.775}, WidthCase{"flowergarden", 46.65, 12.775},
        WidthCase{"tournament", kTen, kTenSpread}, WidthCase{"fourteenout", 39.8, 164.4 / 7},
        WidthCase{"fourtyandeight", kTen, kTenSpread}, WidthCase{"congress", kTen, kTenSpread},
        WidthCase{"penguin", kTen, 10.665}, WidthCase{"unlimited", kTen, kTenSpread},
        WidthCase{"checker", 39.8, 5}, WidthCase{"greatpyramid", 45.4, 5},
        WidthCase{"captivequeens", 45.4, 21.8}, WidthCase{"carpet", kTen, 5},
        WidthCase{"montana", 348.2 / 11, 5}),
    [](const ::testing::TestParamInfo<WidthCase>& row) { return row.param.key; });

// The height ratio must not feed back into the width: w stays 46.025 while the height drops from
// about 60.98 to 56.38.
TEST(WidthRule, SmallCardsAreShorterNotNarrower) {
  LayoutInputs small;
  small.cardHR = 1.225;
  small.cardOverlap = 0.25;
  const TableLayout table = computeTableLayout(testing::emptyTable("klondike_medium"), small);
  EXPECT_NEAR(table.oneSpaceWidth, kSeven, 1e-9);
  EXPECT_NEAR(table.cardHeight, kSeven * 1.225, 1e-9);
}

TEST(WidthRule, SideMarginsHoldTheHudButtons) {
  const double margin = kPlaceForSideHud * 480 / 2;
  const double button = 144 * 0.2;
  const double counterPlate = 1.15 * 1.02 * 0.07 * 320;
  EXPECT_GE(margin, 1.15 * button);
  EXPECT_GE(margin, 1.25 * button);
  EXPECT_GE(margin, 0.75 * button + counterPlate / 2);
  EXPECT_GT(kCardShadowDepth, 0);
  // The bound is 3.16, so even the doubled shadow of a lifted card, 3.0, stays under it.
  EXPECT_LT(kCardShadowDepth, 0.1 * 31.6);  // a rim beside the narrowest card (montana's)
}

}  // namespace
}  // namespace sol
