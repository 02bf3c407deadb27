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

void onCompleteGameAddValue(SavedDocument& saved, std::string_view game, bool won, std::optional<int> experience) {
  if (findGameByKey(game) == nullptr) {
    return;
  }
  Statistics& statistics = saved.gatheredData;
  GameStatistics& record = statistics.games[std::string(game)];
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
  const int playTime = std::max(0, deal.currentTime - deal.bookedTime);
  statistics.allTimePlayed = addSaturating(statistics.allTimePlayed, playTime, kMostSeconds);
  record.total_time_played = addSaturating(record.total_time_played, playTime, kMostSeconds);
  deal.bookedTime = deal.currentTime;
}

FavouriteGames returnFavouriteAndWinningGame(const Statistics& statistics) {
  FavouriteGames result;
  int mostPlayed = 0;
  int mostWon = 0;
  for (const auto key : gamesOrder) {
    const auto found = statistics.games.find(key);
    if (found == statistics.games.end()) {
      continue;
    }
    if (found->second.games_played > mostPlayed) {
      mostPlayed = found->second.games_played;
      result.favfunct = std::string(key);
      result.favid = shortTitleKey(key);
    }
    if (found->second.games_won > mostWon) {
      mostWon = found->second.games_won;
      result.winfunct = std::string(key);
      result.winid = shortTitleKey(key);
    }
  }
  return result;
}

}  // namespace sol
