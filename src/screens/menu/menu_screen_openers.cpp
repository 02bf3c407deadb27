/*
 * Forwards each request to the free function of the same name; without sol:: the name would find
 * the method itself.
 */
#include "screens/menu/menu_screen_openers.h"

#include "progression/achievements/achievements.h"
#include "screens/info/info_screens.h"
#include "screens/statistics/stats_screen.h"

namespace sol {

void MenuScreenOpeners::showStatsScreen(int page) { sol::showStatsScreen(app_, page); }

void MenuScreenOpeners::showAchievements() { sol::showAchievements(achievements_); }

void MenuScreenOpeners::showIntroScreen() { sol::showIntroScreen(app_); }

}  // namespace sol
