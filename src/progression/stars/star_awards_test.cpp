/*
 * Checks which stars count as earned and the order in which pending ones come out. Most tests fill
 * in a few game records and drain them through awardAll, which stands in for the chain by flagging
 * each star before it asks for the next.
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
  // Ends only because each pass sets the flag of the star just found. The statistics came by
  // value, so the caller's record keeps its flags.
  while (const auto next = nextPendingStar(statistics)) {
    awarded.push_back(*next);
    statistics.games[std::string(next->game)].stars[static_cast<std::size_t>(next->star - 1)] = true;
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
  // Star 3 needs 30% of the top score and star 1 needs 60%: 0.3 * 8195 = 2458.5, so 2458 fails,
  // and 0.6 * 8195 = 4917.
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
  statistics.games["yukon"].games_played = 1;
  EXPECT_EQ(awardAll(statistics), (std::vector<StarAward>{{4, "yukon"}}));
}

TEST(StarAwards, AWonDealAwardsFourThreeOneFiveInThatOrder) {
  Statistics statistics;
  GameStatistics& game = statistics.games["klondike_medium"];
  game.games_played = 1;
  // One win earns star 5 but not star 2, which is therefore missing from the expected list.
  game.games_won = 1;
  game.maxscore = 5000;
  EXPECT_EQ(awardAll(statistics),
            (std::vector<StarAward>{
                {4, "klondike_medium"}, {3, "klondike_medium"}, {1, "klondike_medium"}, {5, "klondike_medium"}}));
}

TEST(StarAwards, EachStarGoesThroughEveryGameInTypeOrderBeforeTheNext) {
  Statistics statistics;
  // The records are added in another order than the expected one, which shows that the catalogue
  // decides. Ten wins give montana stars 5 and 2, while its score of 0 rules out 3 and 1.
  statistics.games["montana"] = {
      .games_played = 12, .games_won = 10, .total_time_played = 0, .maxscore = 0, .stars = {}};
  statistics.games["klondike_hard"] = {
      .games_played = 1, .games_won = 0, .total_time_played = 0, .maxscore = 3000, .stars = {}};
  statistics.games["congress"].games_played = 2;
  statistics.games["spider_4suit"].games_played = 2;
  EXPECT_EQ(awardAll(statistics), (std::vector<StarAward>{{4, "klondike_hard"},
                                                          {4, "spider_4suit"},
                                                          {4, "congress"},
                                                          {4, "montana"},
                                                          {3, "klondike_hard"},
                                                          {5, "montana"},
                                                          {2, "montana"}}));
}

TEST(StarAwards, AnEarnedStarIsNotAwardedAgain) {
  Statistics statistics;
  statistics.games["yukon"].games_played = 3;
  // Index 3 is star 4, the one star that games played without a win or a score can earn.
  statistics.games["yukon"].stars[3] = true;
  EXPECT_FALSE(nextPendingStar(statistics).has_value());
}

}  // namespace
}  // namespace sol
