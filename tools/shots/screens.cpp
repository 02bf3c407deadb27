/*
 * Holds a table of named recipes, each of which brings a freshly started game to one screen or
 * popup. A Scene boots the game headless and runs its clock until the menu stands with the intro
 * over it, and a recipe goes on from there by changing saved data, calling the game's own opening
 * functions or tapping. The caller then lets the scene come to rest and passes it to shoot().
 * Recipes alter the saved state of their scene, so each picture needs a new Scene.
 */
#include "shots/screens.h"

#include "registry/games_catalogue.h"
#include "app/popup/popup.h"
#include "game/wire_awards.h"
#include "platform/sdl/offscreen.h"
#include "screens/info/info_screens.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/menu_parts.h"
#include "screens/rateus/rate_us.h"
#include "screens/statistics/stats_screen.h"
#include "screens/winning/winning_screen.h"
#include "table/deal/start_fresh_game.h"
#include "table/offer/complete_offer.h"
#include "table/tips/tip_popups.h"

namespace shots {
namespace {

using sol::App;
using sol::MainMenu;

// A deal of klondike on the table, its tips already seen.
void dealKlondike(Scene& scene) {
  App& app = scene.app();
  app.saved.settings.controlsTut = true;
  app.saved.settings.visibilityTut = true;
  app.saved.gatheredData.games[sol::GameId::klondikeMedium].games_played = 1;
  sol::startFreshGame(app, sol::GameId::klondikeMedium);
  scene.run.advanceMs(300);
  // The overlay is cleared last, so that recipes get a bare table and can open their own popup
  // over it.
  sol::removePopupLayer(app, app.layers.popupsOverlayGroup);
}

// A few played deals, so that the figures and stars show something.
void playSomeDeals(App& app) {
  sol::GameStatistics& yukon = app.saved.gatheredData.games[sol::GameId::yukon];
  yukon.games_played = 3;
  yukon.games_won = 1;
  yukon.total_time_played = 95;
  yukon.maxscore = 2450;
  // The totals have to agree with the single game filled in above: three deals of 52 cards make
  // the 156 cards dealt.
  app.saved.gatheredData.allGamesPlayed = 3;
  app.saved.gatheredData.allGamesWon = 1;
  app.saved.gatheredData.allTimePlayed = 95;
  app.saved.gatheredData.allCardsDealt = 156;
}

// Taps the object's local origin, mapped to the content coordinates that tap() is given. That is
// the centre only while the object's origin lies in its middle.
void tapCentre(Scene& scene, const platform::DisplayObject& object) {
  const platform::Point centre = object.localToContent({0, 0});
  scene.run.tap(centre.x, centre.y);
}

// Needs the menu to exist already, which the Scene constructor sees to by running the clock past
// the loading screen.
MainMenu& menu(Scene& scene) { return *scene.game->menu; }

}  // namespace

// The run is declared before the game in Scene, so it is ready when the game starts on its
// platform and outlives the game at destruction. optionsFor is static because it is called here
// before any member exists.
Scene::Scene(const Shape& shape) : run(optionsFor(shape)) {
  game = sol::startGame(run.platform());
  run.advanceMs(1500);  // through the loading screen onto the menu
}

platform::headless::HeadlessOptions Scene::optionsFor(const Shape& shape) {
  platform::headless::HeadlessOptions options;
  options.language = shape.language;
  options.resources = SOLITAIRE_RESOURCE_DIR;
  options.windowWidth = shape.pixelWidth;
  options.windowHeight = shape.pixelHeight;
  return options;
}

// Takes away the intro that a new scene starts with. Recipes that want the menu bare, or a popup
// with nothing else around it, call this first; others, such as settings, open their screen with
// the intro still up.
void Scene::closePopups() { sol::removePopupLayer(app(), app().layers.popupsOverlayGroup); }

const std::vector<ScreenShot>& screenShots() {
  // Built once, on the first call, and the same vector is returned afterwards, so begin() and
  // end() taken from two separate calls belong together. The names serve as file names and as
  // values of --only, and other code picks screens by them, so a renamed entry must be renamed
  // there too.
  static const std::vector<ScreenShot> shots = {
      {"intro", [](Scene&) {}},
      {"menu", [](Scene& s) { s.closePopups(); }},
      {"menu_end",
       [](Scene& s) {
         s.closePopups();
         s.app().saved.currentTableConfiguration.game = sol::GameId::yukon;  // a continue card leads: 38 cards
         s.app().screens.showOptions();
         // An offset far beyond the length of the list asks for its end without having to know how
         // many cards it holds.
         s.app().menuView.menuScrollView->scrollToPosition(-1e6, 0);
       }},
      {"settings", [](Scene& s) { menu(s).popups.showSettingsScreen(); }},
      {"credits", [](Scene& s) { sol::showCreditsScreen(s.app(), [] {}); }},
      {"statistics",
       [](Scene& s) {
         // The figures go in before the screen opens, so that it is built from them.
         playSomeDeals(s.app());
         menu(s).screens.showStatsScreen(1);
       }},
      {"statistics_game",
       [](Scene& s) {
         playSomeDeals(s.app());
         menu(s).screens.showStatsScreen(9);
       }},
      {"achievements", [](Scene& s) { menu(s).screens.showAchievements(); }},
      {"achievement_notice",
       [](Scene& s) {
         s.closePopups();
         s.app().saved.gatheredData.games[sol::GameId::yukon].maxscore = 1e6;  // earns the high-score achievement only
         // The check runs after the score is set, because it is this call that brings up the
         // notice.
         menu(s).achievements.updateGCdata();
         s.run.advanceMs(1000);  // slid in
       }},
      {"star_help", [](Scene& s) { sol::showStarRatingScreen(menu(s), sol::GameId::spider4Suit); }},
      {"progress_help", [](Scene& s) { sol::showProgressSystemScreen(menu(s)); }},
      {"rules", [](Scene& s) { menu(s).popups.showInfoScreen(sol::GameId::klondikeMedium); }},
      {"locked_game", [](Scene& s) { menu(s).popups.showLockedInfoScreen(sol::GameId::fortyAndEight); }},
      {"coming_soon", [](Scene& s) { menu(s).popups.showLockedInfoScreen(std::nullopt); }},
      {"no_video",
       [](Scene& s) {
         s.closePopups();
         sol::showNoVideoPopup(s.game->awards->locked);
       }},
      {"rate_us",
       [](Scene& s) {
         s.closePopups();
         sol::showRateUsPopup(s.game->awards->rateUs);
       }},
      {"rate_us_unavailable",
       [](Scene& s) {
         s.closePopups();
         // Opens the rate-us popup and taps its accept button at once, so the picture shows what
         // follows that tap.
         tapCentre(s, sol::showRateUsPopup(s.game->awards->rateUs).accept.sprite);
       }},
      {"level_up",
       [](Scene& s) {
         s.closePopups();
         sol::showLevelUpPopup(s.game->awards->levelUp, 4);
       }},
      {"table", [](Scene& s) { dealKlondike(s); }},
      {"how_to_play",
       [](Scene& s) {
         dealKlondike(s);
         sol::showControlsTutorial(s.app());
       }},
      {"card_size_tip",
       [](Scene& s) {
         dealKlondike(s);
         sol::showVisibilityTutorial(s.app());
       }},
      {"table_rules",
       [](Scene& s) {
         dealKlondike(s);
         s.app().screens.updateTableViewFrame(s.app().saved.currentTableConfiguration, "start");
         s.game->table->popups.showInfoScreen(sol::GameId::klondikeMedium);
       }},
      {"auto_complete_offer",
       [](Scene& s) {
         dealKlondike(s);
         sol::askToCompleteDeal(*s.game->table);
       }},
      {"winning_screen",
       [](Scene& s) {
         dealKlondike(s);
         // Set after the deal, which starts a fresh game, and before the winning screen opens to
         // count up to these figures.
         s.app().saved.currentTableConfiguration.currentScore = 4210;
         s.app().saved.currentTableConfiguration.currentTime = 187;
         sol::showWinningScreen(*s.game->winning);
         s.run.advanceMs(3000);  // the figures count up
       }},
  };
  return shots;
}

// The picture's size comes from shape and not from the scene, so pass the shape the scene was
// built with. A failed write is printed and returned as false, which lets the caller go on to the
// next screen.
bool shoot(Scene& scene, const fs::path& path, const Shape& shape) {
  const bool written = platform::sdl::writeScreenshot(scene.run.platform(), path, shape.pixelWidth, shape.pixelHeight);
  std::cout << (written ? "wrote " : "could not write ") << path.string() << "\n";
  return written;
}

}  // namespace shots
