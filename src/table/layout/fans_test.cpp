/*
 * Checks how computeTableLayout spreads the cards of columns, wastes, foundations and reserves,
 * and how large the shadow under such a fan is. The tests take a game's empty template, fill a
 * zone with numbered cards, compute the layout and compare slots, and cards found by number, with
 * positions worked out from the card width and height. The card widths are literals derived from
 * each game's width rule, so changing a rule means new numbers here. Comparisons allow 1e-9 for
 * rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <stdexcept>
#include <string>

#include "table/layout/layout_test_support.h"
#include "table/layout/table_layout.h"

namespace sol {
namespace {

using Z = ZoneKind;

constexpr double kDepth = kCardShadowDepth;
// klondike_medium and road at 480 wide, large cards.
constexpr double kW = 46.025;
// The height is 1.325 times the width, and the width is (403.2 - 7 x 5) / 8: eight places and
// seven gaps of 5 in the usable width.
constexpr double kH = 60.983125;

// Sets just the inputs the column tests vary; every other field, the index band included, keeps
// its LayoutInputs default.
LayoutInputs screen(double height, double cardHR = 1.325, double overlap = 0.2) {
  LayoutInputs inputs;
  inputs.actualHeight = height;
  inputs.cardHR = cardHR;
  inputs.cardOverlap = overlap;
  return inputs;
}

// Throws when the card was not laid out, so a missing card fails the test instead of giving a null
// to dereference. The reference points into the table, which must outlive it.
const CardGeometry& cardNumbered(const TableLayout& table, int number) {
  for (const auto& card : table.cards) {
    if (card.number == number) {
      return card;
    }
  }
  throw std::out_of_range("no card numbered " + std::to_string(number));
}

// One deal of `cards` cards to a single column. `step` is the expected distance between cards that
// are not gathered, so with `gathered` at 0 it holds for the whole column.
struct ColumnFanCase {
  std::string label;
  double screenHeight;
  double cardHR;
  double overlap;
  int cards;
  double step;
  int gathered = 0;  // bottom steps gathered at the tight step
};

class ColumnFan : public ::testing::TestWithParam<ColumnFanCase> {};

// Column 1 of klondike_medium lies at y 1.599 h; its last card must keep its
// bottom edge and shadow inside the screen.
TEST_P(ColumnFan, StepsDownByTheOverlapUnlessTheScreenEndsFirst) {
  const auto& [label, screenHeight, cardHR, overlap, count, step, gathered] = GetParam();
  TableConfiguration deal = testing::emptyTable("klondike_medium");
  deal.columns[0] = testing::faceUpCards(count);
  const TableLayout table = computeTableLayout(deal, screen(screenHeight, cardHR, overlap));
  const SlotGeometry& slot = *table.slot(Z::column, 1);
  // The card width does not depend on cardHR, so kH x cardHR / 1.325 is the card height for this
  // row's ratio.
  const double tight = kGatheredStepShare * kH * cardHR / 1.325;
  EXPECT_NEAR(slot.fanStep.y, step, 1e-9);
  EXPECT_EQ(slot.fanStep.x, 0);
  EXPECT_EQ(slot.gatheredSteps, gathered);
  for (int j = 1; j <= count; ++j) {
    const CardGeometry& card = cardNumbered(table, j);
    EXPECT_EQ(card.indexInZone, j);
    // The tight steps come first, next to the slot. With 2 gathered, card 5 lies 2 tight and 2
    // full steps down, while card 2 lies a single tight step down.
    const int tightSteps = std::min(j - 1, gathered);
    EXPECT_NEAR(card.box.centre.y, slot.box.centre.y + tightSteps * tight + (j - 1 - tightSteps) * step, 1e-9);
    EXPECT_EQ(card.box.centre.x, slot.box.centre.x);
  }
  // Half of any height beyond the 320 design lies below it, so a 360 screen ends at y 340.
  EXPECT_LE(cardNumbered(table, count).box.bottom() + kDepth, (320 + screenHeight) / 2 + 1e-9);
}

constexpr double kTop = 1.599 * kH;
// Nineteen cards make 18 steps. Without gathering, the room between the first and last centre is
// divided by 18; with two steps gathered, their tight distance is taken off first and the rest is
// divided by 16.
INSTANTIATE_TEST_SUITE_P(
    Klondike, ColumnFan,
    ::testing::Values(ColumnFanCase{"ThreeCards", 320, 1.325, 0.2, 3, 0.2 * kH},
                      ColumnFanCase{"SmallCards", 320, 1.225, 0.25, 3, 0.25 * 1.225 * kW},
                      // Squeezed to 0.174 h, which would cut every value in
                      // half: two steps are gathered, the others keep 0.19 h.
                      ColumnFanCase{"NineteenGatheredAtTheBottom", 320, 1.325, 0.2, 19,
                                    (320 - kDepth - kH / 2 - kTop - 2 * kGatheredStepShare * kH) / 16, 2},
                      ColumnFanCase{"NineteenOnATallerScreen", 360, 1.325, 0.2, 19,
                                    (340 - kDepth - kH / 2 - kTop) / 18},
                      ColumnFanCase{"NineteenWithRoomToSpare", 400, 1.325, 0.2, 19, 0.2 * kH}),
    [](const ::testing::TestParamInfo<ColumnFanCase>& row) { return row.param.label; });

TEST(SidewaysFan, RoadColumnsRunRightAndStopShortOfTheFoundations) {
  TableConfiguration deal = testing::emptyTable("road");
  deal.columns[0] = testing::faceUpCards(13);
  deal.columns[4] = testing::faceUpCards(7, 100);
  const TableLayout table = computeTableLayout(deal, LayoutInputs{});
  // The sideways rule takes 1.25 x the overlap as a share of the width: 0.25 x 46.025, about 11.5.
  const double nominal = 0.2 * 1.25 * kW;
  // Column 1 at x 72 would reach 72 + 12 x 11.5 + w/2 = 233, past foundation 1's left edge 217.
  const double roomBeforeFoundation = (240 - kW / 2 - kDepth) - (72 + kW / 2);
  // Thirteen cards make 12 steps, and the last card must leave room for its shadow before the
  // foundation.
  EXPECT_NEAR(table.slot(Z::column, 1)->fanStep.x, roomBeforeFoundation / 12, 1e-9);
  EXPECT_LT(table.slot(Z::column, 1)->fanStep.x, nominal);
  // Seven cards in column 5 fit at the full step, so one column's squeeze does not carry over to
  // another.
  EXPECT_NEAR(table.slot(Z::column, 5)->fanStep.x, nominal, 1e-9);
  // Numbering starts at 100, so card 106 is the seventh card and lies six steps out.
  EXPECT_NEAR(cardNumbered(table, 106).box.centre.x, 312 + 6 * nominal, 1e-9);
  EXPECT_EQ(cardNumbered(table, 106).box.centre.y, 40);
}

TEST(WasteFan, ShowsOnlyTheTopWindowSpread) {
  TableConfiguration deal = testing::emptyTable("congress");
  deal.pileshow[0] = testing::faceUpCards(31);
  const TableLayout table = computeTableLayout(deal, LayoutInputs{});
  const SlotGeometry& waste = *table.slot(Z::waste, 1);
  const double step = 0.275 * 35.32;
  struct Expected {
    int card;
    int steps;
  };
  // Of 31 cards the top 30 spread: card 1 stays under card 2 on the place, card 3 is one step out
  // and card 31 is 29 steps out.
  for (const auto& [card, steps] : {Expected{1, 0}, Expected{2, 0}, Expected{3, 1}, Expected{31, 29}}) {
    EXPECT_NEAR(cardNumbered(table, card).box.centre.x, waste.box.centre.x + steps * step, 1e-9) << card;
  }
}

TEST(WasteFan, BigfortyStopsBeforeTheFoundationBesideIt) {
  TableConfiguration deal = testing::emptyTable("bigforty");
  deal.pileshow[0] = testing::faceUpCards(20);
  const TableLayout table = computeTableLayout(deal, LayoutInputs{});
  const double foundationLeft = table.slot(Z::foundation, 4)->box.left();
  // The squeezed fan uses its room exactly: the last card ends one shadow depth short of the
  // foundation.
  EXPECT_NEAR(cardNumbered(table, 20).box.right(), foundationLeft - kDepth, 1e-9);
  EXPECT_LT(table.slot(Z::waste, 1)->fanStep.x, 0.275 * 35.82);
}

TEST(FoundationFan, SpiderRunsStepOncePerThirteenCards) {
  TableConfiguration deal = testing::emptyTable("spider_1suit");
  deal.base[0] = testing::faceUpCards(26);
  const TableLayout table = computeTableLayout(deal, LayoutInputs{});
  const double x = table.slot(Z::foundation, 1)->box.centre.x;
  // Ten columns with nine gaps of 5 give the card width: (403.2 - 45) / 10 = 35.82.
  const double step = 0.2 * 35.82;
  // The step comes with the card that completes a run: card 12 is still on the place, card 13 is
  // one step out and card 26 two.
  EXPECT_NEAR(cardNumbered(table, 12).box.centre.x, x, 1e-9);
  EXPECT_NEAR(cardNumbered(table, 13).box.centre.x, x + step, 1e-9);
  EXPECT_NEAR(cardNumbered(table, 26).box.centre.x, x + 2 * step, 1e-9);
}

TEST(FoundationFan, RemovedPairsBeginTwoStepsRightAndStayOnScreen) {
  TableConfiguration few = testing::emptyTable("fourteenout");
  few.base[0] = testing::faceUpCards(2);
  const TableLayout table = computeTableLayout(few, LayoutInputs{});
  const double x = table.slot(Z::foundation, 1)->box.centre.x;
  // The rule's lead of 2 puts card 1 two steps of 0.2 w from the place, and card 2 three.
  EXPECT_NEAR(cardNumbered(table, 1).box.centre.x, x + 0.4 * 39.8, 1e-9);
  EXPECT_NEAR(cardNumbered(table, 2).box.centre.x, x + 0.6 * 39.8, 1e-9);

  // All 52 would reach 53 steps of 0.2 w past the slot, beyond the band.
  for (const char* key : {"fourteenout", "greatpyramid"}) {
    TableConfiguration all = testing::emptyTable(key);
    all.base[0] = testing::faceUpCards(52);
    const TableLayout full = computeTableLayout(all, LayoutInputs{});
    // The band runs from 38.4 over a width of 403.2, so its right edge is 441.6, and the last
    // card's shadow must end there.
    EXPECT_NEAR(cardNumbered(full, 52).box.right(), 38.4 + 403.2 - kDepth, 1e-9) << key;
  }
}

TEST(FanShadow, CoversTheColumnFromItsSlotToItsLastCard) {
  TableConfiguration deal = testing::emptyTable("klondike_medium");
  deal.columns[0] = testing::faceUpCards(3);
  const TableLayout table = computeTableLayout(deal, LayoutInputs{});
  const SlotGeometry& slot = *table.slot(Z::column, 1);
  ASSERT_TRUE(slot.hasFanShadow);
  EXPECT_TRUE(slot.fanShadow.visible);
  const platform::Rect rect = slot.fanShadow.box.rect();
  // The shadow is the fan's outline moved right and down by the shadow depth.
  EXPECT_NEAR(rect.x, slot.box.left() + kDepth, 1e-9);
  EXPECT_NEAR(rect.y, slot.box.top() + kDepth, 1e-9);
  EXPECT_NEAR(rect.width, kW, 1e-9);
  // Three cards make two steps, so the height is 1.4 h.
  EXPECT_NEAR(rect.height, kH + 2 * 0.2 * kH, 1e-9);
  // With the top two cards lifted, the shadow covers the one left.
  const Box lifted = fanShadowBox(slot, 1, kW, kH, kDepth);
  // One remaining card has no steps, so the box shrinks to card height while its top edge stays
  // put.
  EXPECT_NEAR(lifted.height, kH, 1e-9);
  EXPECT_NEAR(lifted.top(), rect.y, 1e-9);
  EXPECT_FALSE(table.slot(Z::column, 2)->hasFanShadow);  // an empty column has none
}

TEST(FanShadow, RoadAndStonewallShadowsRunRight) {
  TableConfiguration road = testing::emptyTable("road");
  road.columns[0] = testing::faceUpCards(3);
  const TableLayout roadTable = computeTableLayout(road, LayoutInputs{});
  const SlotGeometry& column = *roadTable.slot(Z::column, 1);
  // Two steps of 0.25 w widen the shadow to 1.5 card widths; the height stays that of one card.
  EXPECT_NEAR(column.fanShadow.box.width, kW + 2 * 0.25 * kW, 1e-9);
  EXPECT_NEAR(column.fanShadow.box.height, kH, 1e-9);
  EXPECT_NEAR(column.fanShadow.box.left(), column.box.left() + kDepth, 1e-9);

  TableConfiguration stonewall = testing::emptyTable("stonewall");
  const TableLayout empty = computeTableLayout(stonewall, LayoutInputs{});
  // A reserve slot has a fan shadow even when empty, just not a visible one, whereas an empty
  // column has none at all.
  ASSERT_TRUE(empty.slot(Z::reserve, 1)->hasFanShadow);
  EXPECT_FALSE(empty.slot(Z::reserve, 1)->fanShadow.visible);
  stonewall.reserve = testing::faceUpCards(16);
  const TableLayout full = computeTableLayout(stonewall, LayoutInputs{});
  const SlotGeometry& reserve = *full.slot(Z::reserve, 1);
  EXPECT_TRUE(reserve.fanShadow.visible);
  // Sixteen cards make 15 steps of 0.355 w, about 16.56 each, for a total width of about 295.06.
  EXPECT_NEAR(reserve.fanShadow.box.width, 46.65 + 15 * 0.355 * 46.65, 1e-9);
}

// ants with its whole stock dealt: 25 cards a column. Every card that shows
// a strip shows at least its index band; the gathered ones below still show
// an edge, and the column stays on the screen.
TEST(ColumnFan, AntsLongColumnsKeepAReadableIndexStrip) {
  for (const auto& [cardHR, overlap, band] : {std::tuple{1.325, 0.2, kBigFaceIndexBand},
                                                std::tuple{1.225, 0.25, kSmallFaceIndexBand}}) {
    TableConfiguration deal = testing::emptyTable("ants");
    for (CardList& column : deal.columns) column = testing::faceUpCards(25);
    LayoutInputs inputs = screen(320, cardHR, overlap);
    // The band is a share of the card height, so it has to change together with the card ratio.
    inputs.indexBand = band;
    const TableLayout table = computeTableLayout(deal, inputs);
    const SlotGeometry& slot = *table.slot(Z::column, 1);
    const double h = table.cardHeight;
    EXPECT_GT(slot.gatheredSteps, 0) << cardHR;
    double above = slot.box.centre.y;
    int readable = 0;
    for (int j = 2; j <= 25; ++j) {
      const double y = slot.box.centre.y + fanOffset(slot, j - 1).y;
      const double strip = y - above;
      // A strip is the part of a card left uncovered by the next one. It is either at least the
      // index band or exactly the tight step, with nothing in between.
      EXPECT_TRUE(strip >= band * h - 1e-9 || std::abs(strip - kGatheredStepShare * h) < 1e-9) << j;
      if (strip >= band * h - 1e-9) ++readable;
      above = y;
    }
    // Twenty-five cards leave 24 strips, so at least half of them must be readable.
    EXPECT_GE(readable, 12) << "the upper half of the column reads";
    EXPECT_LE(above + h / 2 + kDepth, 320 + 1e-9) << "the top card stays on the screen";
    // After the loop `above` is the centre of card 25, so the fan shadow must end where that
    // card's own shadow would.
    EXPECT_NEAR(slot.fanShadow.box.bottom(), above + h / 2 + kDepth, 1e-9) << "the fan shadow reaches it";
  }
}

}  // namespace
}  // namespace sol
