/*
 * Checks what the table does by itself after a move: complete King-to-Ace runs go to the
 * foundation, and empty columns refill from the reserve or the stock. The tests build small tables
 * from text layouts and call removeFullColumns and checkForReserveUpdate directly, then reach
 * refills through checkForFollowUpActions, one step per call, and through settleFollowUps, which
 * works until nothing is left. These calls change the fixture's deal in place, so each case
 * rebuilds it first. A leading "-" in a card name means face down.
 */
#include "table/followup/follow_up.h"

#include <gtest/gtest.h>

#include "table/rules/deal_builder_test_support.h"
#include "table/rules/table_fixture_test_support.h"

namespace sol {
namespace {

using testing::build;
using testing::kingToAce;
using testing::empties;
using testing::Layout;
using testing::Names;

// The parameter is a copy, so the caller's run keeps its King. The run must not be empty, since
// erase needs an element to remove.
Names withoutKing(Names run) {
  run.erase(run.begin());
  return run;
}

// Index 0 is the bottom of a column, so the cards in below end up buried under the run's King.
Names with(Names below, const Names& run) {
  below.insert(below.end(), run.begin(), run.end());
  return below;
}

using FollowUps = testing::TableFixture;

TEST_F(FollowUps, FinishedRunsLeaveForTheFoundation) {
  struct Case {
    const char* label;
    Layout layout;
    std::vector<std::size_t> heightsAfter;
    std::size_t runs;
  };
  Names faceDownKing = kingToAce("S");
  faceDownKing[0] = "-cK_S";
  // The two mixed-suit cases differ in the game alone: spider_1suit releases the run, while
  // spider_4suit keeps all 13 cards because the suits differ.
  const std::vector<Case> cases = {
      {"spider_1suit mixed suits", {"spider_1suit", {kingToAce("SH")}, {{}}, {}, {}, {}, {}}, {0}, 1},
      {"spider_4suit mixed suits stay", {"spider_4suit", {kingToAce("SH")}, {{}}, {}, {}, {}, {}}, {13}, 0},
      {"face-down King stays", {"spider_1suit", {faceDownKing}, {{}}, {}, {}, {}, {}}, {13}, 0},
      {"bottom card stays face down", {"spider_4suit", {with({"-c3_D"}, kingToAce("D"))}, {{}}, {}, {}, {}, {}}, {1}, 1},
      {"two columns, lower first",
       {"checker", {kingToAce("S"), {"c5_D"}, kingToAce("H")}, {{}}, {}, {}, empties(4), {}}, {0, 1, 0}, 2},
      {"twelve cards are no run", {"spiderette", {withoutKing(kingToAce("S"))}, {{}}, {}, {}, {}, {}}, {12}, 0},
  };
  for (const auto& c : cases) {
    deal = build(c.layout);
    const TableChange change = removeFullColumns(deal, sink);
    std::vector<std::size_t> heights;
    for (const auto& column : deal.columns) {
      heights.push_back(column.size());
    }
    EXPECT_EQ(heights, c.heightsAfter) << c.label;
    // One event is expected per run, not per card; with zero runs this is an empty vector, so a
    // refused run must not score.
    EXPECT_EQ(change.scoreEvents, std::vector<std::string>(c.runs, "adding_stack_foundation")) << c.label;
    // Every run lands in the same foundation, so two runs make 26 cards there.
    EXPECT_EQ(deal.base[0].size(), 13 * c.runs) << c.label;
    if (c.label == std::string("bottom card stays face down")) {
      EXPECT_FALSE(deal.columns[0][0].revealed);
    }
  }
}

TEST_F(FollowUps, RunDestinationIsTheFoundationTop) {
  deal = build({"spider_1suit", {kingToAce("S"), kingToAce("S")}, {{}}, {}, {}, {}, {}});
  const TableChange change = removeFullColumns(deal, sink);
  ASSERT_EQ(change.transitions.size(), 2U);
  EXPECT_EQ(change.transitions[0].destination, toFoundation(1));
  // bPos counts from zero: the first run fills 0 to 12, so the second starts at 13.
  EXPECT_EQ(change.transitions[1].destination.position.base, 1);
  EXPECT_EQ(change.transitions[1].destination.position.bPos, 13);
  EXPECT_EQ(cardName(change.transitions[0].cards.front().face), "cK_S");
}

TEST_F(FollowUps, EmptyColumnsRefill) {
  struct Case {
    const char* label;
    Layout layout;
    std::vector<std::string> tops;  // "" for an empty column; "-" prefix face down
  };
  // Empty columns are served left to right from the back of the source. With c2_D and c3_D in
  // reserve, column 0 takes c3_D and column 2 takes c2_D. A reserve card keeps its face, while a
  // stock card is turned up.
  const std::vector<Case> cases = {
      {"acme two columns, two reserve cards",
       {"acme", {{}, {"c9_S"}, {}}, empties(4), {}, {{}}, {}, {"c2_D", "c3_D"}}, {"c3_D", "c9_S", "c2_D"}},
      {"acme one reserve card", {"acme", {{}, {}}, empties(4), {}, {{}}, {}, {"c2_D"}}, {"c2_D", ""}},
      {"acme face-down reserve top stays face down",
       {"acme", {{}}, empties(4), {}, {{}}, {}, {"-c2_D"}}, {"-c2_D"}},
      {"blockade stock lasts one column",
       {"blockade", {{}, {}, {}}, empties(8), {"-c4_H"}, {}, {}, {}}, {"c4_H", "", ""}},
      {"klondike_hard never refills", {"klondike_hard", {{}}, empties(4), {"-c4_H"}, {{}}, {}, {}}, {""}},
  };
  for (const auto& c : cases) {
    deal = build(c.layout);
    const TableChange change = checkForReserveUpdate(deal);
    std::vector<std::string> tops;
    for (const auto& column : deal.columns) {
      tops.push_back(column.empty() ? "" : (column.back().revealed ? "" : "-") + cardName(column.back().face));
    }
    EXPECT_EQ(tops, c.tops) << c.label;
    EXPECT_TRUE(change.scoreEvents.empty()) << c.label;
  }
}

TEST_F(FollowUps, DispatcherWaitsForRunningAnimations) {
  deal = build({"acme", {{}}, empties(4), {}, {{}}, {}, {"c2_D"}});
  FollowUpStep step = checkForFollowUpActions(deal, sink, true, true);
  EXPECT_FALSE(step.redraw);
  EXPECT_TRUE(deal.columns[0].empty());
  // Either flag alone holds the refill back: the third argument must be true and the fourth false
  // before a card moves.
  step = checkForFollowUpActions(deal, sink, false, false);
  EXPECT_TRUE(deal.columns[0].empty());
  step = checkForFollowUpActions(deal, sink, true, false);
  EXPECT_FALSE(step.redraw);
  EXPECT_EQ(step.change.transitions.size(), 1U);
  // The previous call used the last reserve card, so this one finds nothing to move and asks for a
  // redraw instead.
  step = checkForFollowUpActions(deal, sink, true, false);
  EXPECT_TRUE(step.redraw);
  deal = build({"klondike_hard", {{}}, empties(4), {}, {{}}, {}, {}});
  EXPECT_TRUE(checkForFollowUpActions(deal, sink, true, false).redraw);
}

TEST_F(FollowUps, SettlingLeavesTheTableAsTheLandedAnimationsWould) {
  deal = build({"blockade", {{}, {"c5_S"}, {}}, empties(8), {"-c4_H", "-c7_H"}, {}, {}, {}});
  const TableChange settled = settleFollowUps(deal, sink);
  EXPECT_EQ(settled.transitions.size(), 2U);
  EXPECT_TRUE(deal.pile.empty());
  EXPECT_EQ(cardName(deal.columns[0].back().face), "c7_H");
  EXPECT_EQ(cardName(deal.columns[2].back().face), "c4_H");
  // A second pass finds no work, which shows that settling once is enough.
  EXPECT_TRUE(settleFollowUps(deal, sink).transitions.empty());
}

}  // namespace
}  // namespace sol
