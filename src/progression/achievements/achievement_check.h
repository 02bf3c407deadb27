#pragma once

namespace sol {

// The achievement check run at the end of the menu's award chain.
class AchievementCheck {
 public:
  virtual void updateGCdata() = 0;

 protected:
  ~AchievementCheck() = default;
};

}  // namespace sol
