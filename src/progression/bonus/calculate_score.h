#pragma once

#include <string_view>

#include "app/state/saved_document.h"
#include "progression/bonus/bonus_row.h"

namespace sol {

// The figures of a won deal.
struct WinResult {
  double score = 0;       // points of the deal; may be negative
  int playtime = 0;       // seconds played
  double bonusscore = 0;  // end-of-deal bonus, never below 0; may carry a fraction
  int bonusexperience = 0;

  bool operator==(const WinResult&) const = default;
};

// The result of the deal in play, read as a win of `game` with its bonus row,
// whose best score (maxscore) rises when S + bonus beats it. Does not save.
// (table/games/game_scoring.h looks the row up in the game's definition.)
WinResult calculateScore(SavedDocument& saved, GameId game, const BonusRow& row);

}  // namespace sol
