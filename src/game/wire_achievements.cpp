#include "game/wire_achievements.h"

#include <memory>

#include "game/wire_awards.h"
#include "progression/achievements/achievements.h"
#include "screens/menu/main_menu.h"

namespace sol {

void wireAchievements(Game& game) {
  auto achievements = std::make_shared<Achievements>(*game.app);
  const auto check = [achievements] { updateGCdata(*achievements); };
  game.awards->stars.updateGCdata = check;
  game.menu->hooks.updateGCdata = check;
  game.menu->hooks.showAchievements = [achievements] { showAchievements(*achievements); };
}

}  // namespace sol
