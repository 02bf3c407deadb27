#pragma once

namespace sol {

// The start-up step that loads the video offers of locked games. The offers
// belong to the awards above the app, so whoever holds those answers it.
class AdsStartup {
 public:
  virtual void loadAds() = 0;

 protected:
  ~AdsStartup() = default;
};

}  // namespace sol
