/*
 * Draws the chooser into a newly made main group and acts on its buttons. What the parts share is
 * game.chooserIndex, a position in gamesOrder: the arrows change it through page(), which builds
 * the whole screen again, and the deal button reads it when pressed. The button actions hold the
 * Game or App by reference, so both must outlive the buttons.
 */
#include "game/game_chooser.h"

#include <cctype>

#include "app/catalogue/games_catalogue.h"
#include "app/popup/popup.h"
#include "app/state/app_art.h"
#include "progression/statistics/statistics_booking.h"
#include "table/deal/start_fresh_game.h"

namespace sol {
namespace {

// Does no range check, so the index must already lie within gamesOrder; page() keeps it there by
// wrapping.
std::string gameKeyAt(int index) { return std::string(gamesOrder[static_cast<std::size_t>(index)]); }

std::string upperKey(const std::string& key) {
  std::string upper = key;
  for (char& c : upper) {
    // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
    // the unsigned step.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

void addLabel(App& app, const std::string& text, double x, double y, const char* font, double size) {
  TextOptions options;
  options.text = text;
  options.x = x;
  options.y = y;
  options.width = app.cW;
  options.font = font;
  options.fontSize = size;
  options.align = TextAlign::Center;
  newText(app, options, app.mainGameGroup);
}

platform::DisplayObject addButton(App& app, const char* sequence, double x, double y, double scale,
                                  std::function<void()> action) {
  platform::DisplayObject button = newCommonSprite(app, app.mainGameGroup, sequence);
  button.setScale(scale, scale);
  button.setPosition(x, y);
  makeTwoFrameButton(app, button, std::move(action));
  return button;
}

// Leaving an unfinished deal for another game books its play time first.
void dealChosenGame(Game& game) {
  App& app = *game.app;
  const std::string key = gameKeyAt(game.chooserIndex);
  // Booked before the start below, while the configuration still names the deal being left.
  if (!app.currentTableConfiguration.isEmpty()) {
    onCompleteGameAddValue(app, app.currentTableConfiguration.gameName, false, 0);
  }
  // A key without a catalogue entry starts nothing.
  if (const GameInfo* info = findGameByKey(key)) {
    startFreshGame(app, info->typeCode);
  }
}

void page(Game& game, int step) {
  // Adding gameCount keeps the sum from going negative, as % would keep the minus sign: with 32
  // games, 0 - 1 + 32 gives 31, and 31 + 1 + 32 gives 0.
  game.chooserIndex = (game.chooserIndex + step + gameCount) % gameCount;
  showGameChooser(game);
}

}  // namespace

void showGameChooser(Game& game) {
  App& app = *game.app;
  // The old group goes first, or each paging would pile another screen on the last. The helpers
  // below draw into app.mainGameGroup, so its replacement must be in place before they run.
  app.mainGameGroup.removeSelf();
  app.mainGameGroup = app.host->stage().newGroup({});
  app.location = "main";
  // Every game is open until levels decide which are.
  app.unlockedGames.assign(gamesOrder.begin(), gamesOrder.begin() + gameCount);

  const platform::Viewport& screen = app.host->viewport();
  newCommonImage(app, app.mainGameGroup, app.settings.pickedBackground, screen.actualContentWidth,
                 screen.actualContentHeight)
      .setPosition(0.5 * app.cW, 0.5 * app.cH);
  const std::string key = gameKeyAt(game.chooserIndex);
  // A game without suit art just lacks the picture; the texts keep their places.
  if (const auto icon = suitArtsLinks(key)) {
    newCommonImage(app, app.mainGameGroup, *icon, 0.3 * app.cH, 0.3 * app.cH).setPosition(0.5 * app.cW, 0.3 * app.cH);
  }
  addLabel(app, app.locs.displayString("TXT_CAPITAL_" + upperKey(key)), 0.5 * app.cW, 0.54 * app.cH, "header_gold",
           app.bigHeaderSize + 6);
  addLabel(app, app.locs.displayString("TXT_CAPITAL_" + upperKey(key) + "_SUB"), 0.5 * app.cW, 0.63 * app.cH,
           "font_cow_white_40", app.bigBodySize);
  addButton(app, "button_arrow_left", 0.2 * app.cW, 0.45 * app.cH, 0.6, [&game] { page(game, -1); });
  addButton(app, "button_arrow_right", 0.8 * app.cW, 0.45 * app.cH, 0.6, [&game] { page(game, 1); });

  const bool canContinue = !app.currentTableConfiguration.isEmpty();
  // Alone, the deal button sits in the middle; beside the continue button the two stand 0.12 of
  // the width either side of it.
  const double playX = canContinue ? 0.38 * app.cW : 0.5 * app.cW;
  addButton(app, "button_wide_green", playX, 0.8 * app.cH, 0.3, [&game] { dealChosenGame(game); });
  addLabel(app, app.locs.displayString("TXT_BUTTON_OK"), playX, 0.8 * app.cH, "oswald_brown_40", 13);
  if (canContinue) {
    // Goes on with the saved deal, so it bypasses dealChosenGame() and its booking.
    addButton(app, "button_wide", 0.62 * app.cW, 0.8 * app.cH, 0.3,
              [&app] { startFreshGame(app, kContinueCode); });
    addLabel(app, app.locs.displayString("TXT_CAPITAL_CONTINUELAST"), 0.62 * app.cW, 0.8 * app.cH, "oswald_brown_40",
             13);
  }
}

}  // namespace sol
