#include "table/view/after_move.h"

#include "app/persistence/save_and_load.h"
#include "table/view/redraw_mode.h"

namespace sol {
namespace {

constexpr double kPopupPollMs = 100;

WinReaction winTest(TableEngine& engine, const TableConfiguration& deal) {
  return winReaction(deal, engine.win.checkIfGameWon(), [&engine] { return engine.win.areAllBasesFilled(); });
}

int gamesPlayed(const App& app, GameId game) {
  auto found = app.saved.gatheredData.games.find(game);
  return found == app.saved.gatheredData.games.end() ? 0 : found->second.games_played;
}

bool openTipIfDue(TableEngine& engine, TableConfiguration& deal) {
  App& app = engine.app;
  if (!app.saved.settings.controlsTut) {
    engine.popups.showControlsTutorial();
  } else if (deal.game && gamesPlayed(app, *deal.game) == 1 && deal.currentTime <= 1) {
    deal.currentTime += 1;
    engine.popups.showInfoScreen(*deal.game);
  } else if (app.saved.settings.cardSize == "large" && !app.saved.settings.visibilityTut.value_or(false) &&
             app.saved.gatheredData.allGamesWon == 5 && deal.currentTime > 15) {
    engine.popups.showVisibilityTutorial();
  } else {
    return false;
  }
  return true;
}

// A new deal's start takes the screen whatever was open; a redraw in play
// opens a tip over its own tip but never over the player's popup (opened
// while a card flew), which stays: the tip, still due, comes at a later
// redraw.
void openDueTip(TableEngine& engine, TableConfiguration& deal, bool start) {
  const platform::DisplayObject open = engine.app.layers.popupsOverlayGroup;
  if (!start && open.alive() && !(open == engine.view.tipLayer)) return;
  if (openTipIfDue(engine, deal)) engine.view.tipLayer = engine.app.layers.popupsOverlayGroup;
}

}  // namespace

void afterTableChange(TableEngine& engine, TableConfiguration& deal, std::string_view mode) {
  App& app = engine.app;
  saveGame(app.saved, app.documentsFolder);
  if (mode == kRelayoutMode) return;
  // A tip due now comes before the offer, which waits until the tip is
  // closed; opened after it, the tip would replace it. A win that ends the
  // deal at once leaves the tip for a later deal.
  const WinReaction reaction = winTest(engine, deal);
  if (reaction != WinReaction::showWinningAnimation) openDueTip(engine, deal, mode == kStartMode);
  reactToWin(engine, reaction);
}

namespace {

// The popup that held the win reaction back has closed: the table, if it
// still plays, asks its win question afresh (the deal may have changed
// meanwhile).
void askAgainOnceClosed(TableEngine& engine) {
  engine.view.winReactionWaits = false;
  App& app = engine.app;
  if (app.location != Location::game) return;  // the menu took the table's place
  if (app.layers.popupsOverlayGroup.alive()) {
    waitForPopupToClose(engine);
    return;
  }
  reactToWin(engine, winTest(engine, app.saved.currentTableConfiguration));
}

}  // namespace

void waitForPopupToClose(TableEngine& engine) {
  if (engine.view.winReactionWaits) return;
  engine.view.winReactionWaits = true;
  engine.callbacks.performWithDelay(kPopupPollMs, [&engine] { askAgainOnceClosed(engine); });
}

void reactToWin(TableEngine& engine, WinReaction reaction) {
  if (engine.win.closedDealGame()) return;  // won once, booked once
  switch (reaction) {
    case WinReaction::askToCompleteDeal:
      engine.win.askToCompleteDeal();
      break;
    case WinReaction::showWinningAnimation:
      // The player's popup stays; the deal ends once it has closed.
      if (engine.app.layers.popupsOverlayGroup.alive()) {
        waitForPopupToClose(engine);
        break;
      }
      engine.win.showWinningAnimation("pointsScatter");
      break;
    case WinReaction::none:
      break;
  }
}

}  // namespace sol
