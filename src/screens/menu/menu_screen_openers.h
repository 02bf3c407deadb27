#pragma once

#include "screens/menu/menu_screens.h"

namespace sol {

struct Achievements;
struct App;

// The screens the menu opens, by the modules that draw them: the statistics
// and the intro on the app, the achievements popup on the achievements.
class MenuScreenOpeners final : public MenuScreens {
 public:
  MenuScreenOpeners(App& app, Achievements& achievements) : app_(app), achievements_(achievements) {}

  void showStatsScreen(int page) override;
  void showAchievements() override;
  void showIntroScreen() override;

 private:
  App& app_;
  Achievements& achievements_;
};

}  // namespace sol
