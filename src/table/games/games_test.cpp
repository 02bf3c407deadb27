/*
 * Checks that keys, ids and definitions agree for the whole game list, and pins which games carry
 * each special flag.
 */
#include "table/games/games.h"

#include <gtest/gtest.h>

#include <string>

namespace sol {
namespace {

TEST(Games, EveryKeyNamesItsOwnGameAndBack) {
  for (int i = 0; i < gameCount; ++i) {
    const auto game = static_cast<GameId>(i);
    const std::string_view key = gameKey(game);
    ASSERT_EQ(gameFromKey(key), game) << key;
    // Compares addresses, so both lookups must return the same object and not equal copies.
    EXPECT_EQ(&gameDefinition(game), findGameDefinition(game)) << key;
    EXPECT_EQ(gameDefinition(game).game, game) << key;
  }
}

TEST(Games, ATextThatNamesNoGameIsRefused) {
  // Matching is exact: a capital letter, a trailing space or a mere prefix such as "spider" names
  // no game.
  for (const char* text : {"", "coming_soon", "continue", "Klondike_medium", "klondike_medium ",
                           "spider", "DTYPE"}) {
    EXPECT_FALSE(gameFromKey(text).has_value()) << text;
  }
  EXPECT_EQ(findGameDefinition(std::nullopt), nullptr) << "the empty record has no game";
}

TEST(Games, OnlyTheNamedGamesCarryTheirSpecialCases) {
  // Collects the keys of the games with the flag set, in GameId order and each followed by a
  // space, which is why the expected texts end in one. Giving a flag to another game means
  // extending its text here.
  auto flagged = [](bool GameFlags::*flag) {
    std::string keys;
    for (int i = 0; i < gameCount; ++i) {
      const GameDefinition& game = gameDefinition(static_cast<GameId>(i));
      if (game.flags.*flag) keys += std::string(gameKey(game.game)) + " ";
    }
    return keys;
  };
  EXPECT_EQ(flagged(&GameFlags::neverOffersCompletion), "fourteenout ");
  EXPECT_EQ(flagged(&GameFlags::dealCountsOneDeck), "ants ");
  EXPECT_EQ(flagged(&GameFlags::reserveShadowFansSideways), "stonewall flowergarden ");
  EXPECT_EQ(flagged(&GameFlags::singleCardPlaceShadows), "montana ");
  EXPECT_EQ(flagged(&GameFlags::cardsLeftScoreByRuns), "spider_1suit spider_2suit ");
  EXPECT_EQ(flagged(&GameFlags::firstTwoWinAnimations), "montana ");
}

}  // namespace
}  // namespace sol
