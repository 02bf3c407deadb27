#pragma once

#include "records/statistics.h"

namespace sol {

inline constexpr int kStarsPerGame = 5;

// Star k (1 to 5) of a game with reference top score maxScore: what its
// statistics must show. Loading uses it too, to restore flags a damaged
// file lost, so the same star is never awarded twice.
bool starConditionHolds(int star, const GameStatistics& game, int maxScore);

}  // namespace sol
