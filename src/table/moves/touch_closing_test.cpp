/*
 * Checks both ways a touch can close: follow-ups made at once with animations off, and the win
 * reaction with animations on.
 */
#include "table/moves/touch_closing.h"

#include <gtest/gtest.h>

#include "records/card_name_test_support.h"
#include "table/moves/table_touch.h"
#include "table/rules/deal_builder_test_support.h"
#include "table/rules/table_fixture_test_support.h"

namespace sol {
namespace {

using testing::build;
using testing::empties;

using TouchClosingSteps = testing::TableFixture;

TEST_F(TouchClosingSteps, WithAnimationsOffARefillHappensBeforeTheRedraw) {
  // Moving the 5S onto the 6S empties column 2, so the stock's 9H must come in as the single
  // follow-up transition and end up in columns[1].
  deal = build({"blockade", {{"c6_S"}, {"c5_S"}}, empties(8), {"-c9_H"}, {}, {}, {}});
  testing::select(deal, "c5_S");
  ASSERT_EQ(onTableTouch(play, TouchTarget::card(testing::cardNamed("c6_S"), 1)).kind, TableChange::Kind::moved);
  const TouchClosing closing = closeTouch(deal, sink, false);
  EXPECT_TRUE(closing.redraw);
  EXPECT_EQ(closing.followUps.transitions.size(), 1U);
  EXPECT_EQ(cardName(deal.columns[1].back().face), "c9_H");
}

TEST_F(TouchClosingSteps, WithAnimationsOnAHeldSelectionRunsTheWinReaction) {
  deal = build({"freecell_2suits", {{"c9_S", "c8_H"}}, empties(4), {}, {}, {{"c2_D"}}, {}});
  // The same deal is closed twice: with nothing held the reaction stays none, and holding the 8H
  // is what lets the offer through.
  TouchClosing closing = closeTouch(deal, sink, true);
  EXPECT_EQ(closing.reaction, WinReaction::none);
  testing::select(deal, "c8_H");
  closing = closeTouch(deal, sink, true);
  EXPECT_FALSE(closing.redraw);
  EXPECT_EQ(closing.reaction, WinReaction::askToCompleteDeal);
}

}  // namespace
}  // namespace sol
