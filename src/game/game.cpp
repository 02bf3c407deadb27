#include "game/game.h"

#include "app/boot/boot.h"
#include "app/persistence/save_and_load.h"
#include "game/window_shape.h"
#include "game/wire_awards.h"
#include "progression/achievements/achievements.h"
#include "progression/levels/exp_bar.h"
#include "progression/levels/levels.h"
#include "screens/info/info_screens.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/menu_screen_openers.h"
#include "screens/settings/settings_screen.h"
#include "screens/winning/fireworks.h"
#include "screens/winning/win_animation.h"
#include "screens/winning/winning_screen.h"
#include "table/deal/start_fresh_game.h"
#include "table/input/table_input.h"
#include "table/offer/complete_offer.h"
#include "table/rules/placement.h"
#include "table/tips/tip_popups.h"
#include "table/undo/app_undo.h"
#include "table/view/table_redraw.h"
#include "table/win/win_check.h"

namespace sol {

Game::Game(platform::Platform& run) : platform(run), services(run) {}

// Each module ends its own timers, tweens and listeners as it goes.
Game::~Game() = default;

void Game::showOptions() {
  adoptWindowShapeUnlessPopupOpen(*app, platform);
  settleWinInProgress();
  reopenTable(*winning);
  sol::showOptions(*menu);
}

void Game::clearMainScreen() {
  reopenTable(*winning);
  sol::clearMainScreen(app->menuView, app->layers);
}

void Game::updateTableViewFrame(TableConfiguration& deal, const std::string& mode) {
  // Only a fresh start or a relayout may take over a new window shape, and it has to happen before
  // the frame is laid out. Other modes redraw within the shape already in use.
  if (mode == kStartMode || mode == kRelayoutMode) adoptWindowShapeUnlessPopupOpen(*app, platform);
  sol::updateTableViewFrame(*table, deal, mode);
}

// The video offers belong to the locked games' popup, above the app.
void Game::loadAds() { loadAdsModule(awards->locked.ads, platform.ads()); }

LevelProgress Game::getCurrentLevel() { return sol::getCurrentLevel(app->saved.gatheredData); }

void Game::winCountUpStep() { sol::winCountUpStep(*winning); }

void Game::fireworksStep() { fireworksRound(*winning); }

void Game::animateExpBarSparkles() {
  sol::animateExpBarSparkles(app->menuView.expBar, app->location, expBarDrawing(*app));
}

void Game::showControlsTutorial() { sol::showControlsTutorial(*app); }

void Game::showVisibilityTutorial() { sol::showVisibilityTutorial(*app); }

void Game::showInfoScreen(GameId game) { sol::showInfoScreen(*app, game); }

void Game::showSettingsScreen() { sol::showSettingsScreen(*app); }

void Game::showLockedInfoScreen(std::optional<GameId> game) {
  sol::showLockedInfoScreen(awards->locked, game);
}

// The table's questions about the win go to the rules of the deal in play.
bool Game::checkIfGameWon() { return sol::checkIfGameWon(app->saved.currentTableConfiguration); }

bool Game::areAllBasesFilled() { return sol::areAllBasesFilled(app->saved.currentTableConfiguration); }

void Game::askToCompleteDeal() { sol::askToCompleteDeal(*table); }

void Game::showWinningAnimation(const std::string& kind) { sol::showWinningAnimation(*winning, kind); }

bool Game::settleWinInProgress() { return sol::settleWinInProgress(*winning); }

std::optional<GameId> Game::closedDealGame() { return sol::closedDealGame(*winning); }

void Game::startFreshGame(GameId game) { sol::startFreshGame(*app, game); }

// The carousel's cards as the award animations see them.
std::vector<CarouselCard> Game::list() const {
  std::vector<CarouselCard> cards;
  for (const MenuCard& card : menu->optionButton) {
    cards.push_back({card.funct, card.game, card.picture, card.stars, card.lock, card.isUnlocked});
  }
  return cards;
}

void Game::markUnlocked(GameId game) {
  for (MenuCard& card : menu->optionButton) {
    if (card.game == game) card.isUnlocked = true;
  }
}

void Game::animateExpBar() { sol::animateExpBar(*menu); }

namespace {

// The app's links: its own services, and the game for the calls that run up
// a layer.
AppLinks appLinks(Game& game) {
  AppServices& own = game.services;
  return AppLinks{own, game, own, own, own, game, game};
}

// The menu's calls go down or along the layers, each to its module; its
// popups are the table's.
MenuLinks menuLinks(Game& game) {
  Awards& awards = *game.awards;
  return MenuLinks{game, *game.menuScreens, awards.rateUs, awards.stars, *game.achievements, awards.levelUp};
}

// The table's placement questions and undo stay within the table; its
// popups and win sequence run up to the screens through the game.
void wireTable(Game& game) {
  App& app = *game.app;
  game.placement = std::make_unique<DealPlacement>(app.saved.currentTableConfiguration);
  game.undo = std::make_unique<AppUndo>(app, game);
  game.table = std::make_unique<TableEngine>(app, TableLinks{game, game, *game.placement, *game.undo});
}

}  // namespace

void wireGame(Game& game, platform::Platform& platform) {
  App& app = *game.app;
  connectTableInput(*game.table);
  game.achievements = std::make_unique<Achievements>(app);
  game.awards = std::make_unique<Awards>(app, game, *game.achievements);
  game.winning = std::make_unique<WinSequence>(*game.table, game.awards->rateUs);
  game.menuScreens = std::make_unique<MenuScreenOpeners>(app, *game.achievements);
  game.menu = std::make_unique<MainMenu>(app, menuLinks(game));
  game.windowShape = std::make_unique<WindowShapeFollower>(game, platform);
}

void closeGame(Game& game) {
  App& app = *game.app;
  if (app.location == Location::loading) return;  // the saves were never read
  // Has to precede the saving, or a win whose animation is still running would be missing from the
  // files.
  game.settleWinInProgress();
  saveGame(app.saved, app.documentsFolder);
  saveGCData(app.saved, app.documentsFolder);
}

std::unique_ptr<Game> startGame(platform::Platform& platform) {
  auto game = std::make_unique<Game>(platform);
  game->app = bootApp(platform, appLinks(*game));
  game->services.bindTo(*game->app);
  wireTable(*game);
  wireGame(*game, platform);
  return game;
}

}  // namespace sol
