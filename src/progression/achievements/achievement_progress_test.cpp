/*
 * Checks the achievement rules on statistics built by a helper and on measures written out by
 * hand. Tests that need records take a fresh set from startAchievements, so the expected steps and
 * the announcing order also pin down the tier totals of those start values. A change to the totals
 * there shows up here.
 */
#include "progression/achievements/achievement_progress.h"

#include <gtest/gtest.h>

#include "app/state/start_values.h"

namespace sol {
namespace {

// Statistics with `stars` star flags and `wins` won deals spread over the
// first games of the catalogue, one win per game until `gamesWon` is reached.
Statistics statistics(int stars, int wins, int gamesWon, int expPoints = 1, double bestScore = 0) {
  // The sixteen keys limit `gamesWon` to 16 and `stars` to 80; larger arguments would index past
  // the array.
  static constexpr std::array<GameId, 16> keys{
      GameId::klondikeHard, GameId::freecell2Suits, GameId::spider1Suit, GameId::klondikeMedium,
      GameId::spider2Suit,  GameId::alaska,         GameId::yukon,       GameId::acme,
      GameId::allInRow,     GameId::blackHole,      GameId::acme2,       GameId::stonewall,
      GameId::flowerGarden, GameId::tournament,     GameId::fourteenOut, GameId::ants};
  Statistics result;
  result.expPoints = expPoints;
  for (int i = 0; i < gamesWon; ++i) result.games[keys[static_cast<std::size_t>(i)]].games_won = 1;
  // The wins left over all go to one game, so the total rises without another game being won. With
  // 7 wins in 3 games klondikeHard has 5 and the other two have 1 each. `wins` must not be below
  // `gamesWon`, and wins with `gamesWon` 0 would still make klondikeHard a won game.
  result.games[GameId::klondikeHard].games_won += wins - gamesWon;
  // Fills five flags per game before moving on: 12 stars fill two games and set two flags of the
  // third.
  for (int i = 0; i < stars; ++i) result.games[keys[static_cast<std::size_t>(i / 5)]].stars[static_cast<std::size_t>(i % 5)] = true;
  result.games[GameId::klondikeHard].maxscore = bestScore;
  return result;
}

TEST(AchievementProgress, MeasuresComeFromTheStatistics) {
  const AchievementMeasures m = measureAchievements(statistics(12, 7, 3, 1, 0.7 * 8195));
  EXPECT_EQ(m.stars, 12);
  EXPECT_EQ(m.wins, 7);
  EXPECT_EQ(m.gamesWon, 3);
  EXPECT_EQ(m.level, 1);
  EXPECT_TRUE(m.highScore) << "exactly 0.7 of the reference score counts";
  // The limit is 5736.5, so a best score of 5736 just misses it.
  EXPECT_FALSE(measureAchievements(statistics(0, 0, 0, 1, 0.7 * 8195 - 0.5)).highScore);
}

TEST(AchievementProgress, EachKindEarnsAndStepsByItsOwnMeasure) {
  // The braces in `measures` give stars, wins, games won, level and high score, in that order.
  struct Case {
    AchievementMeasures measures;
    const char* id;
    bool earned;
    int step;
  };
  // Steps count from the total of the tier below: 3 stars against a total of 20 give -17 for
  // achievement_1_3. At the other end, 160 stars are capped at the 50 steps of achievement_1_5.
  const Case cases[] = {
      {{5, 0, 0, 1, false}, "achievement_1_1", true, 5},
      {{4, 0, 0, 1, false}, "achievement_1_1", false, 4},
      {{6, 0, 0, 1, false}, "achievement_1_2", false, 1},
      {{3, 0, 0, 1, false}, "achievement_1_2", false, -2},
      {{3, 0, 0, 1, false}, "achievement_1_3", false, -17},
      {{160, 0, 0, 1, false}, "achievement_1_5", true, 50},
      {{0, 30, 0, 1, false}, "achievement_2_2", true, 20},
      {{0, 29, 0, 1, false}, "achievement_2_3", false, -1},
      {{0, 0, 15, 1, false}, "achievement_3_1", true, 15},
      {{0, 0, 14, 1, false}, "achievement_3_1", false, 14},
      {{0, 0, 0, 1, false}, "achievement_4_1", false, 1},
      {{0, 0, 0, 5, false}, "achievement_4_2", true, 3},
      {{0, 0, 0, 30, false}, "achievement_4_5", true, 6},
      {{0, 0, 0, 1, true}, "achievement_5_1", true, 1},
      {{0, 0, 0, 1, false}, "achievement_5_1", false, 0},
  };
  for (const Case& c : cases) {
    // Fresh records for each case, as updating writes to all of them and a high score step would
    // carry over into the next case.
    AchievementRecords records = startAchievements();
    EXPECT_EQ(isEarned(c.id, records.at(c.id), c.measures), c.earned) << c.id;
    updateAchievementProgress(records, c.measures);
    EXPECT_EQ(records.at(c.id).currentStep, c.step) << c.id;
  }
}

TEST(AchievementProgress, TheHighScoreStepIsNeverTakenBack) {
  AchievementRecords records = startAchievements();
  updateAchievementProgress(records, {0, 0, 0, 1, true});
  updateAchievementProgress(records, {0, 0, 0, 1, false});
  EXPECT_EQ(records.at("achievement_5_1").currentStep, 1);
}

TEST(AchievementProgress, AnnouncesInTableOrderSkippingShownOnes) {
  AchievementRecords records = startAchievements();
  // 20 stars earn the first two star tiers and 10 wins earn the first win tier. Marking each one
  // shown by hand stands for its notice ending, which moves the search on to the next.
  const AchievementMeasures measures{20, 10, 0, 1, false};
  EXPECT_EQ(nextToAnnounce(records, measures), "achievement_1_1");
  records.at("achievement_1_1").shown = true;
  EXPECT_EQ(nextToAnnounce(records, measures), "achievement_1_2");
  records.at("achievement_1_2").shown = true;
  EXPECT_EQ(nextToAnnounce(records, measures), "achievement_2_1");
  records.at("achievement_2_1").shown = true;
  EXPECT_EQ(nextToAnnounce(records, measures), std::nullopt);
}

TEST(AchievementProgress, AShownAchievementTheStatisticsEarnIsUnlockedAgain) {
  AchievementRecords records = startAchievements();
  records.at("achievement_1_1").shown = true;  // its unlocked flag was lost
  records.at("achievement_1_2").shown = true;  // shown, but 6 stars do not earn it
  records.at("achievement_2_1").unlocked = true;  // earned and unlocked, never taken back
  restoreShownUnlocks(records, {6, 0, 0, 1, false});
  EXPECT_TRUE(records.at("achievement_1_1").unlocked);
  EXPECT_FALSE(records.at("achievement_1_2").unlocked);
  EXPECT_TRUE(records.at("achievement_2_1").unlocked);
  // Neither shown nor earned, so it stays locked.
  EXPECT_FALSE(records.at("achievement_5_1").unlocked);
}

TEST(AchievementProgress, KeysAndIconFollowTheId) {
  EXPECT_EQ(achievementTitleKey("achievement_4_2"), "TXT_ID_ACHIEVEMENT_4_2");
  // Only the text keys are upper-cased; the icon name keeps the id as it is.
  EXPECT_EQ(achievementDescriptionKey("achievement_4_2"), "TXT_DESC_ACHIEVEMENT_4_2");
  EXPECT_EQ(achievementIcon("achievement_4_2"), "hud_icon_achievement_4_2");
}

}  // namespace
}  // namespace sol
