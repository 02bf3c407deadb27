/*
 * Checks the bonus, bonus experience and best score that calculateScore works out for a won deal.
 * win() writes score and seconds into the saved document and passes the game's own bonus rule. The
 * best scores live in that same document, so within one test each win is judged against the
 * earlier ones and their order matters.
 */
#include "progression/bonus/calculate_score.h"
#include "table/games/game_scoring.h"
#include "table/games/games.h"
#include "app/state/quiet_hooks.h"

#include <gtest/gtest.h>

namespace sol {
namespace {

struct Fixture : ::testing::Test {
  SavedDocument saved;

  // Replaces the current deal's game, score and time but leaves gatheredData alone. The key must
  // name a known game, since the looked-up id is dereferenced unchecked.
  WinResult win(const char* game, double score, int seconds) {
    saved.currentTableConfiguration.game = gameFromKey(game);
    saved.currentTableConfiguration.currentScore = score;
    saved.currentTableConfiguration.currentTime = seconds;
    return calculateScore(saved, *gameFromKey(game), gameDefinition(*gameFromKey(game)).bonus);
  }
  double best(const char* game) { return saved.gatheredData.games[*gameFromKey(game)].maxscore; }
};

using CalculateScore = Fixture;

TEST_F(CalculateScore, BonusAndExperienceFollowEachGamesFamilyDivisorAndCeiling) {
  struct Case {
    const char* game;
    double score;
    int seconds;
    double bonus;
    int experience;
  };
  // For spider_1suit, 4000 points in 300 seconds give 4000 / 4 + 25 * 300 = 8500, and 8500 / 40 =
  // 212.5 is floored to 212. For spiderette, 2000 / 20 + 25 * 100 = 2600, and 2600 / 30 is floored
  // to 86.
  const Case cases[] = {
      {"klondike_medium", 1000, 300, 7000, 670},  // floor 700, held at the ceiling
      {"spider_1suit", 4000, 300, 8500, 212},
      {"spider_1suit", 4162, 600, 1040.5, 26},    // the quarter keeps its fraction
      {"spiderette", 2601, 700, 0, 0},            // below 0 before clamping
      {"spiderette", 2000, 500, 2600, 86},
      {"checker", 400, 590, 350, 8},
      {"yukon", 500, 620, 0, 0},
      {"unlimited", 300, 200, 1000, 50},
      {"fourtyandeight", 400, 200, 2000, 66},
      {"freecell_2suits", -40, 100, 0, 0},
      {"montana", 0, 90, 0, 0},
  };
  for (const Case& c : cases) {
    const WinResult result = win(c.game, c.score, c.seconds);
    EXPECT_EQ(result, (WinResult{c.score, c.seconds, c.bonus, c.experience})) << c.game << " " << c.score;
  }
}

TEST_F(CalculateScore, TheBestScoreRisesOnlyWhenBeaten) {
  win("spider_1suit", 4162, 600);
  // The best score includes the bonus: 4162 + 1040.5.
  EXPECT_DOUBLE_EQ(best("spider_1suit"), 5202.5);
  win("spider_1suit", 4000, 600);  // lower
  EXPECT_DOUBLE_EQ(best("spider_1suit"), 5202.5);
  saved.gatheredData.games[GameId::klondikeMedium].maxscore = 8000;
  win("klondike_medium", 1000, 300);  // equal
  EXPECT_DOUBLE_EQ(best("klondike_medium"), 8000);
  // One more point raises the bonus by ten as well: 1001 + 10 * 701 = 8011.
  win("klondike_medium", 1001, 300);
  EXPECT_DOUBLE_EQ(best("klondike_medium"), 8011);
  win("montana", 0, 50);
  EXPECT_DOUBLE_EQ(best("montana"), 0);
}

}  // namespace
}  // namespace sol
