/*
 * Puts the three plausibility checks to tables that are either sound or wrong in one chosen way.
 * The foundation cases fill only the foundations of a game's empty template, while the face-down
 * cases start from a real deal and change it, since that check measures a table against what the
 * game deals. The level test keeps one deal and varies the experience and the video flag around
 * it. The case tables name each row in the trace, so a failure shows which one broke.
 */
#include "table/save_checks/deal_plausibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/catalogue/table_templates.h"
#include "platform/device/random_source.h"
#include "records/card_name_test_support.h"
#include "table/deal/game_deals.h"
#include "table/games/games.h"

namespace sol {
namespace {

// Foundations written as card names from the bottom up.
using Foundations = std::vector<std::vector<std::string>>;

// The key must belong to a known game, as the lookup is dereferenced unchecked.
TableConfiguration withFoundations(const char* key, const Foundations& foundations) {
  TableConfiguration deal = tableTemplate(*findGameByKey(key));
  // Runs on across all foundations, so cards of the same name, as in two spade runs, still differ
  // by number.
  int number = 1;
  // An empty inner list leaves its foundation empty and still takes up an index: three of them
  // after the first pile put the tournament King on foundation 5.
  for (std::size_t i = 0; i < foundations.size(); ++i) {
    for (const std::string& name : foundations[i]) {
      // Throws when a case lists more foundations than the game has.
      deal.base.at(i).push_back(testing::cardRecord(name, true, number++));
    }
  }
  return deal;
}

// King down to Ace of one suit, as a finished run lies.
std::vector<std::string> finishedRun(const std::string& suit) {
  std::vector<std::string> run;
  // King first, because piles are written from the bottom up and the reader expects the Ace as the
  // thirteenth card.
  for (const char* value : {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"}) {
    run.push_back(std::string("c") + value + "_" + suit);
  }
  return run;
}

// The first list is taken by value, so it can be extended without touching the caller's.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A row is sound when no fault may be reported for it.
struct FoundationCase {
  const char* what;
  const char* game;
  Foundations foundations;
  bool sound;
};

TEST(DealPlausibility, EachFoundationIsBuiltByItsGamesOwnRules) {
  // The false rows sit close to a true one, so that a rule that is too loose shows. The spider run
  // with a gap has thirteen cards and ends in an Ace, yet fails at the step from 4 to 2. In
  // fourteenout King and Ace make 13 + 1 = 14, while a King alone does not.
  const FoundationCase cases[] = {
      {"klondike, ace up by suit", "klondike_medium", {{"cA_S", "c2_S", "c3_S"}, {"cA_H"}}, true},
      {"klondike, kings first", "klondike_medium", {{"cK_S", "cQ_S"}}, false},
      {"klondike, a lone 3", "klondike_medium", {{}, {"c3_D"}}, false},
      {"klondike, another suit on an ace", "klondike_medium", {{"cA_S", "c2_H"}}, false},
      {"acme, the deal's aces", "acme", {{"cA_D", "c2_D"}, {"cA_S"}, {"cA_H"}, {"cA_W"}}, true},
      {"acme, no ace at the base", "acme", {{"c2_D"}}, false},
      {"ants, any card the deal laid", "ants", {{"c9_S", "c10_S", "c9_S", "c8_S"}, {"cK_S", "cA_S"}}, true},
      {"ants, two apart", "ants", {{"c9_S", "cJ_S"}}, false},
      {"blackhole, round the corner", "blackhole", {{"cA_S", "cK_D", "cQ_H", "cK_W", "cA_D"}}, true},
      {"aceofhearts, from the ace of hearts", "aceofhearts", {{"cA_H", "c2_S", "c3_D"}}, true},
      {"aceofhearts, another ace first", "aceofhearts", {{"cA_D"}}, false},
      {"tournament, up and down by suit", "tournament", {{"cA_H", "c2_H"}, {}, {}, {}, {"cK_H", "cQ_H"}}, true},
      {"tournament, a second ace of a suit", "tournament", {{"cA_H"}, {"cA_H"}}, false},
      {"captivequeens, 5 down to the king", "captivequeens",
       {{"c5_W", "c4_W", "c3_W", "c2_W", "cA_W", "cK_W"}, {}, {}, {}, {"c6_D", "c7_D"}, {}, {}, {}, {"cQ_S"}}, true},
      {"captivequeens, two queens", "captivequeens", {{}, {}, {}, {}, {}, {}, {}, {}, {"cQ_S", "cQ_H"}}, false},
      {"spider, finished runs", "spider_1suit", {joined(finishedRun("S"), finishedRun("S"))}, true},
      {"spider, a run with a gap", "spider_1suit",
       {{"cK_S", "cQ_S", "cJ_S", "c10_S", "c9_S", "c8_S", "c7_S", "c6_S", "c5_S", "c4_S", "c2_S", "c3_S", "cA_S"}},
       false},
      {"spider, a single ace", "spider_1suit", {{"cA_S"}}, false},
      {"spider_2suit, a run of one colour", "spider_2suit", {finishedRun("H")}, true},
      {"spiderette, singles and a run", "spiderette", {joined({"cA_D", "c2_D"}, finishedRun("S"))}, true},
      {"greatpyramid, kings and pairs to 13", "greatpyramid", {{"cK_S", "cQ_D", "cA_H", "c6_S", "c7_W", "cK_D"}}, true},
      {"greatpyramid, a pair to 12", "greatpyramid", {{"c6_S", "c6_D"}}, false},
      {"fourteenout, pairs to 14", "fourteenout", {{"c7_S", "c7_D", "cK_H", "cA_W"}}, true},
      {"fourteenout, a lone king", "fourteenout", {{"cK_H"}}, false},
  };
  for (const FoundationCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fault = foundationFault(withFoundations(c.game, c.foundations), gameDefinition(*gameFromKey(c.game)));
    // The fault's text is printed on failure; it is empty where a fault was expected and none
    // came.
    EXPECT_EQ(!fault, c.sound) << fault.value_or("");
  }
}

// Uses another seed than the check's own sample, so the two deals do not share their random
// source.
TableConfiguration dealt(const char* key) {
  platform::SeededRandom random(7);
  const GameInfo& game = *findGameByKey(key);
  return dealGame(game, deckFor(game), random);
}

void turnAll(CardLists& lists, bool revealed) {
  for (CardList& list : lists) {
    for (CardRecord& card : list) card.revealed = revealed;
  }
}

// The change is a plain function pointer, so the lambdas in the table must not capture anything.
struct FaceCase {
  const char* what;
  const char* game;
  void (*change)(TableConfiguration&);
  bool sound;
};

TEST(DealPlausibility, FaceDownCardsLieOnlyWhereTheGameHasThem) {
  // Some rows index cards directly and so rely on the deal filling that place: tournament's first
  // cell and acme's first foundation hold a card from the start.
  const FaceCase cases[] = {
      {"a fresh klondike deal", "klondike_medium", [](TableConfiguration&) {}, true},
      {"klondike, a column card turned up", "klondike_medium", [](TableConfiguration& d) { d.columns[6][0].revealed = true; }, true},
      {"klondike, every card face down", "klondike_medium", [](TableConfiguration& d) { turnAll(d.columns, false); }, false},
      {"freecell, a face-down column card", "freecell_2suits", [](TableConfiguration& d) { d.columns[0][0].revealed = false; }, false},
      {"acme, a face-down reserve card refilled a column", "acme",
       [](TableConfiguration& d) {
         // Copied before it is erased, and still face down. The total of face-down cards stays the
         // same, so the table must pass although the column now holds one.
         d.columns[0].push_back(d.reserve.front());
         d.reserve.erase(d.reserve.begin());
       },
       true},
      {"klondike, a face-down card on the waste", "klondike_medium",
       [](TableConfiguration& d) {
         // The stock card moves without being turned, which play never does: a waste holds face-up
         // cards only.
         d.pileshow[0].push_back(d.pile.back());
         d.pile.pop_back();
       },
       false},
      {"tournament, a face-down card in a cell", "tournament", [](TableConfiguration& d) { d.emptyCell[0][0].revealed = false; }, false},
      {"a face-down card on a foundation", "acme", [](TableConfiguration& d) { d.base[0][0].revealed = false; }, false},
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Dealt anew for each row, so no change carries over to the next.
    TableConfiguration deal = dealt(c.game);
    c.change(deal);
    const auto fault = faceDownFault(deal, gameDefinition(*gameFromKey(c.game)));
    EXPECT_EQ(!fault, c.sound) << fault.value_or("");
  }
}

TEST(DealPlausibility, AGameTheLevelHasNotOpenedIsRefusedUnlessDealtForAVideo) {
  TableConfiguration deal = dealt("tournament");  // opens at level 12
  // Each step below changes one thing on the same deal: experience too low, experience enough,
  // then too low again but with the video flag set.
  Statistics statistics;
  statistics.expPoints = 1;
  EXPECT_TRUE(lockedGameFault(deal, statistics));
  statistics.expPoints = 15'000;  // level 12
  EXPECT_FALSE(lockedGameFault(deal, statistics));
  statistics.expPoints = 1;
  deal.videoDeal = true;
  EXPECT_FALSE(lockedGameFault(deal, statistics));
  // The empty record passes even at the lowest experience, because it has no game to be locked.
  EXPECT_FALSE(lockedGameFault(TableConfiguration{}, statistics));
}

}  // namespace
}  // namespace sol
