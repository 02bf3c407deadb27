#include "table/deal/start_fresh_game.h"

#include <iostream>

#include "table/deal/game_deals.h"
#include "table/deal/shuffle.h"
#include "records/value_ranges.h"

namespace sol {
namespace {

void countDeal(Statistics& statistics, const GameInfo& game) {
  statistics.allGamesPlayed = addSaturating(statistics.allGamesPlayed, 1, kMostDeals);
  int& played = statistics.games[std::string(game.key)].games_played;
  played = addSaturating(played, 1, kMostDeals);
  statistics.allCardsDealt = addSaturating(statistics.allCardsDealt, cardsCountedPerDeal(game), kMostCardsDealt);
}

}  // namespace

bool startFreshGame(App& app, std::string_view code) {
  const bool resume = code == kContinueCode;
  const GameInfo* game = resume ? nullptr : findGameByType(code);
  if (!resume && game == nullptr) {
    std::cerr << "solitaire: no game has the type code \"" << code << "\"; nothing dealt\n";
    return false;
  }
  if (resume && app.saved.currentTableConfiguration.isEmpty()) {
    std::cerr << "solitaire: there is no saved deal to continue\n";
    return false;
  }
  app.usage.faStartGame(std::string(code));
  app.sound.playMusic("random");
  app.screens.clearMainScreen();
  if (!resume) {
    auto shuffled = buildShuffledDeck(*game, app.random);
    app.saved.currentTableConfiguration = dealGame(*game, std::move(shuffled), app.random);
    countDeal(app.saved.gatheredData, *game);
  }
  app.expAtDealStart = app.saved.gatheredData.expPoints;
  // What play earns from here is announced by the bar, at the latest at the
  // next start; a file from before this record learns its level here.
  std::optional<int>& announced = app.saved.gatheredData.shownLevel;
  if (!announced) announced = app.menuView.expBar.shownLevel;
  app.screens.updateTableViewFrame(app.saved.currentTableConfiguration, "start");
  return true;
}

}  // namespace sol
