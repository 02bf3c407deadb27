/*
 * Creates the achievements module and hangs two menu hooks on it, so game.menu must already exist.
 */
#include "game/wire_achievements.h"

#include <memory>

#include "progression/achievements/achievements.h"
#include "screens/menu/main_menu.h"

namespace sol {

void wireAchievements(Game& game) {
  game.achievements = std::make_unique<Achievements>(*game.app);
  Achievements& achievements = *game.achievements;
  // The hooks hold a reference, so the module must outlive their last call.
  game.menu->hooks.updateGCdata = [&achievements] { updateGCdata(achievements); };
  game.menu->hooks.showAchievements = [&achievements] { showAchievements(achievements); };
}

}  // namespace sol
