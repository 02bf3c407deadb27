/*
 * Checks which star comes next from hand-built statistics, with no menu or animation involved. The
 * order tests go through awardAll, which flags each award on its own copy and asks again, so one
 * expected list pins both the set of stars and their order. The others ask starConditionHolds or
 * nextPendingStar directly.
 */
#include "progression/stars/star_awards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sol {
namespace {

// Awards every pending star in turn, as the chain does.
std::vector<StarAward> awardAll(Statistics statistics) {
  std::vector<StarAward> awarded;
  while (const auto next = nextPendingStar(statistics)) {
    awarded.push_back(*next);
    // Without this flag the same star would be pending again and the loop would not end. Star
    // numbers start at 1, the array at 0.
    statistics.games[next->game].stars[static_cast<std::size_t>(next->star - 1)] = true;
  }
  return awarded;
}

TEST(StarAwards, NothingPlayedNothingPending) { EXPECT_FALSE(nextPendingStar(Statistics{}).has_value()); }

TEST(StarAwards, ScoreThresholdsIncludeEqualityAndKeepFractions) {
  struct Case {
    int star;
    double maxscore;
    int maxScore;
    bool holds;
  };
  // Star 3 turns at 0.3 of the game's maximum and star 1 at 0.6: 0.3 x 8195 = 2458.5, so 2458 just
  // misses, though a threshold cut to a whole number would let it through.
  const Case cases[] = {
      {3, 2458.5, 8195, true}, {3, 2458, 8195, false},  {1, 4917, 8195, true},    {1, 4916.9, 8195, false},
      {3, 7650, 25500, true},  {1, 15300, 25500, true}, {1, 15299, 25500, false},
  };
  for (const Case& c : cases) {
    GameStatistics game;
    game.maxscore = c.maxscore;
    EXPECT_EQ(starConditionHolds(c.star, game, c.maxScore), c.holds) << c.star << " at " << c.maxscore;
  }
}

TEST(StarAwards, AnAbandonedDealEarnsStarFour) {
  Statistics statistics;
  statistics.games[GameId::yukon].games_played = 1;
  EXPECT_EQ(awardAll(statistics), (std::vector<StarAward>{{4, GameId::yukon}}));
}

TEST(StarAwards, AWonDealAwardsFourThreeOneFiveInThatOrder) {
  Statistics statistics;
  GameStatistics& game = statistics.games[GameId::klondikeMedium];
  game.games_played = 1;
  game.games_won = 1;
  game.maxscore = 5000;
  // One win is enough for star 5 but not for star 2, so the list ends after four.
  EXPECT_EQ(awardAll(statistics),
            (std::vector<StarAward>{
                {4, GameId::klondikeMedium}, {3, GameId::klondikeMedium}, {1, GameId::klondikeMedium}, {5, GameId::klondikeMedium}}));
}

TEST(StarAwards, EachStarGoesThroughEveryGameInTypeOrderBeforeTheNext) {
  Statistics statistics;
  // Ten wins bring montana stars 5 and 2, while its maxscore of 0 keeps it out of stars 3 and 1.
  statistics.games[GameId::montana] = {
      .games_played = 12, .games_won = 10, .total_time_played = 0, .maxscore = 0, .stars = {}};
  statistics.games[GameId::klondikeHard] = {
      .games_played = 1, .games_won = 0, .total_time_played = 0, .maxscore = 3000, .stars = {}};
  statistics.games[GameId::congress].games_played = 2;
  statistics.games[GameId::spider4Suit].games_played = 2;
  EXPECT_EQ(awardAll(statistics), (std::vector<StarAward>{{4, GameId::klondikeHard},
                                                          {4, GameId::spider4Suit},
                                                          {4, GameId::congress},
                                                          {4, GameId::montana},
                                                          {3, GameId::klondikeHard},
                                                          {5, GameId::montana},
                                                          {2, GameId::montana}}));
}

TEST(StarAwards, AnEarnedStarIsNotAwardedAgain) {
  Statistics statistics;
  statistics.games[GameId::yukon].games_played = 3;
  // Index 3 is star 4, the one these three played games would earn.
  statistics.games[GameId::yukon].stars[3] = true;
  EXPECT_FALSE(nextPendingStar(statistics).has_value());
}

}  // namespace
}  // namespace sol
