#pragma once

// A main menu on a headless platform with the generated artwork, the English
// texts and the bitmap fonts, and taps on its cards through the carousel.

#include <algorithm>
#include <string>

#include "app/boot/test_app_support.h"
#include "app/texts/localization_loader.h"
#include "screens/menu/main_menu.h"

namespace sol::testing {

// Fakes of the menu's calls into other modules: each notes itself in
// app.hookCalls ("showSettingsScreen"). The award chain has no stars to give
// and finishes at once; the level-up popup is skipped and the bar climbs on.
inline void noteMenuHooks(MainMenu& menu) {
  App& app = menu.app;
  MenuHooks& h = menu.hooks;
  h.showLockedInfoScreen = [&app](const std::string& game, const std::string& code) {
    app.hookCalls.push_back("showLockedInfoScreen " + game + " " + code);
  };
  h.showInfoScreen = [&app](const std::string& game) { app.hookCalls.push_back("showInfoScreen " + game); };
  h.showSettingsScreen = [&app] { app.hookCalls.push_back("showSettingsScreen"); };
  h.showStatsScreen = [&app](int page) { app.hookCalls.push_back("showStatsScreen " + std::to_string(page)); };
  h.showAchievements = [&app] { app.hookCalls.push_back("showAchievements"); };
  h.showRateUsPopup = [&app] { app.hookCalls.push_back("showRateUsPopup"); };
  h.showIntroScreen = [&app] { app.hookCalls.push_back("showIntroScreen"); };
  h.checkForUnlocks = [&menu] {
    menu.app.hookCalls.push_back("checkForUnlocks");
    finishAwardChain(menu);
  };
  h.updateGCdata = [&app] { app.hookCalls.push_back("updateGCdata"); };
  menu.expBar.showLevelUpPopup = [&menu](int level) {
    menu.app.hookCalls.push_back("showLevelUpPopup " + std::to_string(level));
    animateExpBar(menu);
  };
}

// The shell's test app on a window of any size (480 x 320 by default).
inline platform::headless::HeadlessOptions windowOptions(int windowWidth, int windowHeight) {
  platform::headless::HeadlessOptions options = headlessOptions();
  options.windowWidth = windowWidth;
  options.windowHeight = windowHeight;
  return options;
}

struct MenuTestApp {
  explicit MenuTestApp(int windowWidth = 480, int windowHeight = 320)
      : run(windowOptions(windowWidth, windowHeight)), app(std::make_unique<App>(run.platform())), menu(*app) {
    platform::Platform& p = run.platform();
    noteAppHooks(*app);
    noteMenuHooks(menu);
    setStartUpValues(*app);
    loadImageSheets(*app);
    app->art.glyphkit = std::make_unique<TextKit>(p.stage(), p.textures(), p.storage().resourceDirectory());
    app->locs = loadLocalization(p.storage().resourceDirectory(), Language::English);
  }

  platform::Platform& platform() { return run.platform(); }

  int calls(const std::string& call) const {
    return static_cast<int>(std::count(app->hookCalls.begin(), app->hookCalls.end(), call));
  }

  // Scrolls the carousel so that the object is on screen, then taps it.
  void tapInCarousel(const platform::DisplayObject& object) {
    platform::DisplayObject content = app->menuView.menuScrollView->content();
    content.setX(0);
    const double lowest = app->layout.cW - app->menuView.menuScrollView->scrollWidth();
    content.setX(std::clamp(0.5 * app->layout.cW - object.localToContent({0, 0}).x, lowest, 0.0));
    tapCentre(object);
  }

  // Objects are centred on their position.
  void tapCentre(const platform::DisplayObject& object) {
    const platform::Point centre = object.localToContent({0, 0});
    run.tap(centre.x, centre.y);
  }

  platform::headless::Headless run;
  std::unique_ptr<App> app;
  MainMenu menu;
};

}  // namespace sol::testing
