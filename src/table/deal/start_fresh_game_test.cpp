/*
 * Checks how a deal is started or continued by running both functions on an App whose hooks note
 * their calls in a list. The tests compare that list, the saved deal and the statistics with what
 * is expected. Fixed seeds make the deals repeatable, so exact cards can be compared too.
 */
#include "table/deal/start_fresh_game.h"

#include <gtest/gtest.h>

#include <set>

#include "registry/games_catalogue.h"
#include "app/state/app_hooks_test_support.h"
#include "app/state/app_state.h"
#include "records/card_name_test_support.h"

namespace sol {
namespace {

// The order of the members matters: app is built from random and from the links of noted, and
// hookCalls refers into noted, so app has to come last.
struct Fixture : ::testing::Test {
  platform::SeededRandom random{42};
  testing::NotedAppHooks noted;
  std::vector<std::string>& hookCalls = noted.hookCalls;
  App app{random, noted.links()};
};

using StartFreshGame = Fixture;

TEST_F(StartFreshGame, CallsOutInOrderAndDealsAFreshTemplate) {
  // Leftovers of another game are planted first, so a start that kept the old record would fail
  // the checks on game and score.
  app.saved.currentTableConfiguration.game = GameId::yukon;
  app.saved.currentTableConfiguration.currentScore = 300;
  ASSERT_TRUE(startFreshGame(app, GameId::klondikeMedium));
  EXPECT_EQ(hookCalls, (std::vector<std::string>{"faStartGame DTYPE", "playMusic random", "clearMainScreen",
                                                 "updateTableViewFrame start"}));
  const auto& deal = app.saved.currentTableConfiguration;
  EXPECT_EQ(deal.game, GameId::klondikeMedium);
  EXPECT_EQ(deal.pilecyclesleft, 3);
  EXPECT_EQ(deal.currentScore, 0);
  EXPECT_EQ(deal.currentTime, 0);
  EXPECT_TRUE(deal.moveStack.empty());
  EXPECT_EQ(deal.previousStates, nullptr);
}

TEST_F(StartFreshGame, CountsEveryDealInTheStatistics) {
  const std::set<std::string> twoDeckCounts{"spider_1suit", "spider_2suit", "tournament",
                                            "fourtyandeight", "spider_4suit", "congress",
                                            "unlimited", "checker", "blockade"};
  int played = 0;
  int dealt = 0;
  for (const auto& game : gameCatalogue) {
    SCOPED_TRACE(game.key);
    ASSERT_TRUE(startFreshGame(app, gameOf(game)));
    // Ants falls under 52 although it plays with 104 cards, which is why it is missing from the
    // two-deck set.
    const int counted = twoDeckCounts.contains(std::string(game.key)) ? 104
                        : game.key == "montana"                       ? 40
                                                                      : 52;
    played += 1;
    dealt += counted;
    EXPECT_EQ(app.saved.gatheredData.allGamesPlayed, played);
    EXPECT_EQ(app.saved.gatheredData.allCardsDealt, dealt);
    // The totals add up over the loop, but a game's own count stays at 1 because each is started
    // once.
    EXPECT_EQ(app.saved.gatheredData.games.at(gameOf(game)).games_played, 1);
  }
}

TEST_F(StartFreshGame, ContinueRedrawsTheSavedDealUnchangedAndUncounted) {
  ASSERT_TRUE(startFreshGame(app, GameId::tournament));
  // A time that no fresh deal has shows that the saved record was kept and not dealt anew.
  app.saved.currentTableConfiguration.currentTime = 77;
  const TableConfiguration saved = app.saved.currentTableConfiguration;
  const Statistics counted = app.saved.gatheredData;
  // The first start made calls of its own; without this, front() would return one of those.
  hookCalls.clear();
  ASSERT_TRUE(continueSavedGame(app));
  EXPECT_EQ(app.saved.currentTableConfiguration, saved);
  EXPECT_EQ(app.saved.gatheredData, counted);
  EXPECT_EQ(hookCalls.front(), "faStartGame CONTINUE");
  EXPECT_EQ(hookCalls.back(), "updateTableViewFrame start");
}

TEST_F(StartFreshGame, ContinueRefusesWhenNoDealIsSaved) {
  EXPECT_FALSE(continueSavedGame(app));
  // The refusal has to come before the first hook, so that the screen is not cleared for a table
  // that will not be drawn.
  EXPECT_TRUE(hookCalls.empty());
  EXPECT_EQ(app.saved.gatheredData.allGamesPlayed, 0);
}

// Golden deals: a change to the shuffle or the deal order shows here.
TEST_F(StartFreshGame, SeededDealsAreTheGoldenOnes) {
  struct Golden {
    GameId game;
    std::uint64_t seed;
    std::vector<std::string> columnTops;
    std::string stockTop;
  };
  const Golden goldens[] = {
      {GameId::klondikeHard, 42, {"cK_W", "c3_H", "cK_S", "cJ_H", "c7_H", "c3_W", "cJ_S"}, "c3_S"},
      {GameId::spider4Suit, 7, {"c4_D", "c9_H", "c3_D", "c6_W", "c8_W", "c2_H", "cQ_W", "cJ_D", "c3_H", "c5_W"},
       "c5_S"},
  };
  for (const auto& golden : goldens) {
    SCOPED_TRACE(gameKey(golden.game));
    // A new generator and App for each entry keep the draws of one deal from shifting the next.
    platform::SeededRandom seeded(golden.seed);
    testing::NotedAppHooks freshHooks;
    App fresh(seeded, freshHooks.links());
    ASSERT_TRUE(startFreshGame(fresh, golden.game));
    std::vector<std::string> tops;
    for (const auto& column : fresh.saved.currentTableConfiguration.columns) {
      tops.push_back(cardName(column.back().face));
    }
    EXPECT_EQ(tops, golden.columnTops);
    EXPECT_EQ(cardName(fresh.saved.currentTableConfiguration.pile.back().face), golden.stockTop);
  }
}

}  // namespace
}  // namespace sol
