/*
 * Compares the counters of loaded statistics with each other, changes a value that the others rule
 * out and notes each change. reconcileGame and reconcileStars work on a single game, while
 * reconcileTotals adds up the games and holds the totals to the sums. Impossible wins have to be
 * cut first, or they would carry over into the star check and the sums.
 */
#include "records/reconcile_statistics.h"

#include <algorithm>
#include <cstdint>

#include "records/json_excerpt.h"
#include "records/star_rules.h"
#include "records/value_ranges.h"

namespace sol {
namespace {

// Takes doubles so that one helper serves the whole counts and maxscore. Call it before
// overwriting the value, while the old one can still be quoted.
void noteHeld(Problems& problems, const std::string& path, double was, const std::string& why, double now) {
  problems.push_back(path + ": " + jsonExcerpt(was) + " " + why + "; taken as " + jsonExcerpt(now));
}

// Raises a total to the sum its games prove.
void atLeast(int& total, std::int64_t sum, int most, const std::string& path, const char* what,
             Problems& problems) {
  // Cut to `most` before narrowing, so the sum fits an int. A total of 40 against a sum of 55
  // becomes 55; a total of 60 stays.
  const int floor = static_cast<int>(std::min<std::int64_t>(sum, most));
  if (total < floor) {
    noteHeld(problems, path, total, std::string("is below the ") + what + " of the games", floor);
    total = floor;
  }
}

// 64 bits wide, since several games near their own limits could overflow an int when added up.
struct Sums {
  std::int64_t played = 0;
  std::int64_t won = 0;
  std::int64_t seconds = 0;
  std::int64_t cards = 0;
  std::int64_t bonusExperience = 0;
};

Sums sumGames(const Statistics& statistics, const StatisticsLimits& limits) {
  Sums sums;
  for (const auto& [id, game] : statistics.games) {
    // The callback may be empty or return nothing for a game; default limits then stand in.
    const GameLimits own = limits.game ? limits.game(id).value_or(GameLimits{}) : GameLimits{};
    sums.played += game.games_played;
    sums.won += game.games_won;
    sums.seconds += game.total_time_played;
    // Widened before multiplying, so the product cannot overflow an int: 3 deals of 52 cards add
    // 156.
    sums.cards += std::int64_t{game.games_played} * own.cardsPerDeal;
    sums.bonusExperience += std::int64_t{game.games_won} * own.mostBonusExperience;
  }
  return sums;
}

}  // namespace

void reconcileGame(GameStatistics& game, const std::string& where, Problems& problems) {
  // Comes before the best score check: 4 wins in 0 deals become 0 wins, and then the best score
  // goes as well.
  if (game.games_won > game.games_played) {
    noteHeld(problems, where + ".games_won", game.games_won, "is above games_played", game.games_played);
    game.games_won = game.games_played;
  }
  if (game.maxscore > 0 && game.games_won == 0) {
    noteHeld(problems, where + ".maxscore", game.maxscore, "is a best score without a won deal", 0);
    game.maxscore = 0;
  }
}

void reconcileStars(GameStatistics& game, int referenceScore, const std::string& where, Problems& problems) {
  for (int star = 1; star <= kStarsPerGame; ++star) {
    auto& flag = game.stars[static_cast<std::size_t>(star - 1)];
    if (flag && !starConditionHolds(star, game, referenceScore)) {
      problems.push_back(where + ".stars[" + std::to_string(star) + "]: set, but the statistics never earned it; cleared");
      flag = false;
    }
  }
}

void reconcileTotals(Statistics& statistics, const StatisticsLimits& limits, Problems& problems) {
  const Sums sums = sumGames(statistics, limits);
  atLeast(statistics.allGamesPlayed, sums.played, kMostDeals, "gatheredData.allGamesPlayed", "deals", problems);
  atLeast(statistics.allGamesWon, sums.won, kMostDeals, "gatheredData.allGamesWon", "wins", problems);
  atLeast(statistics.allTimePlayed, sums.seconds, kMostSeconds, "gatheredData.allTimePlayed", "seconds", problems);
  atLeast(statistics.allCardsDealt, sums.cards, kMostCardsDealt, "gatheredData.allCardsDealt", "cards", problems);
  // Has to follow the raising above. With 5 deals and 8 wins saved, but games that add up to 10
  // deals, the 5 has become 10 and the 8 wins stand.
  if (statistics.allGamesWon > statistics.allGamesPlayed) {
    noteHeld(problems, "gatheredData.allGamesWon", statistics.allGamesWon, "is above allGamesPlayed",
             statistics.allGamesPlayed);
    statistics.allGamesWon = statistics.allGamesPlayed;
  }
  // The ceiling for play plus the largest bonus for each won deal: a ceiling of 1000 and 3 wins at
  // 50 allow 1150. Added in 64 bits and cut to kMostExperience before narrowing.
  const int mostExperience = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{limits.experienceCeiling} + sums.bonusExperience, kMostExperience));
  if (statistics.expPoints > mostExperience) {
    noteHeld(problems, "gatheredData.expPoints", statistics.expPoints,
             "is more than play and the bonus of the won deals can bring", mostExperience);
    statistics.expPoints = mostExperience;
  }
}

}  // namespace sol
