#pragma once

#include <string>

namespace sol {

// Opens the rate-us prompt, which carries out the pending action (funct:
// "reshuffle" with the game's key, "backtomain", or "" for none) when it
// closes.
class RateUsOpener {
 public:
  virtual void showRateUsPopup(const std::string& funct, const std::string& gameName) = 0;

 protected:
  ~RateUsOpener() = default;
};

}  // namespace sol
