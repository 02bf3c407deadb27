/*
 * Turns the deal in play into the figures of a win: the family's formula gives the bonus, the
 * bonus row converts it to experience, and the game's best score is raised in place.
 */
#include "progression/bonus/calculate_score.h"

#include <algorithm>
#include <cmath>


namespace sol {
namespace {

constexpr double kBonusSeconds = 600;

using enum BonusFamily;

double endOfDealBonus(BonusFamily family, double score, int seconds) {
  // Turns negative past 600 seconds and then eats into the score's share: spider with 400 points
  // at 610 s gives 100 - 250, held at 0.
  const double timeLeftBonus = (kBonusSeconds - seconds) * 25;
  switch (family) {
    case pointsLessTime:
      return std::max(0.0, (score - seconds) * 10);
    case spider:
      return std::max(0.0, score / 4 + timeLeftBonus);
    case spiderette:
      return std::max(0.0, score / 20 + timeLeftBonus);
  }
  return 0;
}

}  // namespace

WinResult calculateScore(SavedDocument& saved, GameId game, const BonusRow& row) {
  const TableConfiguration& deal = saved.currentTableConfiguration;
  WinResult result;
  result.score = deal.currentScore;
  result.playtime = deal.currentTime;
  result.bonusscore = endOfDealBonus(row.family, result.score, result.playtime);
  // Rounded down and capped while still a double, so that the cast to int only sees a value within
  // the ceiling.
  const double experience = std::floor(result.bonusscore / row.divisor);
  result.bonusexperience = static_cast<int>(std::min(experience, static_cast<double>(row.ceiling)));
  double& best = saved.gatheredData.games[game].maxscore;
  best = std::max(best, result.score + result.bonusscore);
  return result;
}

}  // namespace sol
