// Everything that is counted or listed per game follows from the registry:
// a new game brings its level, its statistics page, its menu card, its
// statistics record, its definition, its text keys and its icon with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/boot/test_app_support.h"
#include "registry/games_catalogue.h"
#include "app/texts/id_matrix.h"
#include "app/texts/text_keys.h"
#include "game/game.h"
#include "progression/levels/levels.h"
#include "progression/points/add_score.h"
#include "screens/menu/main_menu.h"
#include "screens/statistics/stats_page.h"
#include "table/games/games.h"

namespace sol {
namespace {

TEST(RegistryAgreement, TheMenuOrderIsTheRegistryThenTheComingSoonPlaces) {
  ASSERT_EQ(gamesOrder.size(), gameRows.size() + kComingSoonPlaces);
  for (std::size_t i = 0; i < gamesOrder.size(); ++i) {
    EXPECT_EQ(gamesOrder[i], i < gameRows.size() ? gameRows[i].key : kComingSoonKey) << i;
  }
}

TEST(RegistryAgreement, TheTypeOrderHoldsEveryGameOnce) {
  std::set<std::string_view> keys;
  for (const GameInfo& row : gameCatalogue) keys.insert(row.key);
  EXPECT_EQ(keys, std::set<std::string_view>(gameKeys.begin(), gameKeys.end()));
}

TEST(RegistryAgreement, EachGameHasItsDefinitionAndItsRow) {
  for (int i = 0; i < gameCount; ++i) {
    const auto game = static_cast<GameId>(i);
    SCOPED_TRACE(std::string(gameKey(game)));
    EXPECT_EQ(gameDefinition(game).game, game);
    EXPECT_EQ(gameDefinition(game).rules.key, gameKey(game));
    EXPECT_EQ(gameInfo(game).menuPlace, i + 1);
    EXPECT_EQ(gameFromKey(gameKey(game)), game);
    EXPECT_EQ(gameOf(gameInfo(game)), game);
  }
}

// Level 1 opens the first games, each later level exactly the next one, and
// the last level the last game.
TEST(RegistryAgreement, EveryGameIsOpenedByOneLevelInMenuOrder) {
  ASSERT_EQ(expLevels.size(), static_cast<std::size_t>(kLevelCount));
  ASSERT_EQ(gamesUnlockedOnEachLevel.size(), static_cast<std::size_t>(kLevelCount));
  EXPECT_EQ(gamesOpenAtLevel(1), kGamesOpenAtLevelOne);
  EXPECT_EQ(gamesOpenAtLevel(kLevelCount), gameCount);
  for (int level = 2; level <= kLevelCount; ++level) {
    EXPECT_EQ(gamesOpenAtLevel(level), gamesOpenAtLevel(level - 1) + 1) << level;
  }
  for (int place = 1; place <= gameCount; ++place) {
    const auto game = static_cast<GameId>(place - 1);
    EXPECT_EQ(levelThatOpens(game), std::max(1, place - kGamesOpenAtLevelOne + 1)) << gameKey(game);
  }
}

TEST(RegistryAgreement, EachGameHasItsStatisticsPage) {
  ASSERT_EQ(kStatsPages, gameCount + 1);
  EXPECT_EQ(statsPageTitleKey(1), "TXT_STATS_GENERAL");
  for (int page = 2; page <= kStatsPages; ++page) {
    const std::string_view key = gameRows[static_cast<std::size_t>(page - 2)].key;
    EXPECT_EQ(statsPageTitleKey(page), "TXT_STATS_" + upperKey(key) + "_COMB") << page;
  }
}

TEST(RegistryAgreement, EachGameHasItsTextKeys) {
  ASSERT_EQ(textGameKeys().size(), gameRows.size());
  const std::vector<std::string> required = requiredTextKeys();
  for (const GameInfo& row : gameRows) {
    for (const std::string& key : {"TXT_CAPITAL_" + upperKey(row.key), "TXT_CAPITAL_" + upperKey(row.key) + "_SHORT",
                                   "TXT_STATS_" + upperKey(row.key) + "_COMB"}) {
      EXPECT_TRUE(std::binary_search(required.begin(), required.end(), key)) << key;
    }
    EXPECT_NE(checkIDMatrix("TXT_INFO_" + upperKey(row.key)), nullptr) << "the rules of " << row.key;
  }
}

// The running game: a statistics record per game, a menu card per entry of
// the menu order, an icon frame per game in the common sheet.
TEST(RegistryAgreement, TheRunningGameHasARecordACardAndAnIconPerGame) {
  platform::headless::Headless run(testing::headlessOptions());
  auto game = startGame(run.platform());
  run.advanceMs(1500);
  const App& app = *game->app;
  ASSERT_EQ(app.location, Location::mainMenu);
  EXPECT_EQ(app.saved.gatheredData.games.size(), gameRows.size());
  const MainMenu& menu = *game->menu;
  ASSERT_EQ(menu.optionButton.size(), gamesOrder.size());
  for (std::size_t i = 0; i < gamesOrder.size(); ++i) {
    EXPECT_EQ(menu.optionButton[i].funct, gamesOrder[i]) << i;
  }
  for (const GameInfo& row : gameRows) {
    EXPECT_EQ(app.saved.gatheredData.games.count(gameOf(row)), 1u) << row.key;
    EXPECT_TRUE(app.art.commonSheet.info->getFrameIndex(std::string(row.icon)).has_value()) << row.icon;
  }
}

}  // namespace
}  // namespace sol
