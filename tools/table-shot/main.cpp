// table-shot GAME_KEY OUT.png [SEED] [WIDTH HEIGHT]: deals the game headless,
// draws the table as a fresh deal shows it and writes a screenshot.

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/boot/boot.h"
#include "usage/tool_usage.h"
#include "registry/games_catalogue.h"
#include "app/state/quiet_hooks.h"
#include "platform/headless/headless.h"
#include "platform/sdl/offscreen.h"
#include "table/deal/game_deals.h"
#include "table/deal/shuffle.h"
#include "table/view/table_engine.h"
#include "table/view/table_redraw.h"

namespace {

// A still picture of the deal as dealt: no tip, no win, no offer, no popup,
// no placement marked.
class StillTable final : public sol::TablePopups,
                         public sol::WinFlow,
                         public sol::PlacementQuestions,
                         public sol::UndoStep {
 public:
  void showControlsTutorial() override {}
  void showVisibilityTutorial() override {}
  void showInfoScreen(sol::GameId) override {}
  void showSettingsScreen() override {}
  void showLockedInfoScreen(std::optional<sol::GameId>) override {}
  bool checkIfGameWon() override { return false; }
  bool areAllBasesFilled() override { return false; }
  void askToCompleteDeal() override {}
  void showWinningAnimation(const std::string&) override {}
  bool settleWinInProgress() override { return false; }
  std::optional<sol::GameId> closedDealGame() override { return std::nullopt; }
  bool canBePlacedOnCard(sol::Card, int) override { return false; }
  bool canBePlacedOnBase(int) override { return false; }
  bool canBePlacedOnColumn(int) override { return false; }
  void loadPreviousState() override {}
};

}  // namespace

constexpr const char* kUsage =
    "usage: table-shot GAME_KEY OUT.png [SEED] [WIDTH HEIGHT]\n"
    "Deals the game headless (seed 1 by default) and writes a picture of the fresh\n"
    "table in a window of WIDTH x HEIGHT pixels (960 x 640 by default).\n"
    "The game keys: solitaire-tool --help.\n";

// Exit status: 0 when the picture is written or help was asked for, 1 when writing it fails, 2 for
// a command line it cannot use.
int main(int argc, char** argv) {
  if (const auto status = tools::answerUsage(argc, argv, kUsage)) return *status;
  if (argc < 3) {
    std::cerr << kUsage;
    return 2;
  }
  const auto id = sol::gameFromKey(argv[1]);
  // An unknown key leaves game null, so gameInfo is only asked about an id that exists.
  const sol::GameInfo* game = id ? &sol::gameInfo(*id) : nullptr;
  if (game == nullptr) {
    std::cerr << "table-shot: no game \"" << argv[1] << "\"\n";
    return 2;
  }
  platform::headless::HeadlessOptions options;
  options.resources = SOLITAIRE_RESOURCE_DIR;
  options.seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  // The size counts only as a pair and only after a seed. KEY OUT.png 7 800 600 makes argc 6 and
  // gives 800 x 600; KEY OUT.png 7 800 makes argc 5, so the lone 800 is ignored and the picture is
  // 960 x 640.
  const int width = argc > 5 ? std::atoi(argv[4]) : 960;
  const int height = argc > 5 ? std::atoi(argv[5]) : 640;
  platform::headless::Headless run(options);
  run.platform().setViewport(platform::Viewport::fit(width, height));
  {
    // The block makes the app and everything built on it end before run, whose platform they use.
    // Inside it the order matters too: locals are destroyed in reverse, so quiet outlives the app
    // given its links, and still outlives the engine linked to it.
    sol::QuietHooks quiet;
    sol::App app(run.platform(), quiet.links());
    sol::setStartUpValues(app);
    sol::loadImageSheets(app);
    app.saved.settings.controlsTut = true;
    StillTable still;
    sol::TableEngine engine(app, sol::tableLinksTo(still));
    // The deck is an argument, so it is shuffled in full before dealGame starts to run; both calls
    // are handed app.random.
    app.saved.currentTableConfiguration = sol::dealGame(*game, sol::buildShuffledDeck(*game, app.random), app.random);
    sol::updateTableViewFrame(engine, app.saved.currentTableConfiguration, sol::kStartMode);
    if (!platform::sdl::writeScreenshot(run.platform(), argv[2], width, height)) return 1;
  }
  return 0;
}
