#pragma once

namespace sol {

// The screens of the menu's top bar and of the first start, which other
// modules own.
class MenuScreens {
 public:
  virtual void showStatsScreen(int page) = 0;
  virtual void showAchievements() = 0;
  virtual void showIntroScreen() = 0;

 protected:
  ~MenuScreens() = default;
};

}  // namespace sol
