// Every game's own stock row: what a touch on the stock's top card does,
// and what the empty stock's slot does with the redeals the game starts with.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "registry/games_catalogue.h"
#include "app/catalogue/table_templates.h"
#include "table/rules/deal_builder_test_support.h"
#include "table/rules/table_fixture_test_support.h"
#include "table/stock/stock_actions.h"
#include "table/undo/undo_chain.h"

namespace sol {
namespace {

using testing::build;
using testing::empties;
using testing::Layout;
using testing::NameLists;
using testing::Names;

// These values state the expected behaviour separately from the game rules, so a changed rule
// shows up as a failing row instead of changing the expectation with it.
enum class Draw { none, toWaste, oneToEachWaste, everyColumnWhenNoneEmpty, everyColumn, fourPasses, reshuffle };
enum class Redeal { none, recycleWastes, regatherColumns, reshuffle };

struct GameRow {
  const char* game;
  Draw draw;
  Redeal redeal;
  int redeals;  // at the start of a deal
};

using enum Draw;

// Three of the tests below loop over this table, so a game without a row here is not covered by
// them. Draw and redeal are independent: congress draws to the waste yet has no redeal.
const GameRow kGames[] = {
    {"klondike_hard", toWaste, Redeal::none, 0},
    {"freecell_2suits", Draw::none, Redeal::none, 0},
    {"spider_1suit", everyColumnWhenNoneEmpty, Redeal::none, 0},
    {"klondike_medium", toWaste, Redeal::recycleWastes, 3},
    {"spider_2suit", everyColumnWhenNoneEmpty, Redeal::none, 0},
    {"alaska", Draw::none, Redeal::none, 0},
    {"yukon", Draw::none, Redeal::none, 0},
    {"acme", toWaste, Redeal::recycleWastes, 1},
    {"allinrow", Draw::none, Redeal::none, 0},
    {"blackhole", Draw::none, Redeal::none, 0},
    {"acme_2", toWaste, Redeal::recycleWastes, 1},
    {"stonewall", Draw::none, Redeal::none, 0},
    {"flowergarden", Draw::none, Redeal::none, 0},
    {"tournament", fourPasses, Redeal::regatherColumns, 3},
    {"fourteenout", Draw::none, Redeal::none, 0},
    {"ants", everyColumn, Redeal::none, 0},
    {"spiderette", everyColumnWhenNoneEmpty, Redeal::none, 0},
    {"fourtyandeight", toWaste, Redeal::recycleWastes, 1},
    {"spider_4suit", everyColumnWhenNoneEmpty, Redeal::none, 0},
    {"congress", toWaste, Redeal::none, 0},
    {"aceofhearts", everyColumn, Redeal::none, 0},
    {"canister", Draw::none, Redeal::none, 0},
    {"penguin", Draw::none, Redeal::none, 0},
    {"unlimited", toWaste, Redeal::recycleWastes, 1000},
    {"checker", everyColumn, Redeal::none, 0},
    {"greatpyramid", oneToEachWaste, Redeal::recycleWastes, 1},
    {"bigforty", toWaste, Redeal::recycleWastes, 1000},
    {"blockade", everyColumn, Redeal::none, 0},
    {"captivequeens", toWaste, Redeal::recycleWastes, 3},
    {"carpet", toWaste, Redeal::none, 0},
    {"road", Draw::none, Redeal::none, 0},
    {"montana", Draw::reshuffle, Redeal::reshuffle, 5},
};

// How many cards a draw adds to columns 1-3 and wastes 1-3.
struct Added {
  std::array<std::size_t, 3> columns;
  std::array<std::size_t, 3> wastes;
  // Lets EXPECT_EQ compare all six counts at once, so a card landing in the wrong zone fails the
  // test as well as a missing one.
  bool operator==(const Added&) const = default;
};

// The empty column matters for one kind of draw only; the others expect the same counts with or
// without it. The figures assume three columns and a stock that does not run out.
Added expectedDraw(Draw draw, bool aColumnIsEmpty) {
  switch (draw) {
    case toWaste:
      return {{0, 0, 0}, {1, 0, 0}};
    case oneToEachWaste:
      return {{0, 0, 0}, {1, 1, 1}};
    case everyColumnWhenNoneEmpty:
      return aColumnIsEmpty ? Added{{0, 0, 0}, {0, 0, 0}} : Added{{1, 1, 1}, {0, 0, 0}};
    case everyColumn:
      return {{1, 1, 1}, {0, 0, 0}};
    case fourPasses:
      // Four passes put one card on each column per pass, so three columns take 12 cards in all.
      return {{4, 4, 4}, {0, 0, 0}};
    case Draw::none:
    case Draw::reshuffle:
      break;
  }
  return {};
}

// Fourteen cards outlast the largest draw, the 12 of four passes over three columns, so a short
// stock cannot distort the counts. The second ace brings the thirteen values up to fourteen.
Names fourteenDownCards() {
  Names stock;
  for (const char* value : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"}) {
    stock.push_back(std::string("-c") + value + "_D");
  }
  return stock;
}

struct StockPerGame : testing::TableFixture {
  static std::size_t count(const CardLists& lists, std::size_t i) { return lists[i].size(); }

