#pragma once

// The whole game of one run: the app state, the card table engine, and the
// wiring that points the app's calls into the other modules at their real
// implementations. The executable, solitaire-tool and end-to-end tests start
// it the same way.

#include <memory>

#include "app/state/app_state.h"
#include "platform/runtime/platform.h"
#include "screens/winning/win_sequence.h"
#include "table/view/table_engine.h"

namespace sol {

struct Awards;
struct MainMenu;
class WindowShapeFollower;

struct Game {
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  std::unique_ptr<App> app;
  std::unique_ptr<TableEngine> table;
  std::shared_ptr<WinSequence> winning;  // the end of a won deal
  std::unique_ptr<Awards> awards;        // stars, level-up, locked games, rate-us
  std::unique_ptr<MainMenu> menu;        // the carousel, top bar and experience bar
  std::unique_ptr<WindowShapeFollower> windowShape;  // relayout after a resize
};

// Boots the app on the platform (its start-up frame listener is registered)
// and wires every module. Keep the result alive while the platform runs.
std::unique_ptr<Game> startGame(platform::Platform& platform);

// A normal end of the run (the window closed, SIGTERM): a win whose
// animation runs is booked, then the deal, the statistics and the
// achievements are saved as they stand. Before the saves have been read
// (still loading) nothing is written, so a close then cannot replace the
// player's files with start values.
void closeGame(Game& game);

// Points the app's calls at the real modules; startGame does this.
void wireGame(Game& game, platform::Platform& platform);

}  // namespace sol
