#include "progression/stars/star_awards.h"

#include <array>
#include <cstddef>

#include "app/catalogue/games_catalogue.h"

namespace sol {

namespace {

constexpr std::array<int, kStarsPerGame> kAwardOrder{4, 3, 1, 5, 2};

}  // namespace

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

std::optional<StarAward> nextPendingStar(const Statistics& statistics) {
  for (const int star : kAwardOrder) {
    for (const GameInfo& info : gameCatalogue) {  // type order
      const auto record = statistics.games.find(info.key);
      if (record == statistics.games.end()) continue;
      const bool earned = record->second.stars[static_cast<std::size_t>(star - 1)];
      if (!earned && starConditionHolds(star, record->second, info.maxScore)) return StarAward{star, info.key};
    }
  }
  return std::nullopt;
}

}  // namespace sol
