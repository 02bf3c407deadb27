#pragma once

#include <string_view>

#include "app/state/saved_document.h"

namespace sol {

// The figures of a won deal.
struct WinResult {
  double score = 0;       // points of the deal; may be negative
  int playtime = 0;       // seconds played
  double bonusscore = 0;  // end-of-deal bonus, never below 0; may carry a fraction
  int bonusexperience = 0;

  bool operator==(const WinResult&) const = default;
};

// The result of the deal in play, read as a win of `game`, whose best score
// (maxscore) rises when S + bonus beats it. A key outside the 32 games gives
// four zeros and changes nothing. Does not save.
WinResult calculateScore(SavedDocument& saved, std::string_view game);

}  // namespace sol
