#pragma once

#include <optional>
#include <string>

#include "registry/game_list.h"

namespace sol {

// The tips and screens opened over the table (and from the menu).
class TablePopups {
 public:
  virtual void showControlsTutorial() = 0;
  virtual void showVisibilityTutorial() = 0;
  virtual void showInfoScreen(GameId game) = 0;
  virtual void showSettingsScreen() = 0;
  // A locked game's popup, or the coming-soon popup for no game.
  virtual void showLockedInfoScreen(std::optional<GameId> game) = 0;

 protected:
  ~TablePopups() = default;
};

}  // namespace sol
