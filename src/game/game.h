#pragma once

// The whole game of one run: the app state, the card table engine, and the
// modules they call. A call between modules of one layer, or down the
// layers, is wired straight to the module that answers it (wireGame); the
// app's calls into its own audio, texts, usage events and start-up steps
// are answered by the app's services, bound to the app once it is made. The
// game itself answers the rest:
// - calls that run up a layer: the app's into the table, the screens and
//   progression (the menu, the table's redraw, the scene's paced steps, the
//   locked games' ads), the table's into the screens (its popups, the win
//   sequence), and progression's into the menu (its cards, the experience
//   bar) and into a fresh deal;
// - the table's win questions, which share one interface with the win
//   sequence;
// - what needs more than one module at once (the menu leaving a win, the
//   window's shape before a build).
// The executable, solitaire-tool and end-to-end tests start it the same way.

#include <memory>
#include <string>
#include <vector>

#include "app/boot/app_services.h"
#include "app/state/app_state.h"
#include "platform/runtime/platform.h"
#include "progression/levels/exp_bar_step.h"
#include "progression/stars/menu_cards.h"
#include "screens/winning/win_sequence.h"
#include "app/scene/deal_starter.h"
#include "table/save_checks/game_knowledge.h"
#include "table/view/table_engine.h"

namespace sol {

class AppUndo;
struct Achievements;
struct Awards;
class DealPlacement;
struct MainMenu;
class MenuScreenOpeners;
class WindowShapeFollower;

struct Game final : ScreenNavigator,
                    AdsStartup,
                    SceneSteps,
                    TablePopups,
                    WinFlow,
                    DealStarter,
                    MenuCards,
                    ExpBarStep {
  explicit Game(platform::Platform& run);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::Platform& platform;
  // The app's own audio, texts, usage events and start-up steps: made before
  // the app, which holds links to them, and gone after it.
  AppServices services;
  // Each module is made after, and goes before, the modules it calls.
  std::unique_ptr<App> app;
  std::unique_ptr<DealPlacement> placement;  // the table's placement questions
  std::unique_ptr<AppUndo> undo;             // the undo button's step
  std::unique_ptr<TableEngine> table;
  std::unique_ptr<Achievements> achievements;
  std::unique_ptr<Awards> awards;        // stars, level-up, locked games, rate-us
  std::unique_ptr<WinSequence> winning;  // the end of a won deal
  std::unique_ptr<MenuScreenOpeners> menuScreens;  // statistics, achievements, intro
  std::unique_ptr<MainMenu> menu;        // the carousel, top bar and experience bar
  std::unique_ptr<WindowShapeFollower> windowShape;  // relayout after a resize

  // What the saves are loaded against: the games' limits and checks.
  GameKnowledge knowledgeOfGames = sol::gameKnowledge();

  // Whatever leads to the menu during a win animation (the settings' new
  // look, for one) leaves it without its winning screen (the win is booked
  // since it started); the menu replaces the won table.
  void showOptions() override;
  // Before a new deal: the table plays again.
  void clearMainScreen() override;
  void updateTableViewFrame(TableConfiguration& deal, const std::string& mode) override;
  void loadAds() override;
  const GameKnowledge& gameKnowledge() override { return knowledgeOfGames; }
  LevelProgress getCurrentLevel() override;
  void winCountUpStep() override;
  void fireworksStep() override;
  void animateExpBarSparkles() override;
  void showControlsTutorial() override;
  void showVisibilityTutorial() override;
  void showInfoScreen(GameId game) override;
  void showSettingsScreen() override;
  void showLockedInfoScreen(std::optional<GameId> game) override;
  bool checkIfGameWon() override;
  bool areAllBasesFilled() override;
  void askToCompleteDeal() override;
  void showWinningAnimation(const std::string& kind) override;
  bool settleWinInProgress() override;
  std::optional<GameId> closedDealGame() override;
  void startFreshGame(GameId game) override;
  std::vector<CarouselCard> list() const override;
  void markUnlocked(GameId game) override;
  void animateExpBar() override;
};

// Boots the app on the platform (its start-up frame listener is registered)
// and wires every module. Keep the result alive while the platform runs.
std::unique_ptr<Game> startGame(platform::Platform& platform);

// A normal end of the run (the window closed, SIGTERM): the deal, the
// statistics and the achievements are saved as they stand (a win is booked
// from the start of its animation, and a level it reached is announced at
// the next start). Before the saves have been read
// (still loading) nothing is written, so a close then cannot replace the
// player's files with start values.
void closeGame(Game& game);

// Builds the modules of the menu, the awards and the win, and wires each to
// the modules it calls; startGame does this.
void wireGame(Game& game, platform::Platform& platform);

}  // namespace sol
