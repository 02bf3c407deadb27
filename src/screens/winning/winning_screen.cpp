/*
 * Shows a won deal's result: closes and books the deal once, builds the popup over a backdrop,
 * counts the figures up and leads on to a new deal or the menu. The closedGame field ties the
 * steps together: closeWonDeal sets it after booking, showWinningScreen books just when it is
 * empty, and reopenTable clears it once the table is replaced. The target figures stay fixed while
 * winCountUpStep moves the shown ones toward them and rewrites the value column. Both buttons end
 * in leaveWinningScreen, which takes the screen down before anything else opens.
 */
#include "screens/winning/winning_screen.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/audio/music_and_sounds.h"
#include "registry/games_catalogue.h"
#include "app/popup/popup.h"
#include "app/state/app_art.h"
#include "progression/booking/deal_booking.h"
#include "screens/winning/fireworks.h"
#include "table/deal/start_fresh_game.h"
#include "table/games/games.h"

namespace sol {
namespace {

constexpr int kBonusSeconds = 600;
constexpr double kMenuDelayMs = 10;

// Nearest whole number, halves rounding up.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

// One step of a figure: a share of the gap but at least `least`, never past
// the target. A whole gap left is always closed by at least 1, so small
// figures still arrive.
double countUpStep(double shown, double target, double gapShare, double least) {
  // With a negative target the gap lies below both the share and `least`, so the min picks the
  // whole gap: -75 is reached in one step.
  const double gap = target - shown;
  // The cap by the gap comes after the minimum step, or a large `least` would overshoot. A half
  // left rounds up: 1040.5 settles at 1041, where the gap of -0.5 rounds to a step of 0.
  double step = roundHalfUp(std::min(std::max(gap * gapShare, least), gap));
  // For a target of 8 with `least` 0.4 the step rounds to 0, and without this line the figure
  // would stay at 0.
  if (step == 0 && gap >= 1) step = 1;
  return step;
}

// Whole values go through an integer because a stream prints a double with six significant digits,
// which turns 1000000 into 1e+06.
std::string plainNumber(double value) {
  std::ostringstream text;
  if (value == std::floor(value)) {
    text << static_cast<long long>(value);
  } else {
    text << value;
  }
  return text.str();
}

TextOptions columnText(const std::string& text, double x, double y, double width, double size, TextAlign align) {
  TextOptions options;
  options.text = text;
  options.x = x;
  options.y = y;
  options.width = width;
  options.font = "font_cow_white_40";
  options.fontSize = size;
  options.align = align;
  return options;
}

// Reports each touch as handled, so that taps beside the buttons do not go on to the table behind.
bool swallow(const platform::TouchEvent&) { return true; }

// Needs a fresh firecrackersGroup: as its first child the backdrop lies behind the particles added
// later. It takes the actual content size so that it also covers screen area outside the layout.
void buildBackdrop(App& app) {
  const platform::Viewport& screen = app.host->viewport();
  platform::DisplayObject backdrop =
      app.host->stage().newRect(app.layers.firecrackersGroup, 0.5 * app.layout.cW, 0.5 * app.layout.cH,
                                screen.actualContentWidth, screen.actualContentHeight);
  backdrop.setFillColor(0, 0, 0, 0.15);
  backdrop.setTouchListener(swallow);
}

// `game` matters just for "reshuffle"; without one, no deal is started.
void leaveWinningScreen(WinSequence& sequence, const std::string& funct, std::optional<GameId> game) {
  App& app = sequence.app;
  app.location = Location::mainMenu;
  // With no popup open the next deal's clock runs.
  removePopupLayer(app, app.layers.popupsOverlayGroup);
  endFireworks(sequence);
  // Until the user has rated, the prompt takes over the action and carries it out when it closes,
  // so nothing is started here.
  if (!app.saved.settings.didUserRate) {
    sequence.rateUs.showRateUsPopup(funct, game);
  } else if (funct == "reshuffle") {
    if (game) startFreshGame(app, *game);
  } else {
    // Held by the app's callbacks and capturing just the app, so the menu does not depend on the
    // sequence's own callback scopes.
    app.callbacks.performWithDelay(kMenuDelayMs, [&app] {
      app.screens.showOptions();
    });
  }
}

void addWinningButtons(WinSequence& sequence, const PopupFrame& popup, std::optional<GameId> game) {
  App& app = sequence.app;
  ButtonOptions restart;
  restart.sequence = "button_wide_green";
  restart.label = app.locs.displayString("TXT_RESTART");
  restart.xShare = 0.25;
  restart.funct = "reshuffle";
  // The game is captured by value, since the booked deal is gone from the saved state by the time
  // the button is pressed.
  restart.action = [&sequence, game] { leaveWinningScreen(sequence, "reshuffle", game); };
  addPopupButton(app, popup, restart);
  // Copies the restart button and replaces each field set above; a field added to restart carries
  // over to the menu button unless it is replaced here too.
  ButtonOptions menu = restart;
  menu.sequence = "button_wide_red";
  menu.label = app.locs.displayString("TXT_MENU");
  menu.xShare = -0.25;
  menu.funct = "backtomain";
  menu.action = [&sequence] { leaveWinningScreen(sequence, "backtomain", std::nullopt); };
  addPopupButton(app, popup, menu);
}

void buildWinningPopup(WinSequence& sequence, std::optional<GameId> game) {
  App& app = sequence.app;
  platform::Stage& stage = app.host->stage();
  removePopupLayer(app, app.layers.popupsOverlayGroup);
  endFireworks(sequence);
  // Made before the popup's group, so the popup is drawn in front of the backdrop and the
  // fireworks.
  app.layers.firecrackersGroup = stage.newGroup();
  buildBackdrop(app);
  app.layers.popupsOverlayGroup = stage.newGroup();
  PopupFrame popup{app.layers.popupsOverlayGroup,
                   createPopup(app, app.layers.popupsOverlayGroup, 0.6 * app.layout.cH, 0.6 * 1.0625 * app.layout.cH,
                               0.5 * app.layout.cW, 0.5 * app.layout.cH, "popup_grey_240x265")};
  popup.anchor.setTouchListener(swallow);
  const double x = popup.anchor.x();
  const double y = popup.anchor.y();
  const double w = popup.anchor.width();
  const double h = popup.anchor.height();
  addPopupHeader(app, popup, app.locs.displayString("TXT_WIN_HEADER"), app.textSizes.basicHeaderSize, 0.175);
  const double textSize = app.textSizes.bigBodySize - 1;
  newText(app, columnText(app.locs.displayString("TXT_WINNING_SCREEN"), x - 0.175 * w, y + 0.015 * h, 0.75 * w,
                          textSize, TextAlign::Left),
          popup.layer);
  // Kept in the sequence because winCountUpStep rewrites this text. It shares height and text size
  // with the labels to keep the lines level.
  sequence.winValuesText = newText(app,
                                   columnText(winValueColumn(app.texts, sequence.winShownResult), x + 0.25 * w,
                                              y + 0.015 * h, 0.5 * w, textSize, TextAlign::Right),
                                   popup.layer);
  platform::DisplayObject crest = newCommonImage(app, popup.layer, "hud_stars_winning", 0.5 * w, 0.5 * 0.52 * w);
  // Centres the crest on the popup's top edge.
  crest.setPosition(x, y - 0.5 * h);
  addWinningButtons(sequence, popup, game);
}

}  // namespace

void advanceShownResult(WinResult& shown, const WinResult& target) {
  // Starting from zero, the 5 percent minimum outweighs a fortieth of the gap, so the score climbs
  // evenly: 1000 takes 20 steps of 50. The bonus figures, at 2.5 percent, take about 40.
  shown.score += countUpStep(shown.score, target.score, 1.0 / 40, 0.05 * target.score);
  shown.playtime += static_cast<int>(countUpStep(shown.playtime, target.playtime, 1.0 / 5, 1));
  shown.bonusscore += countUpStep(shown.bonusscore, target.bonusscore, 1.0 / 40, 0.025 * target.bonusscore);
  shown.bonusexperience += static_cast<int>(
      countUpStep(shown.bonusexperience, target.bonusexperience, 1.0 / 40, 0.025 * target.bonusexperience));
}

std::string winValueColumn(TextServices& texts, const WinResult& result) {
  // Play longer than the bonus time shows 00:00 instead of a negative time.
  const int timeLeft = std::max(0, kBonusSeconds - result.playtime);
  // The blank lines are part of the layout: adding or dropping a line shifts the rows below it
  // against the labels.
  return plainNumber(result.score) + "\n" + texts.returnFormattedTime(result.playtime) + "\n" +
         texts.returnFormattedTime(timeLeft) + "\n" + plainNumber(result.bonusscore) + "\n\n" +
         plainNumber(result.score + result.bonusscore) + "\n\n" + plainNumber(result.bonusexperience);
}

void winCountUpStep(WinSequence& sequence) {
  advanceShownResult(sequence.winShownResult, sequence.winTargetResult);
  sequence.winValuesText.setText(winValueColumn(sequence.app.texts, sequence.winShownResult));
}

std::optional<GameId> closeWonDeal(WinSequence& sequence) {
  App& app = sequence.app;
  // Read before the booking, which empties the current deal.
  const std::optional<GameId> game = app.saved.currentTableConfiguration.game;
  // Cleared first, so that without a game the screen shows zeros and not the figures of an earlier
  // win.
  sequence.winTargetResult = {};
  if (game) {
    const FinishedDeal won{*game, DealEnd::won, &gameDefinition(*game).bonus};
    sequence.winTargetResult = bookFinishedDeal(booksOf(app), won).figures;
  }
  sequence.winShownResult = {};
  sequence.closedGame = game;
  return game;
}

bool settleWinInProgress(WinSequence& sequence) {
  App& app = sequence.app;
  if (app.location != Location::winAnimation) return false;
  // An animation started directly by playWinAnimation has booked nothing yet, so the win is booked
  // before the table is given up.
  if (!sequence.closedGame) closeWonDeal(sequence);
  // The won table stays, closed, until the caller replaces it; the
  // animation's end opens no winning screen.
  app.location = Location::game;
  return true;
}

std::optional<GameId> closedDealGame(const WinSequence& sequence) { return sequence.closedGame; }

// Call it just when the table is really replaced; afterwards showWinningScreen treats the deal in
// play as not yet booked.
void reopenTable(WinSequence& sequence) { sequence.closedGame.reset(); }

void showWinningScreen(WinSequence& sequence) {
  App& app = sequence.app;
  pauseMusic(app.audio);
  const std::optional<GameId> game = sequence.closedGame ? sequence.closedGame : closeWonDeal(sequence);
  app.sound.playSound("game_won");
  buildWinningPopup(sequence, game);
  // Set last: the tick counts up on this location and needs the value text that the popup has just
  // created.
  app.location = Location::winningScreen;
}

}  // namespace sol
