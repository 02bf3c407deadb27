// table-shot GAME_KEY OUT.png [SEED] [WIDTH HEIGHT]: deals the game headless,
// draws the table as a fresh deal shows it and writes a screenshot.

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/boot/boot.h"
#include "app/catalogue/games_catalogue.h"
#include "app/state/quiet_hooks.h"
#include "platform/headless/headless.h"
#include "platform/sdl/offscreen.h"
#include "table/deal/game_deals.h"
#include "table/deal/shuffle.h"
#include "table/view/table_redraw.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: table-shot GAME_KEY OUT.png [SEED] [WIDTH HEIGHT]\n";
    return 2;
  }
  const auto id = sol::gameFromKey(argv[1]);
  const sol::GameInfo* game = id ? &sol::gameInfo(*id) : nullptr;
  if (game == nullptr) {
    std::cerr << "table-shot: no game \"" << argv[1] << "\"\n";
    return 2;
  }
  platform::headless::HeadlessOptions options;
  options.resources = SOLITAIRE_RESOURCE_DIR;
  options.seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  const int width = argc > 5 ? std::atoi(argv[4]) : 960;
  const int height = argc > 5 ? std::atoi(argv[5]) : 640;
  platform::headless::Headless run(options);
  run.platform().setViewport(platform::Viewport::fit(width, height));
  {
    sol::App app(run.platform());
    sol::quietDisplayHooks(app);
    sol::setStartUpValues(app);
    sol::loadImageSheets(app);
    app.saved.settings.controlsTut = true;
    sol::TableEngine engine(app);
    // A still picture of the deal as dealt: no tip, no win and no offer.
    engine.checkIfGameWon = [] { return false; };
    engine.areAllBasesFilled = [] { return false; };
    engine.settleWinInProgress = [] { return false; };
    engine.showControlsTutorial = [] {};
    engine.showVisibilityTutorial = [] {};
    engine.showInfoScreen = [](const std::string&) {};
    app.saved.currentTableConfiguration = sol::dealGame(*game, sol::buildShuffledDeck(*game, app.random), app.random);
    sol::updateTableViewFrame(engine, app.saved.currentTableConfiguration, sol::kStartMode);
    if (!platform::sdl::writeScreenshot(run.platform(), argv[2], width, height)) return 1;
  }
  return 0;
}
