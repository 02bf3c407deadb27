/*
 * Builds the in-game buttons and the bonus bar, then turns each button release into an action on
 * the table. A button carries a funct string from its creation to onHudButton, which picks the
 * action by comparing that string. Starting a new deal books the deal that leaves, while going to
 * the menu only settles a running win and stops the animations. The side buttons are gated by
 * leftPegState, which slide changes at the start and again at the end of the movement. The bar is
 * computed from the deal's played time when it is built.
 */
#include "table/hud/game_hud.h"

#include <algorithm>
#include <iostream>

#include "registry/games_catalogue.h"
#include "app/popup/popup.h"
#include "app/scene/scene_tick.h"
#include "app/state/app_art.h"
#include "progression/booking/deal_booking.h"
#include "table/deal/start_fresh_game.h"

namespace sol {
namespace {

struct ButtonLook {
  const char* sequence;
  const char* icon;
  const char* funct;
};

// The actual screen's edges in design x.
double leftEdge(const App& app) { return -(app.host->viewport().actualContentWidth - app.layout.cW) / 2; }
// With an actual width of 640 and cW 480, the left edge is -80 and the right edge 640 - 80 = 560.
double rightEdge(const App& app) {
  const double aW = app.host->viewport().actualContentWidth;
  return aW - (aW - app.layout.cW) / 2;
}

// A scaled two-frame button with its icon; `xShare` places its centre that
// many of its own widths from `edge`.
HudButton makeButton(TableEngine& engine, const ButtonLook& look, double edge, double xShare, double y) {
  App& app = engine.app;
  HudButton hud;
  hud.funct = look.funct;
  hud.button = newCommonSprite(app, app.layers.mainGameGroup, look.sequence);
  hud.button.setScale(kHudButtonScale, kHudButtonScale);
  // Read after setScale, because the content width includes the scale; the position and the icon
  // size both derive from it.
  const double bw = hud.button.contentWidth();
  hud.button.setPosition(edge + xShare * bw, y);
  hud.symbol = newCommonImage(app, app.layers.mainGameGroup, look.icon, bw, bw);
  hud.symbol.setPosition(hud.button.x(), y);
  TableEngine* table = &engine;
  // The closure outlives this call, so it owns a copy of the string. The engine is held by pointer
  // and must outlive the button.
  std::string funct = look.funct;
  makeTwoFrameButton(app, hud.button, [table, funct] { onHudButton(*table, funct); });
  return hud;
}

void buildButtons(TableEngine& engine) {
  App& app = engine.app;
  TableHud& hud = engine.view.hud;
  const double left = leftEdge(app);
  const double cH = app.layout.cH;
  // The peg's centre lies 0.65 widths inside the edge, which leaves a margin of 0.15 widths. The
  // four side buttons start at -0.65, wholly outside with the same gap.
  hud.leftPeg = makeButton(engine, {"button_more_square", "hud_button_icon_more", "more"}, left, 0.65, cH / 2);
  hud.leftPegState = "hidden";
  hud.restartGamebutton =
      makeButton(engine, {"button_reshuffle_square", "hud_button_icon_reshuffle", "restart"}, left, -0.65, cH / 10);
  hud.goToMainButton =
      makeButton(engine, {"button_home_square", "hud_button_icon_home", "backtomain"}, left, -0.65, 3 * cH / 10);
  hud.settingsButton =
      makeButton(engine, {"button_settings_square", "hud_button_icon_settings", "settings"}, left, -0.65, 7 * cH / 10);
  hud.infoButton =
      makeButton(engine, {"button_info_square", "hud_button_icon_questionm", "info"}, left, -0.65, 9 * cH / 10);
  hud.undoButton =
      makeButton(engine, {"button_undo_square", "hud_button_icon_undo", "undo"}, rightEdge(app), -0.75, 9 * cH / 10);
  updateUndoButton(engine);
}

// Takes its x from the undo button, so buildButtons must have run first.
void buildBonusBar(TableEngine& engine) {
  App& app = engine.app;
  const double x = engine.view.hud.undoButton.button.x();
  const double aH = app.host->viewport().actualContentHeight;
  const double played = app.saved.currentTableConfiguration.currentTime;
  // After 150 of 600 seconds the share is 0.75; after 650 it would be negative, and the clamp
  // keeps it at 0 so that no height below zero is asked for.
  const double share = std::max((kBonusSeconds - played) / kBonusSeconds, 0.0);
  platform::DisplayObject parent = app.layers.mainGameGroup;

  app.hud.bonusBarBk = newCommonImage(app, parent, "hud_bonusbar_bk", 0.07 * aH, 0.3 * aH);
  app.hud.bonusBarBk.setPosition(x, aH / 2);
  const double backWidth = app.hud.bonusBarBk.contentWidth();
  const double backHeight = app.hud.bonusBarBk.contentHeight();
  const double fillHeight = 0.98 * backHeight * share;
  app.hud.bonusfill = newCommonImage(app, parent, "hud_bonusbar_fill", 0.985 * backWidth, fillHeight);
  // The bottom of the fill stays 0.485 back heights below the centre whatever the share, so the
  // bar empties from the top. With a back height of 100 and share 0.5, the fill is 49 high and its
  // centre sits 48.5 - 24.5 = 24 below the middle.
  app.hud.bonusfill.setPosition(x, app.hud.bonusBarBk.y() + 0.485 * backHeight - fillHeight / 2);
  app.hud.bonusfillEnd = newCommonImage(app, parent, "hud_bonusbar_fill_end", backWidth, 5);
  app.hud.bonusfillEnd.setPosition(x, app.hud.bonusfill.y() + 0.25 * 5 - fillHeight / 2);
  // The end piece has a fixed height of 5 and would still show on an empty bar.
  app.hud.bonusfillEnd.setVisible(share > 0);
  app.hud.bonusBar = newCommonImage(app, parent, "hud_bonusbar_frame", 1.02 * backWidth, 1.02 * backHeight);
  app.hud.bonusBar.setPosition(x, app.hud.bonusBarBk.y());
  const double frameHeight = app.hud.bonusBar.contentHeight();
  const double side = 1.15 * app.hud.bonusBar.contentWidth();
  app.hud.bonusBarCounter = newCommonImage(app, parent, "hud_bonusbar_counter", side, side);
  // The counter's lower edge overlaps the top of the frame by 0.0125 frame heights.
  app.hud.bonusBarCounter.setPosition(x, app.hud.bonusBar.y() - side / 2 - 0.975 * frameHeight / 2);

  TextOptions timer;
  timer.text = app.texts.returnFormattedTime(std::max(0, kBonusSeconds - app.saved.currentTableConfiguration.currentTime));
  timer.x = x;
  timer.y = app.hud.bonusBarCounter.y();
  timer.width = app.layout.cW;
  timer.font = "font_cow_white_40";
  timer.fontSize = 8;
  timer.align = TextAlign::Center;
  app.hud.bonusBarTimer = newText(app, timer, parent);
}

// The deal in play, or the won one whose table is still shown.
std::optional<GameId> gameOnTheTable(TableEngine& engine) {
  const std::optional<GameId> closed = engine.win.closedDealGame();
  return closed ? closed : engine.app.saved.currentTableConfiguration.game;
}

// The game of the deal that leaves the table, booked: a deal whose win
// animation runs is booked as won (never as abandoned), a won deal is booked
// already, any other deal in play is booked as abandoned.
std::optional<GameId> bookTheDealLeaving(TableEngine& engine) {
  // Settling comes first because it can turn the deal in play into a won one; booking it as
  // abandoned before that would record the wrong end.
  if (engine.win.settleWinInProgress()) return engine.win.closedDealGame();
  if (const std::optional<GameId> won = engine.win.closedDealGame()) return won;
  const std::optional<GameId> playing = engine.app.saved.currentTableConfiguration.game;
  if (playing) bookFinishedDeal(booksOf(engine.app), {*playing, DealEnd::abandoned});
  return playing;
}

// Books the deal before looking at the unlocked games, so its time counts even when the game is
// locked. In that case the deal stays on the table under the popup.
void restartDeal(TableEngine& engine) {
  App& app = engine.app;
  const std::optional<GameId> id = bookTheDealLeaving(engine);
  if (!id) {
    std::cerr << "solitaire: no deal on the table to deal again\n";
    return;
  }
  app.sound.playSound("reshuffle_ingame");
  const bool open =
      std::find(app.unlockedGames.begin(), app.unlockedGames.end(), *id) != app.unlockedGames.end();
  if (open) {
    startFreshGame(app, *id);
  } else {
    engine.popups.showLockedInfoScreen(*id);
  }
}

// An unfinished deal is not booked here and stays the current one. Animations are cancelled before
// the menu is built, so none of them runs on into it.
void backToMenu(TableEngine& engine) {
  engine.win.settleWinInProgress();
  engine.cancelAllAnimations();
  App& app = engine.app;
  app.screens.showOptions();
}

std::vector<HudButton*> sideButtons(TableHud& hud) {
  return {&hud.restartGamebutton, &hud.goToMainButton, &hud.settingsButton, &hud.infoButton};
}

// Moves the side buttons by dx and turns the peg's icon to pegTurn. The turn is an absolute angle
// but the movement is relative, so two overlapping slides would add up; the `during` state, set
// before any tween starts, keeps a second one out.
void slide(TableEngine& engine, double dx, double pegTurn, std::string during, std::string after) {
  TableHud& hud = engine.view.hud;
  platform::CallbackScope& tweens = engine.callbacks;
  hud.leftPegState = std::move(during);
  platform::TweenOptions turn;
  turn.time = kSlideMs;
  TableHud* shown = &hud;
  turn.onComplete = [shown, after = std::move(after)] { shown->leftPegState = after; };
  tweens.to(hud.leftPeg.symbol, platform::TweenTargets().rotation(pegTurn), std::move(turn));
  for (HudButton* button : sideButtons(hud)) {
    for (platform::DisplayObject* picture : {&button->button, &button->symbol}) {
      platform::TweenOptions move;
      move.time = kSlideMs;
      move.delta = true;
      tweens.to(*picture, platform::TweenTargets().x(dx), std::move(move));
    }
  }
}

}  // namespace

void createGameHud(TableEngine& engine) {
  buildButtons(engine);
  buildBonusBar(engine);
}

void updateUndoButton(TableEngine& engine) {
  const auto& snapshot = engine.app.saved.currentTableConfiguration.previousStates;
  // A missing snapshot and an empty one both count as nothing to undo.
  const bool canUndo = snapshot != nullptr && !snapshot->isEmpty();
  HudButton& undo = engine.view.hud.undoButton;
  undo.button.setVisible(canUndo);
  undo.symbol.setVisible(canUndo);
}

void onHudButton(TableEngine& engine, const std::string& funct) {
  if (funct == "restart") {
    restartDeal(engine);
  } else if (funct == "backtomain") {
    backToMenu(engine);
  } else if (funct == "info") {
    // Without a won deal or a deal in play there are no rules to show, and the release does
    // nothing.
    if (const std::optional<GameId> game = gameOnTheTable(engine)) engine.popups.showInfoScreen(*game);
  } else if (funct == "settings") {
    engine.popups.showSettingsScreen();
  } else if (funct == "undo") {
    engine.undo.loadPreviousState();
  } else if (funct == "more") {
    slideSideButtons(engine);
  }
}

void slideSideButtons(TableEngine& engine) {
  TableHud& hud = engine.view.hud;
  // From -0.65 widths, a step of 1.3 brings the side buttons to 0.65, in line with the peg. The
  // way back uses the same step negated, so they return to where they started.
  const double step = 1.3 * hud.restartGamebutton.button.contentWidth();
  if (hud.leftPegState == "hidden") {
    slide(engine, step, -180, "transition_show", "shown");
  } else if (hud.leftPegState == "shown") {
    slide(engine, -step, 0, "transition_hide", "hidden");
  }
}

}  // namespace sol
