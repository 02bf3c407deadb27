/*
 * Checks both directions of the level rule, from level to number of games and from game key to
 * level, including a level and keys outside the range.
 */
#include "progression/stars/level_games.h"

#include <gtest/gtest.h>

namespace sol {
namespace {

TEST(LevelGames, EachLevelOpensOneMoreGame) {
  EXPECT_EQ(gamesPlayableAtLevel(1), 3);
  EXPECT_EQ(gamesPlayableAtLevel(2), 4);
  EXPECT_EQ(gamesPlayableAtLevel(30), 32);
  EXPECT_EQ(gamesPlayableAtLevel(31), 32);
}

TEST(LevelGames, TheLevelThatOpensAGame) {
  EXPECT_EQ(levelThatOpens("klondike_medium"), 1);
  EXPECT_EQ(levelThatOpens("freecell_2suits"), 1);
  // Fourth in the menu order: level 1 covers three places, level 2 covers four.
  EXPECT_EQ(levelThatOpens("klondike_hard"), 2);
  EXPECT_EQ(levelThatOpens("alaska"), 3);
  EXPECT_EQ(levelThatOpens("montana"), 30);
  EXPECT_EQ(levelThatOpens("coming_soon"), 0);
  EXPECT_EQ(levelThatOpens("nonsense"), 0);
}

}  // namespace
}  // namespace sol
