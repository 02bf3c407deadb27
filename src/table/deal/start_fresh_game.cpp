#include "table/deal/start_fresh_game.h"

#include <iostream>

#include "app/state/app_state.h"
#include "registry/games_catalogue.h"
#include "table/deal/game_deals.h"
#include "table/deal/shuffle.h"
#include "records/value_ranges.h"

namespace sol {
namespace {

void countDeal(Statistics& statistics, const GameInfo& game) {
  statistics.allGamesPlayed = addSaturating(statistics.allGamesPlayed, 1, kMostDeals);
  int& played = statistics.games[gameOf(game)].games_played;
  played = addSaturating(played, 1, kMostDeals);
  statistics.allCardsDealt = addSaturating(statistics.allCardsDealt, cardsCountedPerDeal(game), kMostCardsDealt);
}

// The part every start shares once the deal to draw is in the save.
void drawTheDeal(App& app, std::string_view analyticsCode, const GameInfo* fresh) {
  app.usage.faStartGame(std::string(analyticsCode));
  app.sound.playMusic("random");
  app.screens.clearMainScreen();
  if (fresh != nullptr) {
    auto shuffled = buildShuffledDeck(*fresh, app.random);
    app.saved.currentTableConfiguration = dealGame(*fresh, std::move(shuffled), app.random);
    countDeal(app.saved.gatheredData, *fresh);
  }
  app.expAtDealStart = app.saved.gatheredData.expPoints;
  // What play earns from here is announced by the bar, at the latest at the
  // next start; a file from before this record learns its level here.
  std::optional<int>& announced = app.saved.gatheredData.shownLevel;
  if (!announced) announced = app.menuView.expBar.shownLevel;
  app.screens.updateTableViewFrame(app.saved.currentTableConfiguration, "start");
}

}  // namespace

bool startFreshGame(App& app, GameId game) {
  const GameInfo& info = gameInfo(game);
  drawTheDeal(app, info.typeCode, &info);
  return true;
}

bool continueSavedGame(App& app) {
  if (app.saved.currentTableConfiguration.isEmpty()) {
    std::cerr << "solitaire: there is no saved deal to continue\n";
    return false;
  }
  drawTheDeal(app, kContinueCode, nullptr);
  return true;
}

}  // namespace sol
