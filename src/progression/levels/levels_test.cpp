/*
 * Checks the level arithmetic at its edges: totals on a level's start and just below it, a
 * negative total, totals past the last level, and the way from a level to its game and back.
 */
#include "progression/levels/levels.h"

#include <gtest/gtest.h>

#include <numeric>

#include "registry/games_catalogue.h"
#include "progression/points/add_score.h"

namespace sol {
namespace {

TEST(Levels, ExperienceGivesLevelAndShare) {
  const int lastLevel = experienceToReach(kLevelCount);
  struct Case {
    int expPoints;
    int level;
    double ratio;
  };
  // The first steps are 50 and 250, so 300 is the exact start of level 3. A negative total counts
  // as the start of level 1, and surplus points at the last level leave its share at 1.
  for (const Case c : {Case{0, 1, 0}, Case{1, 1, 0.02}, Case{49, 1, 0.98}, Case{50, 2, 0}, Case{300, 3, 0},
                       Case{8250, 10, 0}, Case{lastLevel - 1, kLevelCount - 1, 2499.0 / 2500}, Case{lastLevel, kLevelCount, 1},
                       Case{lastLevel + 40000, kLevelCount, 1},
                       Case{-5, 1, 0}}) {
    const LevelProgress p = getCurrentLevel(c.expPoints);
    EXPECT_EQ(p.level, c.level) << c.expPoints;
    EXPECT_NEAR(p.ratio, c.ratio, 1e-12) << c.expPoints;
  }
  EXPECT_EQ(std::accumulate(expLevels.begin(), expLevels.end(), 0), lastLevel);
  EXPECT_EQ(experienceToReach(30), 51750);
}

TEST(Levels, EachLevelOpensTheNextGame) {
  EXPECT_EQ(gamesOpenAtLevel(1), 3);
  EXPECT_EQ(gamesOpenAtLevel(30), 32);
  EXPECT_EQ(gamesOpenAtLevel(kLevelCount), gameCount) << "the last level opens every game";
  EXPECT_EQ(gamesOpenAtLevel(kLevelCount + 1), gameCount) << "beyond the table counts as the last level";
  EXPECT_EQ(levelThatOpens(GameId::klondikeMedium), 1);
  EXPECT_EQ(levelThatOpens(GameId::freecell2Suits), 1);
  EXPECT_EQ(levelThatOpens(GameId::klondikeHard), 2);
  EXPECT_EQ(levelThatOpens(GameId::alaska), 3);
  EXPECT_EQ(levelThatOpens(GameId::montana), 30);
  // Three games are open at level 1, so level 2 opens the fourth, whose index is 3: the index is
  // the level plus one.
  for (int level = 2; level <= kLevelCount; ++level) {
    EXPECT_EQ(levelThatOpens(static_cast<GameId>(level + 1)), level);
  }
}

}  // namespace
}  // namespace sol
