/*
 * Drives the completion offer through a whole test app: when it opens, what it blocks, and what
 * each button leaves behind. Button taps go through the screen position of the button found in the
 * popup layer, so the real tap handling is exercised.
 */
#include "table/offer/complete_offer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "table/input/table_input_test_support.h"

namespace sol {
namespace {

using testing::Layout;
using testing::TableInputTestApp;

// freecell_2suits: every column one clean run, a card still in a cell.
const Layout kWon{"freecell_2suits", {{"cK_S", "cQ_H"}, {"c9_D"}, {}, {}, {}, {}, {}, {}}, {}, {}, {},
                  {{"c2_W"}, {}, {}, {}}, {}};

// Finds a button by its picture's sequence name. Without a match an empty object comes back, so
// check alive() before using its position.
platform::DisplayObject buttonOf(const App& app, const std::string& sequence) {
  const platform::DisplayObject layer = app.layers.popupsOverlayGroup;
  for (int i = 0; i < layer.numChildren(); ++i) {
    if (layer.child(i).sequence() == sequence) return layer.child(i);
  }
  return {};
}

// Matches the whole recorded text, so the argument after the hook's name counts too.
bool called(const std::vector<std::string>& hookCalls, const std::string& call) {
  return std::find(hookCalls.begin(), hookCalls.end(), call) != hookCalls.end();
}

TEST(CompleteOffer, OpensOnAWonTableAndKeepsTouchesOffIt) {
  TableInputTestApp t;
  // The layout already qualifies, so the offer opens without any move.
  t.play(kWon);
  ASSERT_TRUE(t.app->layers.popupsOverlayGroup.alive());
  EXPECT_TRUE(buttonOf(*t.app, "button_wide_green").alive());
  const platform::DisplayObject backdrop = t.app->layers.popupsOverlayGroup.child(0);
  EXPECT_NEAR(backdrop.width(), t.platform().viewport().actualContentWidth, 1e-9);
  t.run.tap(20, 20);  // outside the frame, over the table
  EXPECT_TRUE(t.deal().moveStack.empty());
}

TEST(CompleteOffer, NoLetsThePlayerFinishAndSkipEndsTheDeal) {
  // Each round starts a new app, because answering the offer closes it and changes the deal.
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skip" : "no");
    TableInputTestApp t;
    t.play(kWon);
    const platform::DisplayObject button = buttonOf(*t.app, skip ? "button_wide_green" : "button_wide_red");
    ASSERT_TRUE(button.alive());
    t.run.tap(button.x(), button.y());
    EXPECT_FALSE(t.app->layers.popupsOverlayGroup.alive()) << "removed at once";
    EXPECT_EQ(t.deal().askedToComplete, !skip);
    EXPECT_EQ(called(t.hookCalls, "showWinningAnimation pointsScatter"), skip);
    // Only No redraws the table; Skip goes to the win animation instead.
    EXPECT_EQ(t.redraws.size(), skip ? 0u : 1u);
    if (!skip) {
      t.tapCard("c2_W");
      EXPECT_EQ(t.deal().moveStack.size(), 1u) << "the table answers again";
    }
  }
}

TEST(CompleteOffer, OpensWhenAMoveCleansTheColumnsAndStopsTheCards) {
  TableInputTestApp t;
  // The Queen on the 9D breaks the second column's run, so no offer opens yet. Moving her onto the
  // King leaves K-Q in one column and a lone 9 in the other.
  t.play({"freecell_2suits", {{"cK_S"}, {"c9_D", "cQ_H"}, {}, {}, {}, {}, {}, {}}, {}, {}, {}, {}, {}});
  ASSERT_FALSE(t.app->layers.popupsOverlayGroup.alive());
  t.tapCard("cQ_H");
  t.tapCard("cK_S");
  // The offer comes once the move has landed, so the animation must finish before the checks.
  t.settle();
  EXPECT_TRUE(t.app->layers.popupsOverlayGroup.alive());
  EXPECT_FALSE(t.app->transiting);
}

}  // namespace
}  // namespace sol
