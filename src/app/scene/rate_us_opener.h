#pragma once

#include <optional>
#include <string>

#include "registry/game_list.h"

namespace sol {

// Opens the rate-us prompt, which carries out the pending action (funct:
// "reshuffle" with the game, "backtomain", or "" for none) when it
// closes.
class RateUsOpener {
 public:
  virtual void showRateUsPopup(const std::string& funct, std::optional<GameId> game) = 0;

 protected:
  ~RateUsOpener() = default;
};

}  // namespace sol
