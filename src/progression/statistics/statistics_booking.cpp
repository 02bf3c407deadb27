/*
 * Books one deal into the saved document and names the games that lead in deals and in wins. A
 * booking adds the same win and the same seconds to the overall totals and to the game's own
 * record, then marks the deal's seconds as booked so that a repeated call adds none. games_played
 * is only read here.
 */
#include "progression/statistics/statistics_booking.h"

#include <algorithm>
#include <cctype>

#include "registry/games_catalogue.h"
#include "records/value_ranges.h"

namespace sol {
namespace {

std::string shortTitleKey(std::string_view game) {
  return "TXT_CAPITAL_" + upperKey(game) + "_SHORT";
}

}  // namespace

void onCompleteGameAddValue(SavedDocument& saved, GameId game, bool won, std::optional<int> experience) {
  Statistics& statistics = saved.gatheredData;
  GameStatistics& record = statistics.games[game];
  if (won) {
    statistics.allGamesWon = addSaturating(statistics.allGamesWon, 1, kMostDeals);
    record.games_won = addSaturating(record.games_won, 1, kMostDeals);
  }
  if (experience) {
    statistics.expPoints = addSaturating(statistics.expPoints, *experience, kMostExperience);
  }
  // Only the seconds not booked before: a locked game's deal stays in play
  // after its restart has booked it.
  TableConfiguration& deal = saved.currentTableConfiguration;
  // With currentTime 131 and bookedTime 101 this is 30 seconds. A clock behind the booked time
  // gives 0, so the totals are never lowered.
  const int playTime = std::max(0, deal.currentTime - deal.bookedTime);
  statistics.allTimePlayed = addSaturating(statistics.allTimePlayed, playTime, kMostSeconds);
  record.total_time_played = addSaturating(record.total_time_played, playTime, kMostSeconds);
  // Has to follow the subtraction above, which would otherwise always give 0.
  deal.bookedTime = deal.currentTime;
}

FavouriteGames returnFavouriteAndWinningGame(const Statistics& statistics) {
  FavouriteGames result;
  int mostPlayed = 0;
  int mostWon = 0;
  for (const auto& [game, record] : statistics.games) {  // menu order
    const std::string_view key = gameKey(game);
    // Starting from 0 with a strict comparison, a game without deals cannot take the title.
    if (record.games_played > mostPlayed) {
      mostPlayed = record.games_played;
      result.favfunct = std::string(key);
      result.favid = shortTitleKey(key);
    }
    if (record.games_won > mostWon) {
      mostWon = record.games_won;
      result.winfunct = std::string(key);
      result.winid = shortTitleKey(key);
    }
  }
  return result;
}

}  // namespace sol
