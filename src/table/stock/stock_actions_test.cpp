/*
 * Checks the stock actions on small hand-laid deals and on seeded montana deals. A typical case
 * lays out a table, copies the deal, triggers one action through play, then compares zones, the
 * reported change and often the result of undo. The tests act on the fixture's shared deal, so the
 * copy has to be made before the action. One montana case calls the reshuffle directly with a
 * scripted random source, which makes the chosen place predictable.
 */
#include "table/stock/stock_actions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "registry/games_catalogue.h"
#include "table/deal/game_deals.h"
#include "table/deal/scripted_random_test_support.h"
#include "table/deal/shuffle.h"
#include "table/rules/deal_builder_test_support.h"
#include "table/rules/table_fixture_test_support.h"
#include "table/stock/montana_reshuffle.h"
#include "table/undo/undo_chain.h"

namespace sol {
namespace {

using testing::build;
using testing::empties;
using testing::Layout;
using testing::NameLists;

struct Fixture : testing::TableFixture {

  // The redeal count is set after build, so it replaces whatever count the built deal came with.
  void lay(const Layout& layout, int redeals = 0) {
    deal = build(layout);
    deal.pilecyclesleft = redeals;
  }
  static std::vector<std::string> names(const CardList& cards) {
    std::vector<std::string> out;
    for (const auto& card : cards) {
      out.push_back(cardName(card.face));
    }
    return out;
  }
  // An empty list yields an empty string, so the result keeps one entry per column or waste and
  // positions can be compared.
  static std::vector<std::string> tops(const CardLists& lists) {
    std::vector<std::string> out;
    for (const auto& list : lists) {
      out.push_back(list.empty() ? "" : cardName(list.back().face));
    }
    return out;
  }
};

using StockActions = Fixture;

TEST_F(StockActions, DrawsOneCardFaceUpToTheWaste) {
  lay({"klondike_medium", {{"c5_S"}}, empties(4), {"-c2_D", "-c3_D"}, {{}}, {}, {}});
  const TableChange change = dealFromPile(play);
  EXPECT_EQ(change.kind, TableChange::Kind::dealt);
  EXPECT_TRUE(change.snapshotTaken);
  // The list runs from bottom to top, so c3_D was the top card and c2_D stays behind.
  EXPECT_EQ(names(deal.pile), (std::vector<std::string>{"c2_D"}));
  ASSERT_EQ(deal.pileshow[0].size(), 1U);
  EXPECT_TRUE(deal.pileshow[0][0].revealed);
  ASSERT_EQ(change.transitions.size(), 1U);
  EXPECT_EQ(change.transitions[0].destination, toWaste(1));
  // Only dealing onto columns scores; a draw to the waste records no event.
  EXPECT_TRUE(change.scoreEvents.empty());
}

TEST_F(StockActions, DealsOntoTheColumnsFromTheLast) {
  struct Case {
    const char* game;
    std::size_t columns;
    std::size_t stock;
    std::vector<std::string> expectedTops;
    std::size_t dealt;
    DestinationMode mode;
  };
  // Spider runs out of stock before column 1, which keeps its king. Blockade deals one pass of 3
  // and leaves 2. Tournament's 5 cards alternate between columns 2 and 1, so 5 ends on column 2
  // and 4 on column 1.
  const Case cases[] = {
      {"spider_1suit", 4, 3, {"cK_D", "c3_S", "c2_S", "cA_S"}, 3, DestinationMode::dealtOntoColumns},
      {"blockade", 3, 5, {"c3_S", "c2_S", "cA_S"}, 3, DestinationMode::dealtOntoColumns},
      {"tournament", 2, 5, {"c4_S", "c5_S"}, 5, DestinationMode::dealtFourPasses},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    NameLists columns(c.columns, {"cK_D"});
    testing::Names stock;  // the Ace on top
    for (std::size_t i = c.stock; i >= 1; --i) {
      stock.push_back("-c" + std::string(i == 1 ? "A" : std::to_string(i)) + "_S");
    }
    lay({c.game, columns, {{}}, stock, {}, {}, {}});
    const TableChange change = dealFromPile(play);
    EXPECT_EQ(deal.pile.size(), c.stock - c.dealt);
    EXPECT_EQ(tops(deal.columns), c.expectedTops);
    EXPECT_EQ(change.scoreEvents, std::vector<std::string>(c.dealt, "added_to_tableau"));
    ASSERT_EQ(change.transitions.size(), 1U);
    EXPECT_EQ(change.transitions[0].destination.mode, c.mode);
    EXPECT_EQ(change.transitions[0].cards.size(), c.dealt);
    // Listed in the reverse of the dealing order, so the first card dealt is last.
    EXPECT_EQ(cardName(change.transitions[0].cards.back().face), "cA_S");
    EXPECT_TRUE(std::all_of(deal.columns.begin(), deal.columns.end(),
                            [](const CardList& col) { return col.back().revealed; }));
  }
}

// The empty column blocks the deal only after the snapshot is taken, so the touch still leaves a
// step to undo.
TEST_F(StockActions, SpiderWithAnEmptyColumnDealsNothingButIsUndoable) {
  lay({"spider_2suit", {{"c5_S"}, {}}, {{}}, {"-c2_H"}, {}, {}, {}});
  const TableConfiguration before = deal;
  const TableChange change = dealFromPile(play);
  EXPECT_TRUE(change.snapshotTaken);
  EXPECT_EQ(deal.pile.size(), 1U);
  ASSERT_TRUE(undo());
  EXPECT_EQ(deal, before);
}

// The top card c3_H goes to waste 1 and c2_H to waste 2; the stock is then empty, so waste 3 gets
// nothing.
TEST_F(StockActions, PyramidDrawsOneCardPerWaste) {
  lay({"greatpyramid", empties(15), {{}}, {"-c2_H", "-c3_H"}, {{}, {}, {}}, {}, {}});
  const TableChange change = dealFromPile(play);
  EXPECT_EQ(tops(deal.pileshow), (std::vector<std::string>{"c3_H", "c2_H", ""}));
  EXPECT_EQ(change.transitions[0].destination.mode, DestinationMode::revealThreeWastes);
}

TEST_F(StockActions, RecycleAndRegatherSpendARedealUndoably) {
  struct Case {
    Layout layout;
    int redeals;
    std::vector<std::string> stock;  // bottom to top
  };
  // Each pile is turned over by itself, and the piles stay in order: c4_D, c5_D in waste 1 and
  // c6_D in waste 2 give c5_D, c4_D, c6_D, with c6_D drawn next.
  const Case cases[] = {
      {{"klondike_medium", {{"c9_S"}}, empties(4), {}, {{"cA_D", "c2_D", "c3_D"}}, {}, {}}, 3,
       {"c3_D", "c2_D", "cA_D"}},
      {{"greatpyramid", empties(15), {{}}, {}, {{"c4_D", "c5_D"}, {"c6_D"}, {}}, {}, {}}, 1,
       {"c5_D", "c4_D", "c6_D"}},
      {{"tournament", {{"c2_S", "c3_S"}, {"c4_S"}}, empties(8), {}, {}, {{"c8_H"}}, {}}, 3,
       {"c3_S", "c2_S", "c4_S"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout.game);
    lay(c.layout, c.redeals);
    testing::select(deal, deal.emptyCell.empty() ? "c9_S" : "c8_H");
    // Copied with the selection still in place. The redeal drops the selection before its
    // snapshot, so after undo the zones are compared one by one and not the whole deal.
    const TableConfiguration before = deal;
    const TableChange change = onEmptyPileTap(play);
    EXPECT_EQ(change.kind, TableChange::Kind::dealt);
    EXPECT_TRUE(deal.moveStack.empty());
    EXPECT_EQ(names(deal.pile), c.stock);
    EXPECT_EQ(deal.pilecyclesleft, c.redeals - 1);
    ASSERT_TRUE(undo());
    // The full count returns because the snapshot was taken before the redeal was spent.
    EXPECT_EQ(deal.pilecyclesleft, c.redeals);
    EXPECT_EQ(deal.pile, before.pile);
    EXPECT_EQ(deal.pileshow, before.pileshow);
    EXPECT_EQ(deal.columns, before.columns);
  }
}

TEST_F(StockActions, NoRedealLeftDoesNothing) {
  lay({"klondike_hard", {{"c9_S"}}, empties(4), {}, {{"cA_D"}}, {}, {}}, 0);
  const TableConfiguration before = deal;
  // With nothing selected the kind stays nothing; a selected card would have made it deselected.
  EXPECT_EQ(onEmptyPileTap(play).kind, TableChange::Kind::nothing);
  EXPECT_EQ(deal, before);
}

struct Montana : Fixture {
  // One generator first shuffles the deck and then serves the deal, so a seed fixes the whole
  // layout. It is separate from the source the reshuffle draws from.
  void dealMontana(std::uint64_t seed) {
    platform::SeededRandom dealRandom{seed};
    const GameInfo& game = *findGameByKey("montana");
    deal = dealGame(game, buildShuffledDeck(game, dealRandom), dealRandom);
  }
  // Sorting drops the positions, so two layouts compare equal when they hold the same cards
  // anywhere. The number keeps cards with equal faces apart, which exposes a lost or doubled card.
  static std::vector<std::string> sorted(const CardLists& columns) {
    std::vector<std::string> all;
    for (const auto& column : columns) {
      for (const auto& card : column) {
        all.push_back(cardName(card.face) + "#" + std::to_string(card.number));
      }
    }
    std::sort(all.begin(), all.end());
    return all;
  }
};

TEST_F(Montana, ReshuffleKeepsLeadingRunsAndLeavesFreedRowStartsEmpty) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    dealMontana(seed);
    // Row 1 in order from its first place: it must stay as it is.
    const TableConfiguration before = deal;
    // Measured before the reshuffle, because a card dealt at random may happen to lengthen a run
    // afterwards.
    std::vector<int> runs;
    for (int row = 1; row <= kMontanaRows; ++row) {
      runs.push_back(montanaLeadingRun(deal, row));
    }
    const TableChange change = useMontanaReshuffle(play);
    EXPECT_EQ(sorted(deal.columns), sorted(before.columns));
    for (int row = 1; row <= kMontanaRows; ++row) {
      // Rows count from 1 but columns from 0, so row 1 starts at index 0 and row 2 at
      // kMontanaRowLength.
      const auto first = static_cast<std::size_t>(kMontanaRowLength * (row - 1));
      const auto run = static_cast<std::size_t>(runs[static_cast<std::size_t>(row - 1)]);
      for (std::size_t p = 0; p < run; ++p) {
        EXPECT_EQ(deal.columns[first + p], before.columns[first + p]);
      }
      // A row without a run has its first place cleared too, and that place is not among those
      // offered to the shuffle.
      if (run == 0) {
        EXPECT_TRUE(deal.columns[first].empty());
      }
    }
    EXPECT_EQ(change.transitions[0].destination.mode, DestinationMode::shuffleMontana);
  }
}

// Row 1 holds 2 to J in hearts, a run of ten, so only its eleventh place is free. The one loose
// card, c5_S, lies in row 2.
TEST(MontanaReshuffle, AFullRowGivesItsLastPlaceToTheShuffle) {
  NameLists slots = empties(44);
  const char* values[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J"};
  for (std::size_t p = 0; p < 10; ++p) {
    slots[p] = {std::string("c") + values[p] + "_H"};
  }
  slots[12] = {"c5_S"};
  TableConfiguration deal = build({"montana", slots, {}, {}, {}, {}, {}});
  const NameLists keptRow(slots.begin(), slots.begin() + 10);
  sol::testing::ScriptedRandom first;  // always the first free place
  const CardList taken = reshuffleMontana(deal, first);
  ASSERT_EQ(taken.size(), 1U);
  // Row 1 offers 1 place and the other three rows 10 each, their first places being left out,
  // which makes 31 to draw from.
  EXPECT_EQ(first.asked.front(), (std::pair<int, int>{1, 31}));
  // The first free place is place 11, at index 10.
  EXPECT_EQ(deal.columns[10].size(), 1U);
  EXPECT_EQ(cardName(deal.columns[10][0].face), "c5_S");
  EXPECT_TRUE(deal.columns[12].empty());
  EXPECT_EQ(cardName(deal.columns[0][0].face), "c2_H");
}

TEST_F(Montana, EveryReshuffleSpendsOneAndIsRefusedAtZero) {
  dealMontana(5);
  deal.pilecyclesleft = 2;
  // The second place may be one of the gaps, in which case the card in the third is selected
  // instead.
  testing::select(deal, deal.columns[1].empty() ? cardName(deal.columns[2][0].face) : cardName(deal.columns[1][0].face));
  ASSERT_FALSE(deal.moveStack.empty());
  const TableConfiguration before = deal;
  EXPECT_EQ(onEmptyPileTap(play).kind, TableChange::Kind::dealt);
  EXPECT_TRUE(deal.moveStack.empty());
  EXPECT_EQ(deal.pilecyclesleft, 1);
  // In montana a touch on the stock takes the same path as one on the empty slot, so both spend
  // from the same count.
  EXPECT_EQ(dealFromPile(play).kind, TableChange::Kind::dealt);
  EXPECT_EQ(deal.pilecyclesleft, 0);
  const TableConfiguration spent = deal;
  EXPECT_EQ(useMontanaReshuffle(play).kind, TableChange::Kind::nothing);
  EXPECT_EQ(deal, spent);
  // Undo brings the layout back, not the reshuffles.
  ASSERT_TRUE(undo());
  // The first undo returns to the snapshot of the second reshuffle, this one to that of the first.
  // That snapshot was taken after the count fell from 2 to 1, hence 1 and not 2.
  ASSERT_TRUE(undo());
  EXPECT_EQ(deal.columns, before.columns);
  EXPECT_EQ(deal.pilecyclesleft, 1);
}

}  // namespace
}  // namespace sol
