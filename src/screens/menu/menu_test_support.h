#pragma once

// A main menu on a headless platform with the generated artwork, the English
// texts and the bitmap fonts, and taps on its cards through the carousel.

#include <algorithm>
#include <functional>
#include <string>

#include "app/boot/test_app_support.h"
#include "app/texts/localization_loader.h"
#include "progression/stars/award_fakes_test_support.h"
#include "screens/menu/main_menu.h"
#include "table/view/table_hooks_test_support.h"

namespace sol::testing {

// Fakes of the menu's own calls into other modules, as functions a test may
// replace; by default each notes itself in the call list ("showStatsScreen
// 1"). The award chain has no stars to give and finishes at once; the
// level-up popup is skipped and the bar climbs on.
struct MenuHookFakes {
  MenuHookFakes(std::vector<std::string>& calls, MainMenu& menu) {
    showStatsScreen = [&calls](int page) { calls.push_back("showStatsScreen " + std::to_string(page)); };
    showAchievements = [&calls] { calls.push_back("showAchievements"); };
    showIntroScreen = [&calls] { calls.push_back("showIntroScreen"); };
    checkForUnlocks = [&calls, &menu] {
      calls.push_back("checkForUnlocks");
      finishAwardChain(menu);
    };
    showLevelUpPopup = [&calls, &menu](int level) {
      calls.push_back("showLevelUpPopup " + std::to_string(level));
      animateExpBar(menu);
    };
  }

  std::function<void(int page)> showStatsScreen;
  std::function<void()> showAchievements;
  std::function<void()> showIntroScreen;
  std::function<void()> checkForUnlocks;
  std::function<void(int level)> showLevelUpPopup;
};

class MenuFakeLinks final : public MenuScreens, public AwardChain, public LevelUpOpener {
 public:
  explicit MenuFakeLinks(MenuHookFakes& fakes) : f(fakes) {}

  void showStatsScreen(int page) override { f.showStatsScreen(page); }
  void showAchievements() override { f.showAchievements(); }
  void showIntroScreen() override { f.showIntroScreen(); }
  void checkForUnlocks() override { f.checkForUnlocks(); }
  void showLevelUpPopup(int level) override { f.showLevelUpPopup(level); }

 private:
  MenuHookFakes& f;
};

// The shell's test app on a window of any size (480 x 320 by default).
inline platform::headless::HeadlessOptions windowOptions(int windowWidth, int windowHeight) {
  platform::headless::HeadlessOptions options = headlessOptions();
  options.windowWidth = windowWidth;
  options.windowHeight = windowHeight;
  return options;
}

struct MenuTestApp : NotedAppHooks {
  explicit MenuTestApp(int windowWidth = 480, int windowHeight = 320)
      : run(windowOptions(windowWidth, windowHeight)), app(std::make_unique<App>(run.platform(), links())) {
    platform::Platform& p = run.platform();
    setStartUpValues(*app);
    loadImageSheets(*app);
    app->art.glyphkit = std::make_unique<TextKit>(p.stage(), p.textures(), p.storage().resourceDirectory());
    app->locs = loadLocalization(p.storage().resourceDirectory(), Language::English);
  }

  platform::Platform& platform() { return run.platform(); }

  int calls(const std::string& call) const {
    return static_cast<int>(std::count(hookCalls.begin(), hookCalls.end(), call));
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
  // The screens the menu opens over itself are the table's popups.
  TableHookFakes popups{hookCalls};
  TableFakeLinks popupLinks{popups};
  AwardHookFakes awards{hookCalls};
  AwardFakeLinks awardLinks{awards};
  MenuHookFakes menuHooks{hookCalls, menu};
  MenuFakeLinks menuLinks{menuHooks};
  MainMenu menu{*app, MenuLinks{popupLinks, menuLinks, awardLinks, menuLinks, awardLinks, menuLinks}};
};

}  // namespace sol::testing