  // Needs at least three columns and three wastes, as the indices are not checked. The sizes are
  // unsigned, so a list that shrank would give a huge number and fail the comparison.
  Added drawn(const TableConfiguration& before) const {
    Added added{};
    for (std::size_t i = 0; i < 3; ++i) {
      added.columns[i] = count(deal.columns, i) - count(before.columns, i);
      added.wastes[i] = count(deal.pileshow, i) - count(before.pileshow, i);
    }
    return added;
  }
};

TEST_F(StockPerGame, ATouchOnTheStocksTopCard) {
  for (const GameRow& row : kGames) {
    // A game without a draw returns before any snapshot, so the undo check at the end would not
    // hold for it. Montana's reshuffle has its own test below.
    if (row.draw == Draw::none || row.draw == Draw::reshuffle) {
      continue;
    }
    // Both layouts are run for every drawing game, which also shows that games dealing to every
    // column do fill an empty one.
    for (const bool aColumnIsEmpty : {false, true}) {
      SCOPED_TRACE(std::string(row.game) + (aColumnIsEmpty ? ", a column empty" : ""));
      const NameLists columns = aColumnIsEmpty ? NameLists{{"c5_S"}, {}, {"c7_W"}}
                                               : NameLists{{"c5_S"}, {"c6_H"}, {"c7_W"}};
      // Each game gets three wastes, even those that draw to one, so a card reaching waste 2 or 3
      // by mistake is counted.
      deal = build({row.game, columns, empties(4), fourteenDownCards(), empties(3), {}, {}});
      const TableConfiguration before = deal;
      const Added expected = expectedDraw(row.draw, aColumnIsEmpty);
      dealFromPile(play);
      EXPECT_EQ(drawn(before), expected);
      const std::size_t total = expected.columns[0] + expected.columns[1] + expected.columns[2] +
                                expected.wastes[0] + expected.wastes[1] + expected.wastes[2];
      // Ties the cards added to the cards taken: four passes leave 2 of 14, a single pass leaves
      // 11, and a refused deal leaves all 14.
      EXPECT_EQ(deal.pile.size(), before.pile.size() - total);
      for (const CardLists* zone : {&deal.columns, &deal.pileshow}) {
        for (const CardList& list : *zone) {
          // An empty list passes before back() is reached, which would be undefined there.
          EXPECT_TRUE(list.empty() || list.back().revealed);
        }
      }
      // Even a refused deal can be undone.
      EXPECT_TRUE(canUndo(deal));
    }
  }
}

TEST_F(StockPerGame, EachGameStartsWithItsRedeals) {
  for (const GameRow& row : kGames) {
    // The count comes from the table template, while the kind of redeal comes from the rules. Both
    // have to agree, since a game with a redeal rule but a count of 0 would refuse the touch.
    EXPECT_EQ(tableTemplate(*findGameByKey(row.game)).pilecyclesleft, row.redeals) << row.game;
  }
}

Names names(const CardList& cards) {
  Names out;
  for (const CardRecord& card : cards) {
    out.push_back(cardName(card.face));
  }
  return out;
}

TEST_F(StockPerGame, ATouchOnTheEmptyStocksSlot) {
  // One layout serves all the games, with the name filled in per row. Wastes and columns both hold
  // cards, so a redeal that gathers the wrong zone is noticed.
  const Layout layout{"", {{"c2_S", "c3_S"}, {"c4_S"}}, empties(4), {}, {{"c5_H", "c6_H", "c7_H"}, {"c8_H"}, {}},
                      {}, {}};
  for (const GameRow& row : kGames) {
    if (row.redeal == Redeal::reshuffle) {
      continue;
    }
    SCOPED_TRACE(row.game);
    Layout forGame = layout;
    forGame.game = row.game;
    deal = build(forGame);
    deal.pilecyclesleft = row.redeals;
    // Taken after the count is set, so that the whole-deal comparison for games without a redeal
    // includes it.
    const TableConfiguration before = deal;
    onEmptyPileTap(play);
    switch (row.redeal) {
      case Redeal::recycleWastes:
        // Each waste from its top down, waste 1 first.
        EXPECT_EQ(names(deal.pile), (Names{"c7_H", "c6_H", "c5_H", "c8_H"}));
        // The wastes are emptied but not removed: three empty lists remain for the next draws.
        EXPECT_EQ(deal.pileshow, CardLists(3));
        EXPECT_EQ(deal.columns, before.columns);
        EXPECT_EQ(deal.pilecyclesleft, row.redeals - 1);
        break;
      case Redeal::regatherColumns:
        // Each column from its top down, column 1 first.
        EXPECT_EQ(names(deal.pile), (Names{"c3_S", "c2_S", "c4_S"}));
        EXPECT_EQ(deal.columns, CardLists(2));
        EXPECT_EQ(deal.pileshow, before.pileshow);
        EXPECT_EQ(deal.pilecyclesleft, row.redeals - 1);
        break;
      case Redeal::none:
        // No redeal rule means a return before the snapshot, and nothing was selected, so the deal
        // must be equal in full.
        EXPECT_EQ(deal, before);
        break;
      // Not reached, as these rows are skipped at the top of the loop.
      case Redeal::reshuffle:
        break;
    }
  }
}

// Each row here has 11 places, so index 11 is the start of row 2. The c2_H there is a run of one
// and stays, while c5_D is taken out and can land anywhere but a row's first place.
TEST_F(StockPerGame, MontanasSlotReshufflesTheMisplacedCards) {
  NameLists places = empties(44);
  places[0] = {"c5_D"};   // misplaced: a row starts with a 2
  places[11] = {"c2_H"};  // in place
  deal = build({"montana", places, {}, {}, {}, {}, {}});
  deal.pilecyclesleft = tableTemplate(*findGameByKey("montana")).pilecyclesleft;
  onEmptyPileTap(play);
  // Montana starts with 5 reshuffles and this touch spends one.
  EXPECT_EQ(deal.pilecyclesleft, 4);
  EXPECT_TRUE(deal.columns[0].empty());
  ASSERT_EQ(deal.columns[11].size(), 1U);
  EXPECT_EQ(cardName(deal.columns[11][0].face), "c2_H");
}

}  // namespace
}  // namespace sol
