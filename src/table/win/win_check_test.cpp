/*
 * Runs the win test on small hand-made deals and follows the reaction from offer to ending. Deals
 * are written as card names, built into a TableConfiguration and handed to the functions under
 * test. The first test walks a table of labelled cases; the others change askedToComplete or the
 * bases callback to reach each reaction.
 */
#include "table/win/win_check.h"

#include <gtest/gtest.h>

#include "table/rules/deal_builder_test_support.h"

namespace sol {
namespace {

using testing::build;
using testing::fullDeck;
using testing::empties;
using testing::Layout;
using testing::NameLists;
using testing::Names;

// Montana rows 2..J in the given suits, the last places empty.
NameLists montanaRows(const std::string& suitsOfRows, bool mixFirstRow = false) {
  // Four rows of 11 places; the loops fill indexes 0 to 9 of each row, so 10, 21, 32 and 43 stay
  // empty.
  NameLists slots = empties(44);
  const char* values[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J"};
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t p = 0; p < 10; ++p) {
      char suit = suitsOfRows[row];
      // Only the suit of the fifth card changes: with "DHSW" the first row holds c6_H between c5_D
      // and c7_D, so its values still ascend but its suit run breaks.
      if (mixFirstRow && row == 0 && p == 4) {
        suit = suitsOfRows[1];
      }
      slots[row * 11 + p] = {std::string("c") + values[p] + "_" + suit};
    }
  }
  return slots;
}

// After the game name a layout lists columns, foundations, stock, wastes, cells and reserve. A
// name starting with "-" is a face-down card.
struct Case {
  const char* label;
  Layout layout;
  bool won;
};

// Takes the names by value, so the caller's list keeps its last card. The list must not be empty.
Names withoutLast(Names names) {
  names.pop_back();
  return names;
}

const Names kCleanRun{"c9_S", "c8_H", "c7_S"};
// Broken only where suits must alternate in colour, as in freecell_2suits. In spider_1suit the
// same two cards are a valid run, so the spider case with stock left fails because of its stock
// alone.
const Names kBrokenRun{"c9_S", "c8_S"};

// Cases mostly come in pairs that differ in one zone, so a wrong result points at the condition
// that was misjudged. The cases copy the runs above, which therefore have to be defined first.
const std::vector<Case> kCases = {
    {"klondike clean, empty stock and waste", {"klondike_medium", {kCleanRun, {}}, empties(4), {}, {{}}, {}, {}}, true},
    {"klondike clean but a waste card", {"klondike_medium", {kCleanRun}, empties(4), {}, {{"c2_D"}}, {}, {}}, false},
    {"klondike clean but a stock card", {"klondike_medium", {kCleanRun}, empties(4), {"-c2_D"}, {{}}, {}, {}}, false},
    {"klondike face-down card", {"klondike_hard", {{"-c9_S", "c8_H"}}, empties(4), {}, {{}}, {}, {}}, false},
    {"freecell clean with cards in cells", {"freecell_2suits", {kCleanRun}, empties(4), {}, {}, {{"c2_D"}}, {}}, true},
    {"freecell broken run", {"freecell_2suits", {kBrokenRun}, empties(4), {}, {}, {{}}, {}}, false},
    {"spider clean, stock left", {"spider_1suit", {kBrokenRun}, {{}}, {"-c2_S"}, {}, {}, {}}, false},
    {"spider clean, stock gone", {"spider_1suit", {{"c9_S", "c8_S"}}, {{}}, {}, {}, {}, {}}, true},
    {"acme clean with a reserve card", {"acme", {kCleanRun}, empties(4), {}, {{}}, {}, {"c2_D"}}, false},
    {"acme clean, reserve gone", {"acme", {kCleanRun}, empties(4), {}, {{}}, {}, {}}, true},
    {"carpet stock and waste gone, columns full", {"carpet", {{"c5_D"}, {"c9_S"}}, empties(4), {}, {{}}, {}, {}}, true},
    {"captivequeens waste card left", {"captivequeens", {}, empties(12), {}, {{"c2_D"}}, {}, {}}, false},
    {"aceofhearts 52 on foundation 1", {"aceofhearts", empties(7), {fullDeck()}, {}, {}, {}, {}}, true},
    {"aceofhearts 51 on foundation 1",
     {"aceofhearts", {{"cK_W"}}, {withoutLast(fullDeck())}, {}, {}, {}, {}}, false},
    {"ants stock and columns empty", {"ants", empties(4), {{"cA_S"}, {}, {}, {}}, {}, {}, {}, {}}, true},
    {"ants a column card left", {"ants", {{"c5_S"}}, {{"cA_S"}}, {}, {}, {}, {}}, false},
    {"montana rows in suit", {"montana", montanaRows("DHSW"), {}, {}, {}, {}, {}}, true},
    {"montana row of mixed suits", {"montana", montanaRows("DHSW", true), {}, {}, {}, {}, {}}, false},
    {"montana empty table", {"montana", empties(44), {}, {}, {}, {}, {}}, false},
    {"unknown game", {"no_such_game", {}, {}, {}, {}, {}, {}}, false},
};

TEST(WinCheck, EachGamesTest) {
  for (const auto& c : kCases) {
    // EXPECT lets the loop go on after a mismatch, and the label tells which case failed.
    EXPECT_EQ(checkIfGameWon(build(c.layout)), c.won) << c.label;
  }
}

TEST(WinCheck, ReactionOffersThenEndsOnceEveryCardIsHome) {
  // The columns are clean, so the deal counts as won although c2_D still sits in a cell and
  // nothing is on the foundations.
  TableConfiguration deal = build({"freecell_2suits", {kCleanRun}, empties(4), {}, {}, {{"c2_D"}}, {}});
  EXPECT_EQ(winReaction(deal), WinReaction::askToCompleteDeal);
  deal.askedToComplete = true;
  // With the offer settled, the cards still off the foundations hold back the ending.
  EXPECT_EQ(winReaction(deal), WinReaction::none);
  deal = build({"freecell_2suits", empties(8), {fullDeck()}, {}, {}, empties(4), {}});
  deal.askedToComplete = true;
  EXPECT_TRUE(areAllBasesFilled(deal));
  EXPECT_EQ(winReaction(deal), WinReaction::showWinningAnimation);
  // Montana has no foundations, so its finished rows are won but never count as all bases filled;
  // after the offer the reaction stays none.
  deal = build({"montana", montanaRows("DHSW"), {}, {}, {}, {}, {}});
  deal.askedToComplete = true;
  EXPECT_FALSE(areAllBasesFilled(deal));
  EXPECT_EQ(winReaction(deal), WinReaction::none);
}

// The redraw and the touch handler share this one reaction; fourteenout
// never offers the finish, even when a hand-edited save asks for it.
TEST(WinCheck, FourteenoutEndsWithoutAnOfferWhateverTheDealSays) {
  TableConfiguration deal = build({"fourteenout", empties(12), {fullDeck()}, {}, {}, {}, {}});
  deal.askedToComplete = false;
  EXPECT_EQ(winReaction(deal), WinReaction::showWinningAnimation);
  bool askedForBases = false;
  // Stands in for the foundation test: it answers no and records the call, which shows that a won
  // fourteenout deal goes straight to this question without an offer.
  const auto notHome = [&askedForBases] {
    askedForBases = true;
    return false;
  };
  EXPECT_EQ(winReaction(deal, true, notHome), WinReaction::none);
  EXPECT_TRUE(askedForBases);
  EXPECT_EQ(winReaction(deal, false, notHome), WinReaction::none);
}

}  // namespace
}  // namespace sol
