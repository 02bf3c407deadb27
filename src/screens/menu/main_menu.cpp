/*
 * Builds the main menu from nothing at each showOptions: it resets the old view state, lists the
 * entries, makes a new layer, then adds background, carousel and top bar. The chain of awards,
 * intro and launch events runs last, on a finished menu. What must survive a rebuild, such as the
 * shown level, is kept in app.menuView, while MainMenu holds the cards and drawing parts of the
 * present build.
 */
#include "screens/menu/main_menu.h"

#include <algorithm>
#include <cmath>

#include "app/analytics/fa_module.h"
#include "registry/games_catalogue.h"
#include "app/persistence/save_and_load.h"
#include "app/state/app_art.h"
#include "progression/levels/levels.h"
#include "screens/menu/menu_parts.h"
#include "table/view/table_redraw.h"

namespace sol {
namespace {

void buildMenuEntries(MainMenu& menu, bool dealSaved) {
  menu.menuEntries.clear();
  if (dealSaved) menu.menuEntries.push_back({"continue", std::nullopt});
  for (int i = 0; i < gameCount; ++i) {
    const auto game = static_cast<GameId>(i);  // menu order
    menu.menuEntries.push_back({std::string(gameKey(game)), game});
  }
  for (int i = 0; i < kComingSoonPlaces; ++i) menu.menuEntries.push_back({std::string(kComingSoonKey), std::nullopt});
}

void buildBackground(MainMenu& menu) {
  App& app = menu.app;
  const platform::Viewport& screen = app.host->viewport();
  // Sized to the real screen, not the design size, so it also covers the side strips of a wide
  // window.
  newCommonImage(app, app.layers.mainGameGroup, app.saved.settings.pickedBackground, screen.actualContentWidth,
                 screen.actualContentHeight)
      .setPosition(0.5 * app.layout.cW, 0.5 * app.layout.cH);
  enrichBackground(app);
}

void setLayoutWidths(MainMenu& menu) {
  App& app = menu.app;
  // On a layout 480 wide a card is 72 and a gap 24; the margin is 24 on a screen 480 wide and 68
  // on one of 568.
  menu.oneCardWidth = 0.15 * app.layout.cW;
  app.layout.oneSpaceWidth = 0.05 * app.layout.cW;
  menu.marginSpaceWidth = (app.host->viewport().actualContentWidth - 0.9 * app.layout.cW) / 2;
}

// Awards first; the intro at the very first start; the launch events once a run.
void runBuildChain(MainMenu& menu) {
  App& app = menu.app;
  menu.awards.checkForUnlocks();
  // Asks for exactly 1 point: with 2 points the intro stays closed even if it was never shown.
  if (!app.saved.gatheredData.tutorial_1_shown && app.saved.gatheredData.expPoints == 1) menu.screens.showIntroScreen();
  if (!app.faPassed) {
    faGameLaunch(app.analytics, app.saved.settings);
    faPassLaunchData(app.analytics, app.saved);
    // Kept in App, not in the saved data, so a restart sends the events again.
    app.faPassed = true;
  }
}

}  // namespace

// The MenuLinks struct may be a temporary, but the modules it refers to must outlive the menu,
// which keeps references to them.
MainMenu::MainMenu(App& application, const MenuLinks& links)
    : app(application),
      expBar(links.levelUps),
      popups(links.popups),
      screens(links.screens),
      rateUs(links.rateUs),
      awards(links.awards),
      achievements(links.achievements) {}

void showOptions(MainMenu& menu) {
  App& app = menu.app;
  app.location = Location::mainMenu;
  app.sound.playMusic("main");
  // A fill cut off by the old bar's removal ends without its callbacks; the
  // chain below starts that step again from the level still shown.
  app.menuView.expBar.expBarAnimating = false;
  menu.expBar.fillTween = 0;
  app.menuView.menuScrollView.reset();
  const bool dealSaved = !app.saved.currentTableConfiguration.isEmpty();
  // Goes by the level shown on the bar, not the stored experience, so a game stays locked until
  // the bar has reached its level.
  int openCount = gamesOpenAtLevel(app.menuView.expBar.shownLevel);
  menu.optionButton.clear();
  menu.optionButtonShadow.clear();
  buildMenuEntries(menu, dealSaved);
  // The continue card takes the first place and is open, so three open games make four open cards.
  if (dealSaved) ++openCount;

  app.layers.mainGameGroup.removeSelf();
  app.layers.mainGameGroup = app.host->stage().newGroup({});
  buildBackground(menu);
  setLayoutWidths(menu);
  // Must come before the next line, which needs the new scroll view and measures the first card.
  buildCarousel(menu, openCount);
  app.menuView.menuScrollView->setScrollWidth(menuScrollWidth(menu, static_cast<int>(menu.menuEntries.size())));
  buildTopBar(menu);
  runBuildChain(menu);
}

void clearMainScreen(MenuView& view, const DisplayLayers& layers) {
  if (view.menuScrollView) view.menuScrollView->removeSelf();
  // Each removal shortens the group, so taking the last child until none is left empties it; the
  // group itself stays.
  platform::DisplayObject layer = layers.mainGameGroup;
  while (layer.numChildren() > 0) layer.child(layer.numChildren() - 1).removeSelf();
}

// The pointer leads into optionButton and is invalid after the next build.
MenuCard* findMenuCard(MainMenu& menu, const std::string& funct) {
  for (MenuCard& card : menu.optionButton) {
    if (card.funct == funct) return &card;
  }
  return nullptr;
}

// The cards' columns with the gaps between them, and the side margin at both
// ends, whether the last column holds one card or two.
double menuScrollWidth(const MainMenu& menu, int cards) {
  const double columns = std::ceil(cards / 2.0);
  // Prefers the drawn width, which can differ slightly from oneCardWidth; that one serves while
  // there are no cards.
  const double cardWidth = menu.optionButton.empty() ? menu.oneCardWidth : menu.optionButton.front().picture.contentWidth();
  return 2 * menu.marginSpaceWidth + columns * cardWidth + std::max(0.0, columns - 1) * menu.app.layout.oneSpaceWidth;
}

void finishAwardChain(MainMenu& menu) {
  // Starts the bar's movement without waiting for it, so the save and the achievement check run
  // while it may still be moving.
  animateExpBar(menu);
  saveGame(menu.app.saved, menu.app.documentsFolder);
  menu.achievements.updateGCdata();
}

ExpBarDrawing expBarDrawing(App& app) {
  return {app.host->stage(), app.host->tweens(), app.callbacks, app.random};
}

void animateExpBar(MainMenu& menu) {
  App& app = menu.app;
  animateExpBar(app.menuView.expBar, menu.expBar, app.saved.gatheredData, expBarDrawing(app));
}

}  // namespace sol
