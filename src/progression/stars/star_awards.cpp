/*
 * Searches the statistics for the next star to award and changes nothing: until the caller sets
 * that star's flag, the same star comes back.
 */
#include "progression/stars/star_awards.h"

#include <array>
#include <cstddef>

#include "registry/games_catalogue.h"

namespace sol {

namespace {

constexpr std::array<int, kStarsPerGame> kAwardOrder{4, 3, 1, 5, 2};

}  // namespace

std::optional<StarAward> nextPendingStar(const Statistics& statistics) {
  for (const int star : kAwardOrder) {
    for (const GameInfo& info : gameCatalogue) {  // type order
      const auto record = statistics.games.find(gameOf(info));
      // A game without a record has nothing pending; find adds no entry for it.
      if (record == statistics.games.end()) continue;
      const bool earned = record->second.stars[static_cast<std::size_t>(star - 1)];
      if (!earned && starConditionHolds(star, record->second, info.maxScore)) return StarAward{star, gameOf(info)};
    }
  }
  return std::nullopt;
}

}  // namespace sol
