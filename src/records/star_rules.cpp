/*
 * Decides from a game's stored totals whether one of its stars is earned; a number outside 1 to 5
 * never holds.
 */
#include "records/star_rules.h"

namespace sol {

bool starConditionHolds(int star, const GameStatistics& game, int maxScore) {
  switch (star) {
    case 1:
      return game.maxscore >= 0.6 * maxScore;
    case 2:
      return game.games_won >= 10;
    case 3:
      return game.maxscore >= 0.3 * maxScore;
    case 4:
      return game.games_played > 0;
    case 5:
      return game.games_won > 0;
    default:
      return false;
  }
}

}  // namespace sol
