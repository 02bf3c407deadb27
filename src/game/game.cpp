#include "game/game.h"

#include "app/analytics/fa_module.h"
#include "app/audio/music_and_sounds.h"
#include "app/boot/boot.h"
#include "app/persistence/save_and_load.h"
#include "app/reminders/notifications_system.h"
#include "app/text/text_functions.h"
#include "app/texts/language.h"
#include "app/texts/localization_loader.h"
#include "game/wire_achievements.h"
#include "game/wire_awards.h"
#include "game/wire_menu.h"
#include "game/wire_screens.h"
#include "game/wire_winning.h"
#include "game/window_shape.h"
#include "table/change/app_table.h"
#include "table/input/table_input.h"
#include "table/rules/placement.h"
#include "table/undo/undo_chain.h"
#include "table/view/table_redraw.h"
#include "table/win/win_check.h"

namespace sol {
namespace {

void wireTexts(App& app, platform::Platform& platform) {
  app.loadLocs = [&app, &platform](const std::string& code) {
    const Language language = code == "pl" ? Language::Polish : Language::English;
    app.locs = loadLocalization(platform.storage().resourceDirectory(), language);
  };
  app.cutString = [](std::string_view text, std::size_t lineBytes) { return cutString(text, lineBytes); };
  app.returnFormattedTime = [](int seconds) { return returnFormattedTime(seconds); };
}

void wireSound(App& app, platform::Platform& platform) {
  app.moduleLoaders.musicAndSounds = [&app, &platform] {
    loadMusicAndSounds(app, platform.audio(), platform.storage());
  };
  app.playSound = [&app](const std::string& key) { playSound(app, key); };
  app.playMusic = [&app](const std::string& mode) { playMusic(app, mode); };
}

void wireServices(App& app, platform::Platform& platform) {
  app.moduleLoaders.analytics = [&app, &platform] {
    loadFaModule(app, platform.analytics(), platform.device());
  };
  app.faStartGame = [&app](const std::string& code) { faStartGame(app, code); };
  app.manageNotifications = [&platform] { manageNotifications(platform.notifications(), platform.device()); };
}

// The table's questions go to the rules of the deal in play.
void wireTableRules(TableEngine& table) {
  App& app = table.app;
  const auto deal = [&app]() -> TableConfiguration& { return app.saved.currentTableConfiguration; };
  table.checkIfGameWon = [deal] { return checkIfGameWon(deal()); };
  table.areAllBasesFilled = [deal] { return areAllBasesFilled(deal()); };
  table.canBePlacedOnCard = [deal](const std::string& name, int number) {
    return canBePlacedOnCard(deal(), name, number);
  };
  table.canBePlacedOnBase = [deal](int base) { return canBePlacedOnBase(deal(), base); };
  table.canBePlacedOnColumn = [deal](int column) { return canBePlacedOnColumn(deal(), column); };
  table.loadPreviousState = [&app, deal] {
    AppTable current(app);
    if (loadPreviousState(deal(), current.sink, app.location == Location::winAnimation)) {
      app.updateTableViewFrame(deal(), "");
    }
  };
}

}  // namespace

Game::Game() = default;
// Each module ends its own timers, tweens and listeners as it goes.
Game::~Game() = default;

void wireGame(Game& game, platform::Platform& platform) {
  App& app = *game.app;
  wireTexts(app, platform);
  wireSound(app, platform);
  wireServices(app, platform);
  connectTableView(*game.table);
  wireTableRules(*game.table);
  connectTableInput(*game.table);
  wireScreens(game);
  game.winning = wireWinning(game);
  game.awards = std::make_unique<Awards>(app);
  wireAwards(game, *game.awards, platform);
  game.winning->showRateUsPopup = [&game](const std::string& funct, const std::string& gameName) {
    showRateUsPopup(game.awards->rateUs, funct, gameName);
  };
  game.menu = std::make_unique<MainMenu>(app);
  wireMenu(game, *game.menu);
  wireAchievements(game);
  game.windowShape = std::make_unique<WindowShapeFollower>(game, platform);
}

void closeGame(Game& game) {
  App& app = *game.app;
  if (app.location == Location::loading) return;  // the saves were never read
  if (game.table) game.table->settleWinInProgress();
  saveGame(app.saved, app.documentsFolder);
  saveGCData(app.saved, app.documentsFolder);
}

std::unique_ptr<Game> startGame(platform::Platform& platform) {
  auto game = std::make_unique<Game>();
  game->app = bootApp(platform);
  game->table = std::make_unique<TableEngine>(*game->app);
  wireGame(*game, platform);
  return game;
}

}  // namespace sol
